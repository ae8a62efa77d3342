/*
 * Wraps libsodium for two kinds of secret: passwords, which get a slow salted hash, and long
 * random tokens, which get a fast one without salt. Because the fast hash is the same each time, a
 * login can be looked up by it.
 */
#include "server/api/Secrets.h"

#include <sodium.h>

#include <array>
#include <new>

namespace kinetra::server {

namespace {

constexpr unsigned passes = 2;
// 19 MiB, in bytes. Stored hashes carry their own costs, so a change here affects only new ones.
constexpr std::size_t memory = std::size_t{19} << 20;

using Bits = std::array<unsigned char, 32>;

QByteArray toHex(const Bits& bits)
{
    return QByteArrayView(bits).toByteArray().toHex();
}

Bits hashed(const QByteArray& secret)
{
    Bits hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return hash;
}

} // namespace

QString hashPassword(const QString& password)
{
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    // Fails when the memory cannot be had.
    if (crypto_pwhash_argon2id_str(hash.data(), bytes.data(), bytes.size(), passes, memory) != 0)
        throw std::bad_alloc();
    return QString::fromLatin1(hash.data());
}

bool passwordMatches(const QString& password, const QString& hash)
{
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_argon2id_str_verify(hash.toLatin1().constData(), bytes.data(), bytes.size()) == 0;
}

QByteArray newSecret()
{
    Bits secret{};
    randombytes_buf(secret.data(), secret.size());
    return toHex(secret);
}

QString digest(const QByteArray& secret)
{
    return QString::fromLatin1(toHex(hashed(secret)));
}

bool sameSecret(const QByteArray& left, const QByteArray& right)
{
    // Hashing first brings both sides to 32 bytes, which the comparison requires, whatever their
    // lengths.
    return crypto_verify_32(hashed(left).data(), hashed(right).data()) == 0;
}

} // namespace kinetra::server
