/*
 * Turns a request's query or JSON body into named values, and hands them out by type. Values from
 * a query are texts, while those from a body may also be whole numbers or booleans. The readers
 * throw a 400 refusal that names the field, so an endpoint can use what it gets without checking
 * again.
 */
#include "server/api/Fields.h"

#include "server/http/Message.h"

#include <QUrlQuery>

namespace kinetra::server {

namespace {

[[noreturn]] void refuse(const char* name)
{
    throw Refusal{Status::BadRequest, QByteArray(name) + " is missing or not valid."};
}

std::optional<int> decimal(const QString& text)
{
    bool valid = false;
    const int number = text.toInt(&valid);
    // `toInt` would let a sign through, so "+5" and "-5" are refused here. It fails by itself on
    // an empty text and on one beyond the range of int, such as 2147483648.
    const auto isDigit = [](QChar character) { return character >= u'0' && character <= u'9'; };
    return valid && std::ranges::all_of(text, isDigit) ? std::optional(number) : std::nullopt;
}

} // namespace

Fields Fields::ofQuery(const QByteArray& query)
{
    Fields fields;
    for (const auto& [name, value] : QUrlQuery(QString::fromUtf8(query)).queryItems(QUrl::FullyDecoded))
        fields.m_values.insert(name, value);
    return fields;
}

Fields Fields::ofBody(const QByteArray& json)
{
    const auto body = JsonValue::parse(json);
    if (!body || !body->isObject())
        throw Refusal{Status::BadRequest, "The body is not a JSON object."};

    Fields fields;
    for (const QString& name : body->keys()) {
        const auto member = body->member(name.toStdString());
        // The argument serves only to pick the type to try. A member that fits none of the three
        // is left out.
        const auto takeAs = [&](auto value) {
            if (member && member->get(value))
                fields.m_values.insert(name, value);
        };
        takeAs(QString());
        takeAs(int());
        takeAs(bool());
    }
    return fields;
}

template <class Type>
Type Fields::typed(const char* name) const
{
    const Value value = m_values.value(name);
    if (!std::holds_alternative<Type>(value))
        refuse(name);
    return std::get<Type>(value);
}

bool Fields::isBlank(const char* name) const
{
    // Does not throw, so a caller can choose a default where `number` would refuse an empty text.
    return m_values.value(name) == Value(QString());
}

QString Fields::text(const char* name) const
{
    return typed<QString>(name);
}

bool Fields::flag(const char* name) const
{
    return typed<bool>(name);
}

int Fields::number(const char* name, int lowest, int highest) const
{
    const bool isText = std::holds_alternative<QString>(m_values.value(name));
    // Digits in a text count as a number, since a query has nothing else to offer. Both bounds are
    // allowed values.
    const std::optional<int> number = isText ? decimal(text(name)) : typed<int>(name);
    if (!number || *number < lowest || *number > highest)
        refuse(name);
    return *number;
}

bool Fields::isAcceptance(const char* name) const
{
    const QString answer = text(name);
    // Any other word is refused, so a misspelt answer never passes for a decline.
    if (answer != "Accepted" && answer != "Declined")
        refuse(name);
    return answer == "Accepted";
}

} // namespace kinetra::server
