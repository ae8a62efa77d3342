/*
 * Reads the backdrops' content into sceneries and checks what the painter relies on without
 * testing it again. The first use of the shipped set loads it, and later calls share that one
 * instance.
 */
#include "ui/Scenery.h"

#include "ui/Drawings.h"

namespace kinetra {
namespace {

/// The names are in the order of the enumerators.
template <class Choice>
bool readChoice(const JsonValue& json, Choice& choice, const QStringList& names)
{
    QString name;
    if (!json.get(name) || !names.contains(name))
        return false;
    // The position in the list becomes the enumerator, so "Dunes", at index 2, is the third
    // terrain. A new enumerator needs its name at the same place in the list.
    choice = static_cast<Choice>(names.indexOf(name));
    return true;
}

} // namespace

bool readValue(const JsonValue& json, Terrain& terrain)
{
    return readChoice(json, terrain,
                      {"Peaks", "Hills", "Dunes", "Pines", "Spikes", "Billows", "Towers", "Wall"});
}

bool readValue(const JsonValue& json, Weather& weather)
{
    return readChoice(json, weather, {"Clear", "Clouds", "Rays", "Aurora", "Cave"});
}

bool readValue(const JsonValue& json, Tint& tint)
{
    QString text;
    if (json.get(text))
        tint = {QColor::fromString(text)};
    return tint.isValid();
}

Result<Named<Scenery>, ContentMistake> loadSceneries(const ContentFiles& files)
{
    Named<Scenery> sceneries;
    ContentReader reader(files);
    reader.records<Scenery>("backdrops.json", [&](const Scenery& scenery) {
        reader.require(!sceneries.find(scenery.name), "the name \"%1\" is taken", scenery.name);
        // The painter spaces colours and ridges by dividing by their count less one, which would
        // be zero for a single one.
        reader.require(scenery.sky.size() >= 2, "the sky needs at least two colours");
        reader.require(scenery.ridges.size() >= 2, "there must be at least two ridges");
        for (const Ridge& ridge : scenery.ridges) {
            // The painter dereferences the drawing it finds, so a missing one has to be caught
            // here.
            for (const Silhouette& silhouette : ridge.silhouettes)
                reader.require(findDrawing(silhouette.icon), "no drawing is named %1", silhouette.icon);
        }
        sceneries.add(scenery.name, scenery);
    });
    // One mistake gives up the whole set, not just its record.
    if (const auto& mistake = reader.mistake())
        return *mistake;
    return sceneries;
}

const Named<Scenery>& shippedSceneries()
{
    static const Named<Scenery> sceneries = shipped(loadSceneries(shippedContent()));
    return sceneries;
}

} // namespace kinetra
