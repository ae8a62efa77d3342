#pragma once

#include "core/Json.h"
#include "server/storage/Watchdog.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace kinetra::server {

/// Thrown when the database cannot do what it was asked. The message is safe to log.
struct StorageFailure {
    enum class Kind {
        /// Nothing has changed, and a later try may succeed.
        Passing,
        /// A commit was begun, and nobody knows whether it happened.
        InDoubt,
        /// The server was pointed at something that it can never use.
        Unsuitable,
    };

    QString message;
    Kind kind = Kind::Passing;
};

/// What all of a server's connections share.
struct Store {
    explicit Store(QString location) : location(std::move(location)) {}

    bool isPostgres() const;

    const QString location;
    /// Writers queue here, because SQLite would have them sleep and poll.
    std::timed_mutex writer;
};

/// Turns a column into a field. A type with a stored form of its own adds an overload.
template <class Field>
void readColumn(const QVariant& column, Field& field)
{
    field = column.value<Field>();
}

/// One thread's connection, to SQLite or PostgreSQL. It connects when first used, and again after a failure.
/// Statements run inside `read` or `write`, and their values are always bound to `?`, never spliced in.
class Database {
public:
    explicit Database(Store& store) : m_store(store) {}
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    bool isPostgres() const { return m_store.isPostgres(); }

    /// The transactions that follow fail, changing nothing, unless they can commit within this time.
    void finishBy(QDeadlineTimer deadline) { m_deadline = deadline; }

    /// Does the work on one unchanging view of the data.
    void read(const std::function<void()>& work);

    /// Does the work as the only writer, across all processes, so that what it has checked still holds when
    /// it writes. On return the changes are on disk; if the work throws, there are none.
    void write(const std::function<void()>& work);

    void run(const QString& sql, const QVariantList& values = {});

    /// A `Row` is a single value, or a record whose fields are the columns in their order.
    template <class Row>
    QList<Row> rows(const QString& sql, const QVariantList& values = {})
    {
        QList<Row> rows;
        QSqlQuery& query = execute(sql, values);
        while (advance(query)) {
            Row& row = rows.emplace_back();
            if constexpr (JsonRecord<Row>) {
                int column = 0;
                std::apply([&](auto&... field) { (readColumn(query.value(column++), field), ...); },
                           row.fields());
            } else {
                readColumn(query.value(0), row);
            }
        }
        return rows;
    }

    template <class Row>
    std::optional<Row> row(const QString& sql, const QVariantList& values = {})
    {
        const QList<Row> found = rows<Row>(sql, values);
        return found.isEmpty() ? std::nullopt : std::optional(found.first());
    }

    /// Runs a statement that takes no values and is not worth keeping prepared.
    void command(const QString& sql);

private:
    enum class Access { Read, Write };

    /// Never less than 1, since to a database 0 means no limit. Fails once the deadline has passed.
    qint64 millisecondsLeft() const;
    void connect();
    void disconnect();
    void watchUntil(QDeadlineTimer deadline);
    void begin(Access access);
    void commitWrite(qint64 millisecondsAllowed);
    void transact(Access access, const std::function<void()>& work);
    QSqlQuery& execute(const QString& sql, const QVariantList& values);
    static bool advance(QSqlQuery& query);

    Store& m_store;
    QDeadlineTimer m_deadline{std::chrono::minutes(1)};
    QSqlDatabase m_connection;
    std::optional<Watchdog> m_watchdog;
    std::unordered_map<QString, QSqlQuery> m_prepared;
};

} // namespace kinetra::server
