/*
 * Turns a record into JSON and back, and repairs what it reads. Both directions expand the same
 * field list, so a field added there is written, read and compared without further code. Reading
 * goes in two passes: each key is laid over the base record, then lists are aligned and numbers
 * bounded. The names of fields that failed either pass are handed back with the record.
 */
#include "record/StoredForm.h"

#include "core/Json.h"
#include "core/Numbers.h"
#include "record/EventCounters.h"

#include <algorithm>

namespace kinetra {
namespace {

template <class Value>
bool read(const JsonValue& stored, Value& field)
{
    return stored.get(field);
}

// A bad entry becomes a blank one and is not dropped, so that parallel lists stay aligned.
template <class Value>
bool read(const JsonValue& stored, QList<Value>& field)
{
    // A value that is no array leaves the field as it was, while an array replaces it even when
    // some entries are bad.
    if (!stored.isArray())
        return false;
    bool sound = true;
    field.clear();
    for (const JsonValue& element : stored.elements())
        sound &= element.get(field.emplace_back());
    return sound;
}

bool read(const JsonValue& stored, SkillLevelArray& field)
{
    QList<int> levels;
    const bool sound = read(stored, levels) && levels.size() == std::ssize(field);
    // A list of the wrong length is cut or filled up with zeros, so the levels that were read
    // survive although the field is reported.
    levels.resize(std::ssize(field));
    std::ranges::copy(levels, field.begin());
    return sound;
}

void alignConsumables(LevelData& record)
{
    QList<int> ids;
    QList<int> counts;
    // Merges repeated ids and drops counts below 1; a missing count means 1. Ids 7, 3, 7 with
    // counts 2, 0 become the single id 7 with count 3.
    for (qsizetype index = 0; index < record.ConsumableItemsIDs.size(); ++index) {
        const int id = record.ConsumableItemsIDs[index];
        const int count = record.ConsumableItemsCounts.value(index, 1);
        if (count < 1)
            continue;
        if (const qsizetype earlier = ids.indexOf(id); earlier >= 0) {
            addTo(counts[earlier], count);
        } else {
            ids << id;
            counts << count;
        }
    }
    record.ConsumableItemsIDs = ids;
    record.ConsumableItemsCounts = counts;
}

void alignLists(LevelData& record)
{
    alignConsumables(record);

    // The longest of the three lists sets the length, so no entry is lost; the shorter ones gain
    // empty texts.
    const qsizetype changes =
        std::max({record.ChangesDate.size(), record.ChangesName.size(), record.ChangesDescription.size()});
    for (QStringList* list : {&record.ChangesDate, &record.ChangesName, &record.ChangesDescription})
        list->resize(changes);

    if (!record.EventChallengeCountList.isEmpty() || !record.EventChallengeClaimedList.isEmpty())
        ensureEventCounters(record);

    // A list of the wrong length is replaced as a whole, since its entries could not be matched to
    // exercises by position.
    if (record.AvailableExercises.size() != exerciseCount)
        record.AvailableExercises = exerciseNames();
    if (record.ExerciseDetails.size() != exerciseCount)
        record.ExerciseDetails = exerciseKinds();
    if (record.AvailableExercisesXP.size() != exerciseCount)
        record.AvailableExercisesXP = exerciseExperience();
}

void boundNumbers(LevelData& record)
{
    for (int* exercise : {&record.Exercise1, &record.Exercise2, &record.Exercise3, &record.Exercise4}) {
        if (!isExercise(*exercise))
            *exercise = noExercise;
    }
    for (int* count : {&record.Money, &record.Gems, &record.KeysOwned, &record.Energy, &record.Rebirths,
                       &record.Streak, &record.PlayerXP, &record.Points, &record.SkillPoints, &record.DTDay})
        *count = std::max(*count, 0);
    for (int& level : record.SkillLevels)
        level = std::max(level, 0);

    // The level must be raised to 1 first, because the experience needed is derived from it.
    record.Level = std::max(record.Level, 1);
    if (record.LevelXP < 1)
        record.LevelXP = product(record.Level, LevelData().LevelXP);
}

QStringList differences(const LevelData& left, const LevelData& right)
{
    QStringList names;
// The field list is included with this macro in force, so it expands to one comparison for each
// stored field.
#define KINETRA_FIELD(Type, name, initial)                                                                   \
    if (left.name != right.name)                                                                             \
        names << #name;
#define KINETRA_UNSTORED(name)
#include "record/LevelDataFields.inc"
#undef KINETRA_FIELD
#undef KINETRA_UNSTORED
    return names;
}

} // namespace

QByteArray toStoredForm(const LevelData& record)
{
    LevelData stored = record;
    // Works on a copy, so the password stays in the caller's record but does not reach the text.
    stored.Password.clear();

    JsonObjectWriter object;
#define KINETRA_FIELD(Type, name, initial) object.add(#name, toJson(stored.name));
#define KINETRA_UNSTORED(name) object.add(#name, "null");
#include "record/LevelDataFields.inc"
#undef KINETRA_FIELD
#undef KINETRA_UNSTORED
    return object.finish();
}

Result<StoredRecord, QString> fromStoredForm(const QByteArray& json, LevelData base)
{
    const auto object = JsonValue::parse(json);
    if (!object)
        return object.error();
    if (!object->isObject())
        return QString("the text is not a JSON object");

    QStringList mended;
    const auto readField = [&](const char* name, auto& field) {
        // A missing key keeps the base value and is not reported; only a value that is present but
        // unreadable is.
        if (const auto stored = object->member(name); stored && !read(*stored, field))
            mended << name;
    };
#define KINETRA_FIELD(Type, name, initial) readField(#name, base.name);
#define KINETRA_UNSTORED(name)
#include "record/LevelDataFields.inc"
#undef KINETRA_FIELD
#undef KINETRA_UNSTORED
    // Cleared before the copy is made, so that neither the base nor the text can bring a password
    // in.
    base.Password.clear();

    // Keeping the record as read beside the repaired one lets the comparison find what the repairs
    // changed.
    LevelData sound = base;
    alignLists(sound);
    boundNumbers(sound);
    mended << differences(base, sound);
    // A field can be unreadable and then repaired as well, which would name it twice.
    mended.removeDuplicates();
    return StoredRecord{std::move(sound), std::move(mended)};
}

} // namespace kinetra
