#include "server/storage/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>

namespace kinetra::server {

namespace {

[[noreturn]] void fail(const QSqlError& error)
{
    // The lines after the first may quote a statement's values.
    throw StorageFailure{error.text().section('\n', 0, 0)};
}

void aimAtSqlite(QSqlDatabase& connection, const QString& location)
{
    // A mistyped address must not become a file whose name holds a password.
    if (location.contains("://"))
        throw StorageFailure{"it is neither a file nor a postgresql:// address"};

    // The file holds password hashes, so it is made for its owner alone.
    const QFileInfo file(location);
    QDir().mkpath(file.absolutePath());
    QFile(location).open(QFile::WriteOnly | QFile::NewOnly, QFile::ReadOwner | QFile::WriteOwner);

    connection.setDatabaseName(file.absoluteFilePath());
    connection.setConnectOptions("QSQLITE_BUSY_TIMEOUT=10000");
}

void aimAtPostgres(QSqlDatabase& connection, const QString& location)
{
    const QUrl address(location);
    if (!address.isValid())
        throw StorageFailure{"its address is malformed"};
    connection.setHostName(address.host());
    connection.setPort(address.port());
    connection.setUserName(address.userName());
    connection.setPassword(address.password());
    connection.setDatabaseName(address.path().mid(1));

    QStringList settings{"connect_timeout=5"};
    for (auto [name, value] : QUrlQuery(address).queryItems(QUrl::FullyDecoded))
        settings << name + "='" + value.replace('\\', "\\\\").replace('\'', "\\'") + '\'';
    connection.setConnectOptions(settings.join(';'));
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
    transact(isPostgres() ? "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY" : "BEGIN", work);
}

void Database::write(const std::function<void()>& work)
{
    if (isPostgres())
        return transact("BEGIN ISOLATION LEVEL READ COMMITTED; SELECT pg_advisory_xact_lock(1)", work);
    const std::scoped_lock turn(m_store.writer);
    transact("BEGIN IMMEDIATE", work);
}

void Database::run(const QString& sql, const QVariantList& values)
{
    execute(sql, values).finish();
}

void Database::command(const QString& sql)
{
    QSqlQuery query(m_connection);
    if (!query.exec(sql))
        fail(query.lastError());
}

void Database::connect()
{
    // Qt keeps the whole process's connections in one table, by name.
    static std::atomic<quint64> connections;
    m_connection = QSqlDatabase::addDatabase(isPostgres() ? "QPSQL" : "QSQLITE",
                                             QString("kinetra-%1").arg(++connections));
    (isPostgres() ? aimAtPostgres : aimAtSqlite)(m_connection, m_store.location);
    if (!m_connection.open())
        fail(m_connection.lastError());

    if (isPostgres()) {
        // A process that hangs while it is the writer must not hold up the others for good.
        command("SET idle_in_transaction_session_timeout = '10s'; SET lock_timeout = '15s';"
                "SET client_min_messages = error");
    } else {
        command("PRAGMA journal_mode = WAL");
        command("PRAGMA synchronous = FULL");
        command("PRAGMA foreign_keys = ON");
    }
}

void Database::disconnect()
{
    const QString name = m_connection.connectionName();
    m_prepared.clear();
    m_connection = {};
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

void Database::begin(const QString& sql)
{
    if (m_connection.isOpen()) {
        if (QSqlQuery(m_connection).exec(sql))
            return;
        // The connection may have died while it was idle. Nothing is done yet, so a second try is safe.
        disconnect();
    }
    connect();
    command(sql);
}

void Database::transact(const QString& opening, const std::function<void()>& work)
{
    try {
        begin(opening);
        work();
        command("COMMIT");
    } catch (const StorageFailure&) {
        // PostgreSQL frees no prepared statement while a failed transaction is open.
        if (m_connection.isOpen())
            QSqlQuery(m_connection).exec("ROLLBACK");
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
