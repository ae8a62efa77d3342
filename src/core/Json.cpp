/*
 * Wraps the nlohmann parser for reading and produces JSON text for writing. parse() puts the
 * document behind a shared pointer, and values reached through elements() or member() point into
 * it and keep it alive. The get() overloads test type and range before they write, so a false
 * result leaves the target untouched. The toJson() overloads here handle single values, which the
 * header's templates join into arrays and objects.
 */
#include "core/Json.h"

#include "core/Numbers.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace kinetra {

using nlohmann::json;

Result<JsonValue, QString> JsonValue::parse(const QByteArray& text)
{
    // The parser would take a NUL for the end of the text and ignore whatever follows it.
    if (text.contains('\0'))
        return QString("the text holds a NUL character");
    try {
        return JsonValue(std::make_shared<const json>(json::parse(text.begin(), text.end())));
    } catch (const json::exception& failure) {
        return QString::fromUtf8(failure.what());
    }
}

bool JsonValue::isNull() const
{
    return m_value->is_null();
}
bool JsonValue::isText() const
{
    return m_value->is_string();
}
bool JsonValue::isNumber() const
{
    return m_value->is_number();
}
bool JsonValue::isArray() const
{
    return m_value->is_array();
}
bool JsonValue::isObject() const
{
    return m_value->is_object();
}

QList<JsonValue> JsonValue::elements() const
{
    QList<JsonValue> elements;
    if (isArray()) {
        for (const json& element : *m_value)
            elements << child(element);
    }
    return elements;
}

QStringList JsonValue::keys() const
{
    QStringList keys;
    if (isObject()) {
        // The library keeps members sorted by key, so this is not their order in the text.
        for (const auto& member : m_value->items())
            keys << QString::fromStdString(member.key());
    }
    return keys;
}

std::optional<JsonValue> JsonValue::member(std::string_view key, Qt::CaseSensitivity matching) const
{
    if (!isObject())
        return std::nullopt;
    if (const auto exact = m_value->find(key); exact != m_value->end())
        return child(*exact);
    if (matching == Qt::CaseInsensitive) {
        // This runs only without an exact match. Among several candidates the first in sorted
        // order wins: asked for "xp", an object with "XP" and "Xp" yields "XP".
        for (const auto& member : m_value->items()) {
            if (QByteArrayView(member.key()).compare(key, Qt::CaseInsensitive) == 0)
                return child(member.value());
        }
    }
    return std::nullopt;
}

bool JsonValue::get(bool& target) const
{
    if (m_value->is_boolean())
        target = m_value->get<bool>();
    return m_value->is_boolean();
}

bool JsonValue::get(int& target) const
{
    if (!isNumber())
        return false;
    // Reading a double first lets a fraction show: 2.5 differs from its truncated value and is
    // refused, not cut to 2.
    const auto number = m_value->get<double>();
    if (number != truncated(number))
        return false;
    target = truncated(number);
    return true;
}

bool JsonValue::get(float& target) const
{
    // The range is tested as a double, before narrowing: 1e39 is a valid double but too large for
    // a float.
    if (!isNumber() || std::abs(m_value->get<double>()) > std::numeric_limits<float>::max())
        return false;
    target = m_value->get<float>();
    return true;
}

bool JsonValue::get(QString& target) const
{
    if (isText())
        target = QString::fromStdString(m_value->get_ref<const std::string&>());
    return isText();
}

QByteArray JsonValue::dump() const
{
    return QByteArray::fromStdString(m_value->dump());
}

QByteArray toJson(bool value)
{
    return value ? "true" : "false";
}

QByteArray toJson(int value)
{
    return QByteArray::number(value);
}

QByteArray toJson(float value)
{
    // JSON has no word for infinity or not-a-number, and one such value must not make a whole file
    // unreadable.
    constexpr float largest = std::numeric_limits<float>::max();
    // The test for not-a-number comes first because clamping would let it through. An infinity
    // becomes the largest float of its sign.
    value = std::isnan(value) ? 0 : std::clamp(value, -largest, largest);

    std::array<char, 64> digits{};
    // Without a precision this writes the fewest digits that read back as the same float, so 0.1f
    // becomes "0.1". Even the tiniest floats fit into 64 characters in this notation.
    const auto written = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed);
    return {digits.data(), written.ptr - digits.data()};
}

QByteArray toJson(const QString& value)
{
    // The library adds the quotes and escapes whatever JSON doesn't allow inside them.
    return QByteArray::fromStdString(json(value.toStdString()).dump());
}

void JsonObjectWriter::add(std::string_view key, const QByteArray& json)
{
    // The key is written without escaping, so it must hold no quote, backslash or control
    // character. Field names are C++ identifiers and meet this. The value must already be complete
    // JSON.
    m_members << '"' + QByteArrayView(key).toByteArray() + "\":" + json;
}

} // namespace kinetra
