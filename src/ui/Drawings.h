#pragma once

#include <QString>

#include <span>
#include <string_view>

namespace kinetra {

/// A one-colour vector drawing: an SVG path in a square of `drawingSize`.
struct Drawing {
    std::string_view name;
    std::string_view path;
};

inline constexpr int drawingSize = 512;

/// The drawings that the build has packed, sorted by name.
std::span<const Drawing> packedDrawings();

/// Null for an unknown name.
const Drawing* findDrawing(const QString& name);

/// The drawing as an SVG document, filled with a colour such as "#ffb02e".
QByteArray toSvg(const Drawing& drawing, const QString& colour = "black");

} // namespace kinetra
