/*
 * Reads the layers of a named scene from a JSON resource built into the program. The text is
 * parsed on first use and kept for later calls. A text that can't be parsed gives no layers, just
 * as an unknown name does.
 */
#include "ui/BackdropLayer.h"

#include "core/Json.h"

#include <QResource>

namespace kinetra {
namespace {

BackdropLayer readLayer(const JsonValue& json)
{
    const auto read = [&json](const char* key, auto& field) {
        // A missing key leaves the field at its default from the struct.
        if (const auto member = json.member(key))
            member->get(field);
    };

    BackdropLayer layer;
    read("shape", layer.shape);
    read("drawing", layer.drawing);
    read("x", layer.x);
    read("y", layer.y);
    read("width", layer.width);
    read("height", layer.height);
    read("size", layer.size);
    read("tilt", layer.tilt);
    read("count", layer.count);
    read("seed", layer.seed);
    read("mirrored", layer.mirrored);
    read("hanging", layer.hanging);

    // Splitting gives at least one piece, even of an empty text.
    QString colours;
    read("colours", colours);
    // An empty text therefore yields one invalid colour, which keeps the list from being empty and
    // makes the painter refuse the layer.
    for (const QString& colour : colours.split(' '))
        layer.colours << QColor(colour);
    return layer;
}

} // namespace

QList<BackdropLayer> backdropLayers(const QString& name)
{
    static const auto scenes = JsonValue::parse(QResource(":/ui/backdrops.json").uncompressedData());

    QList<BackdropLayer> layers;
    if (const auto scene = scenes ? scenes->member(name.toStdString()) : std::nullopt) {
        for (const JsonValue& layer : scene->elements())
            layers << readLayer(layer);
    }
    return layers;
}

} // namespace kinetra
