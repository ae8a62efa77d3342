/*
 * Fills typed fields from loosely typed values; the flag reader builds on the number reader, which
 * tries a text first.
 */
#include "shell/Replies.h"

namespace kinetra::reply {

bool namesAPlayer(std::string_view field)
{
    return field == "Username" || field == "Requester_Name" || field == "Addressee_Name";
}

bool read(const JsonValue& value, QString& field, Qt::CaseSensitivity)
{
    if (value.isNumber())
        field = QString::fromLatin1(value.dump());
    return value.isNumber() || value.get(field);
}

bool read(const JsonValue& value, int& field, Qt::CaseSensitivity)
{
    QString digits;
    if (!value.get(digits))
        return value.get(field);
    bool numeric = false;
    // The text "12" gives 12, while "12a" or an empty text sets 0 and fails the read.
    field = digits.toInt(&numeric);
    return numeric;
}

bool read(const JsonValue& value, bool& field, Qt::CaseSensitivity matching)
{
    int number = 0;
    if (!read(value, number, matching))
        return value.get(field);
    // The text "0" gives false and the number 2 gives true.
    field = number != 0;
    return true;
}

} // namespace kinetra::reply
