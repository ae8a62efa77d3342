#include "social/WagerBook.h"

#include "core/Numbers.h"
#include "platform/KeyValueStore.h"
#include "shell/Replies.h"
#include "shell/SavedLogin.h"
#include "shell/WagerKeys.h"

namespace kinetra {
namespace {

/// Stands in the preferences while the record is being saved: these notes hold if the file has this balance.
struct WagerChange {
    int Money = 0;
    QList<WagerNote> notes;
    KINETRA_FIELDS(Money, notes)
};

bool setOrLeave(KeyValueStore& store, const QString& key, const QString& value)
{
    const QString before = store.get(key);
    if (store.set(key, value))
        return true;
    store.set(key, before);
    return false;
}

} // namespace

void WagerBook::wake()
{
    // A change cut short belongs to the hero in the file, not to a record standing in for one that could not
    // be read, which takes the change aside with the hero's notes at its first save.
    if (!gameData().sitting.ownsFile)
        return;
    KeyValueStore& preferences = platform().preferences;
    if (const auto change = readRecord<WagerChange>(preferences.get(wagerKeys::change).toUtf8())) {
        if (change->Money == record().Money)
            preferences.set(wagerKeys::notes, toJson(change->notes));
        preferences.set(wagerKeys::change, {});
    }
}

QList<WagerNote> WagerBook::notes() const
{
    QList<WagerNote> notes = everybodysNotes();
    notes.removeIf([this](const WagerNote& note) { return note.owner != owner() || note.coins < 0; });
    return notes;
}

std::optional<WagerNote> WagerBook::find(const WagerNote& request) const
{
    for (const WagerNote& note : notes()) {
        if (note.isSameRequest(request))
            return note;
    }
    return std::nullopt;
}

bool WagerBook::open(WagerNote note)
{
    note.owner = owner();
    note.sentAt = now().toUTC().toString(Qt::ISODate);
    return commit(notesWithout(note) << note, find(note) ? 0 : -note.stake());
}

bool WagerBook::close(const WagerNote& request, int coinsDue)
{
    return find(request) && commit(notesWithout(request), coinsDue);
}

QString WagerBook::owner() const
{
    return accountOnServer(record().playerID, platform());
}

QList<WagerNote> WagerBook::everybodysNotes() const
{
    return readList<WagerNote>(platform().preferences.get(wagerKeys::notes).toUtf8())
        .value_or(QList<WagerNote>());
}

QList<WagerNote> WagerBook::notesWithout(const WagerNote& request) const
{
    QList<WagerNote> notes = everybodysNotes();
    notes.removeIf(
        [&](const WagerNote& note) { return note.owner == owner() && note.isSameRequest(request); });
    return notes;
}

bool WagerBook::commit(const QList<WagerNote>& notes, int coins)
{
    KeyValueStore& preferences = platform().preferences;
    if (coins == 0)
        return setOrLeave(preferences, wagerKeys::notes, toJson(notes));

    // The file must hold the old balance first, or the new one would prove nothing.
    if (!gameData().isSaved() && !save())
        return false;
    const int before = record().Money;
    addTo(record().Money, coins);
    const bool saved =
        preferences.set(wagerKeys::change, toJson(WagerChange{record().Money, notes})) && save();
    if (saved)
        preferences.set(wagerKeys::notes, toJson(notes));
    else
        record().Money = before;
    preferences.set(wagerKeys::change, {});
    return saved;
}

bool WagerBook::save()
{
    gameData().SaveToJson();
    return gameData().isSaved();
}

} // namespace kinetra
