#pragma once

#include <QByteArray>
#include <QString>

namespace kinetra::server {

/// A salted Argon2id hash that names its own costs. Slow by design.
QString hashPassword(const QString& password);
bool passwordMatches(const QString& password, const QString& hash);

/// 256 random bits, as hexadecimal digits.
QByteArray newSecret();
/// A fast hash, for secrets that are too long to guess.
QString digest(const QByteArray& secret);
/// Takes the same time wherever the two differ.
bool sameSecret(const QByteArray& left, const QByteArray& right);

} // namespace kinetra::server
