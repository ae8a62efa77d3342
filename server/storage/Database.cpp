#include "server/storage/Database.h"

#include "core/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>
#include <future>

namespace kinetra::server {

namespace {

/// PostgreSQL gets this long past a deadline to say that it has given up, or to finish a commit.
constexpr std::chrono::seconds lastWord(2);
constexpr std::chrono::seconds hopeless(20);

[[noreturn]] void failAsLate()
{
    throw StorageFailure{"the database was busy for too long"};
}

[[noreturn]] void fail(const QSqlError& error)
{
    // The lines after the first may quote a statement's values.
    throw StorageFailure{error.text().section('\n', 0, 0)};
}

void aimAtSqlite(QSqlDatabase& connection, const QString& location)
{
    // A mistyped address must not become a file whose name holds a password.
    if (location.contains("://"))
        throw StorageFailure{"it is neither a file nor a postgresql:// address",
                             StorageFailure::Kind::Unsuitable};

    // The file holds password hashes, so it is made for its owner alone. Its folder is not made, so that a
    // mistyped path does not start afresh with an empty database.
    const QFileInfo file(location);
    if (!file.absoluteDir().exists())
        throw StorageFailure{"there is no folder " + file.absolutePath()};
    QFile(location).open(QFile::WriteOnly | QFile::NewOnly, QFile::ReadOwner | QFile::WriteOwner);

    connection.setDatabaseName(file.absoluteFilePath());
    connection.setConnectOptions("QSQLITE_BUSY_TIMEOUT=3000");
}

/// A function of libpq, which Qt's driver has loaded. Linking it would make every player install it.
template <class Function>
Function* libpq(const char* name)
{
    auto* function = reinterpret_cast<Function*>(QLibrary::resolve("pq", 5, name));
    if (!function)
        throw StorageFailure{"libpq is missing", StorageFailure::Kind::Unsuitable};
    return function;
}

/// libpq finds fault with a setting only once it connects, in words that could also mean that the database
/// is down for now.
void requireWellFormed(const QString& settings)
{
    static const auto parse = libpq<void*(const char*, char**)>("PQconninfoParse");
    static const auto freeOptions = libpq<void(void*)>("PQconninfoFree");
    static const auto freeMemory = libpq<void(void*)>("PQfreemem");
    char* error = nullptr;
    if (void* options = parse(settings.toUtf8().constData(), &error)) {
        freeOptions(options);
        return;
    }
    // libpq names an option here, never a value, so no password can be in the message.
    const QString message = error ? QString::fromUtf8(error).trimmed() : QString("libpq is out of memory");
    freeMemory(error);
    throw StorageFailure{"its settings are malformed: " + message, StorageFailure::Kind::Unsuitable};
}

void aimAtPostgres(QSqlDatabase& connection, const QString& location)
{
    const QUrl address(location);
    if (!address.isValid())
        throw StorageFailure{"its address is malformed", StorageFailure::Kind::Unsuitable};
    connection.setHostName(address.host());
    connection.setPort(address.port());
    connection.setUserName(address.userName());
    connection.setPassword(address.password());
    connection.setDatabaseName(address.path().mid(1));

    QStringList settings{"connect_timeout=3"};
    for (auto [name, value] : QUrlQuery(address).queryItems(QUrl::FullyDecoded))
        settings << name + "='" + value.replace('\\', "\\\\").replace('\'', "\\'") + '\'';
    requireWellFormed(settings.join(' '));
    connection.setConnectOptions(settings.join(';'));
}

/// Qt puts questions of its own to PostgreSQL once it has logged in, before there is a socket to watch.
/// Nothing frees a thread that gets no answer to them, so the process ends, for its service manager to start
/// it anew.
bool openPostgres(QSqlDatabase& connection, QDeadlineTimer deadline)
{
    std::promise<void> returned;
    const std::jthread guard([opening = returned.get_future(), deadline] {
        if (opening.wait_for(deadline.remainingTimeAsDuration()) == std::future_status::timeout) {
            log::error("PostgreSQL fell silent while a connection was being opened. Stopping.");
            std::_Exit(EXIT_FAILURE);
        }
    });
    const bool isOpen = connection.open();
    returned.set_value();
    return isOpen;
}

int socketOfPostgres(const QSqlDatabase& connection)
{
    static const auto socketOf = libpq<int(void*)>("PQsocket");
    const QVariant handle = connection.driver()->handle();
    return socketOf(*static_cast<void* const*>(handle.constData()));
}

} // namespace

bool Store::isPostgres() const
{
    return location.startsWith(u"postgresql://") || location.startsWith(u"postgres://");
}

Database::~Database()
{
    disconnect();
}

void Database::read(const std::function<void()>& work)
{
    transact(Access::Read, work);
}

void Database::write(const std::function<void()>& work)
{
    std::unique_lock turn(m_store.writer, std::defer_lock);
    if (!isPostgres() && !turn.try_lock_for(std::chrono::milliseconds(millisecondsLeft())))
        failAsLate();
    transact(Access::Write, work);
}

void Database::run(const QString& sql, const QVariantList& values)
{
    execute(sql, values).finish();
}

void Database::command(const QString& sql)
{
    QSqlQuery query(m_connection);
    // Of several statements, `exec` reports only the first.
    for (bool hasResult = query.exec(sql); hasResult; hasResult = query.nextResult()) {
    }
    if (query.lastError().isValid())
        fail(query.lastError());
}

qint64 Database::millisecondsLeft() const
{
    const qint64 left = m_deadline.remainingTime();
    if (left < 1)
        failAsLate();
    return left;
}

void Database::connect()
{
    // Qt keeps the whole process's connections in one table, by name.
    static std::atomic<quint64> connections;
    m_connection = QSqlDatabase::addDatabase(isPostgres() ? "QPSQL" : "QSQLITE",
                                             QString("kinetra-%1").arg(++connections));
    (isPostgres() ? aimAtPostgres : aimAtSqlite)(m_connection, m_store.location);
    if (!(isPostgres() ? openPostgres(m_connection, m_deadline + hopeless) : m_connection.open()))
        fail(m_connection.lastError());

    if (isPostgres()) {
        m_watchdog.emplace(socketOfPostgres(m_connection));
        watchUntil(m_deadline + lastWord);
        // A process that hangs while it is the writer must not hold up the others for good.
        command("SET idle_in_transaction_session_timeout = '10s'; SET client_min_messages = error");
    } else {
        command("PRAGMA journal_mode = WAL");
        command("PRAGMA synchronous = FULL");
        command("PRAGMA foreign_keys = ON");
    }
}

/// Says nothing to the database, which may not be listening. Closing rolls an open transaction back.
void Database::disconnect()
{
    const QString name = m_connection.connectionName();
    m_connection = {};
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
    m_prepared.clear();
    m_watchdog.reset();
}

void Database::watchUntil(QDeadlineTimer deadline)
{
    if (m_watchdog)
        m_watchdog->cutAt(deadline);
}

void Database::begin(Access access)
{
    const auto open = [this, access] {
        const qint64 left = millisecondsLeft();
        if (isPostgres()) {
            command(QString("BEGIN ISOLATION LEVEL %1; SET LOCAL statement_timeout = %2")
                        .arg(access == Access::Write ? "READ COMMITTED" : "REPEATABLE READ READ ONLY")
                        .arg(left));
        } else if (access == Access::Write) {
            command(QString("PRAGMA busy_timeout = %1").arg(left));
            command("BEGIN IMMEDIATE");
        } else {
            command("BEGIN");
        }
    };

    if (m_connection.isOpen()) {
        try {
            watchUntil(m_deadline + lastWord);
            return open();
        } catch (const StorageFailure&) {
            // The connection may have died while it was idle. Nothing is done yet, so a second try is safe.
            if (m_deadline.hasExpired())
                throw;
            disconnect();
        }
    }
    connect();
    open();
}

void Database::commitWrite(qint64 millisecondsAllowed)
{
    if (m_deadline.hasExpired())
        failAsLate();

    // A frozen PostgreSQL may read this long after it was sent. It then divides by zero and commits nothing.
    static const QString commitInTime =
        "SELECT 1 / CAST(clock_timestamp() < transaction_timestamp() + interval '%1 ms' AS INTEGER); COMMIT";
    try {
        command(isPostgres() ? commitInTime.arg(millisecondsAllowed) : "COMMIT");
    } catch (StorageFailure& failure) {
        failure.kind = StorageFailure::Kind::InDoubt;
        throw;
    }
}

void Database::transact(Access access, const std::function<void()>& work)
{
    const auto rest = qScopeGuard([this] { watchUntil(QDeadlineTimer::Forever); });
    try {
        begin(access);
        const qint64 allowed = millisecondsLeft();
        if (access == Access::Write && isPostgres())
            command("SELECT pg_advisory_xact_lock(1)");
        work();
        if (access == Access::Write)
            commitWrite(allowed);
        else
            command("COMMIT");
    } catch (const StorageFailure&) {
        disconnect();
        throw;
    } catch (...) {
        if (!QSqlQuery(m_connection).exec("ROLLBACK"))
            disconnect();
        throw;
    }
}

QSqlQuery& Database::execute(const QString& sql, const QVariantList& values)
{
    const auto [entry, isNew] = m_prepared.try_emplace(sql, m_connection);
    QSqlQuery& query = entry->second;
    if (isNew) {
        // Qt's PostgreSQL driver fetches a forward-only result one row at a time, which is slower.
        query.setForwardOnly(!isPostgres());
        if (!query.prepare(sql))
            fail(query.lastError());
    }
    for (int index = 0; index < values.size(); ++index)
        query.bindValue(index, values[index]);
    if (!query.exec())
        fail(query.lastError());
    return query;
}

bool Database::advance(QSqlQuery& query)
{
    if (query.next())
        return true;
    if (query.lastError().isValid())
        fail(query.lastError());
    query.finish();
    return false;
}

} // namespace kinetra::server
