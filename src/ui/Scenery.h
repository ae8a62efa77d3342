#pragma once

#include "catalogue/ContentReader.h"
#include "catalogue/Named.h"
#include "ui/Terrain.h"

#include <QColor>

namespace kinetra {

// In a scenery, `x` is a share of the width. Every other length is in the scenes' units, and `y` counts from
// the bottom.

/// What fills the sky besides the light and the stars.
enum class Weather { Clear, Clouds, Rays, Aurora, Cave };

bool readValue(const JsonValue& json, Terrain& terrain);
bool readValue(const JsonValue& json, Weather& weather);

/// A colour as the content writes it: "#rrggbb".
struct Tint : QColor {
    friend bool readValue(const JsonValue& json, Tint& tint);
};

/// A drawing in the colour of its ridge, standing at `y`. A negative size mirrors it.
struct Silhouette {
    QString icon;
    float x = 0;
    float y = 0;
    float size = 0;

    KINETRA_FIELDS(icon, x, y, size)
};

/// A band of land whose outline runs between `y` and `y + height`.
struct Ridge {
    Terrain terrain = Terrain::Hills;
    float y = 0;
    float height = 0;
    std::vector<Silhouette> silhouettes;

    KINETRA_FIELDS(terrain, y, height, silhouettes)
};

/// The sun or moon. With a radius of 0 only its glow is seen.
struct Light {
    float x = 0;
    float y = 0;
    float radius = 0;
    Tint colour;

    KINETRA_FIELDS(x, y, radius, colour)
};

/// What a backdrop shows.
struct Scenery {
    QString name;
    std::vector<Tint> sky; ///< From the top to the horizon. The last is also the colour of the mist.
    Light light;
    Weather weather = Weather::Clear;
    int stars = 0;
    int motes = 0; ///< Specks in front of the land, in the light's colour: embers, snow, fireflies.
    Tint far;      ///< The colour of the first ridge.
    Tint near;     ///< The colour of the last.
    std::vector<Ridge> ridges;

    KINETRA_FIELDS(name, sky, light, weather, stars, motes, far, near, ridges)
};

Result<Named<Scenery>, ContentMistake> loadSceneries(const ContentFiles& files);

/// The sceneries that are compiled in, loaded on first use.
const Named<Scenery>& shippedSceneries();

} // namespace kinetra
