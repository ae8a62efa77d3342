/*
 * Serves secrets from a cache, then from the system keyring or the fallback file, whichever the
 * marker in the preferences points to. `set` tries the keyring first, falls back to the file, and
 * updates the marker so that a later launch looks in the right place.
 */
#include "platform/desktop/Keyring.h"

#include "core/Log.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace kinetra {
namespace {

constexpr auto service = "Kinetra";

QString markerOf(const QString& key)
{
    return "InKeyring/" + key;
}

bool run(QKeychain::Job& job, const QString& entry)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    // The job lives on the caller's stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    job.setKey(entry);
    job.start();
    // Blocks until the job finishes, while timers and sockets still run and user input waits in
    // the queue.
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (job.error() != QKeychain::NoError)
        log::debug("The system keyring failed: " + job.errorString());
    return job.error() == QKeychain::NoError;
}

} // namespace

Keyring::Keyring(const QString& dataDir, KeyValueStore& preferences)
    : m_dataDir(dataDir), m_preferences(preferences), m_fallback(dataDir)
{
}

QString Keyring::get(const QString& key)
{
    if (m_known.contains(key))
        return m_known[key];
    if (m_preferences.get(markerOf(key)).isEmpty())
        return m_known[key] = m_fallback.get(key);

    QKeychain::ReadPasswordJob job(service);
    run(job, entryName(key));
    return m_known[key] = job.textData();
}

bool Keyring::set(const QString& key, const QString& value)
{
    m_known[key] = value;

    bool inKeyring = false;
    if (!value.isEmpty()) {
        QKeychain::WritePasswordJob job(service);
        job.setTextData(value);
        inKeyring = run(job, entryName(key));
    } else if (!m_preferences.get(markerOf(key)).isEmpty()) {
        QKeychain::DeletePasswordJob job(service);
        run(job, entryName(key));
    }
    const bool marked = m_preferences.set(markerOf(key), inKeyring ? "yes" : "");
    // Once the keyring holds the value, the file's copy is blanked. The file comes first in the
    // `&&`, so it is updated even when the marker could not be saved.
    return m_fallback.set(key, inKeyring ? QString() : value) && marked;
}

// Each data folder is a player of its own.
QString Keyring::entryName(const QString& key) const
{
    return key + " for " + m_dataDir;
}

} // namespace kinetra
