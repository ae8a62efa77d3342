/*
 * Keeps a map of secrets in one sealed file, laid out as nonce, authentication tag and ciphertext,
 * with the key in a second file. Nothing is cached: `get` decrypts the file anew, and `set`
 * decrypts, changes and reseals the whole map.
 */
#include "platform/desktop/SecretsFile.h"

#include "core/Log.h"
#include "platform/Files.h"

#include <QDataStream>
#include <QIODevice>

#include <sodium.h>

namespace kinetra {
namespace {

constexpr qsizetype keySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype tagSize = crypto_secretbox_MACBYTES;

unsigned char* bytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray array(size, 0);
    randombytes_buf(array.data(), array.size());
    return array;
}

} // namespace

SecretsFile::SecretsFile(const QString& dataDir)
    : m_path(dataDir + "/secrets.bin"), m_keyPath(dataDir + "/secrets.key")
{
    // The result is 1 when the library is already initialised, so only a negative one is a
    // failure.
    if (sodium_init() < 0)
        qFatal("libsodium could not be started");
    removeLeftoversOf(m_path);
    removeLeftoversOf(m_keyPath);
}

QString SecretsFile::get(const QString& key)
{
    return read().value(key);
}

bool SecretsFile::set(const QString& key, const QString& value)
{
    Entries entries = read();
    // An absent key reads as empty, so clearing a secret that was never stored writes nothing.
    if (entries.value(key) == value)
        return true;
    entries[key] = value;
    const bool written = write(entries);
    if (!written)
        log::error("The saved login could not be written to " + m_path);
    return written;
}

SecretsFile::Entries SecretsFile::read() const
{
    auto sealed = readFile(m_path);
    if (!sealed)
        return {};

    auto key = readFile(m_keyPath);
    // With a 24-byte nonce and a 16-byte tag, a 100-byte file leaves 60 bytes of plaintext. Even
    // an empty map serialises to a 4-byte count, so a length clamped to zero means a truncated
    // file.
    QByteArray plain(std::max<qsizetype>(sealed->size() - nonceSize - tagSize, 0), 0);
    if (!key || key->size() != keySize || plain.isEmpty() ||
        crypto_secretbox_open_easy(bytes(plain), bytes(*sealed) + nonceSize, sealed->size() - nonceSize,
                                   bytes(*sealed), bytes(*key)) != 0) {
        log::warning("The saved login in " + m_path + " is damaged; please log in again");
        return {};
    }

    Entries entries;
    QDataStream stream(plain);
    stream >> entries;
    return entries;
}

bool SecretsFile::write(const Entries& entries) const
{
    auto storedKey = readFile(m_keyPath);
    const bool hasKey = storedKey && storedKey->size() == keySize;
    QByteArray key = hasKey ? *storedKey : randomBytes(keySize);
    // The key reaches the disk before anything is sealed with it; if that fails, the sealed file
    // stays as it was.
    if (!hasKey && !writeFile(m_keyPath, key))
        return false;

    QByteArray plain;
    QDataStream stream(&plain, QIODevice::WriteOnly);
    stream << entries;
    // Each write needs a fresh nonce, because reusing one under the same key would expose the
    // contents. It need not be secret, so it is stored in front.
    QByteArray nonce = randomBytes(nonceSize);
    QByteArray sealed(plain.size() + tagSize, 0);
    crypto_secretbox_easy(bytes(sealed), bytes(plain), plain.size(), bytes(nonce), bytes(key));
    return static_cast<bool>(writeFile(m_path, nonce + sealed));
}

} // namespace kinetra
