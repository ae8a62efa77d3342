#pragma once

class QQmlEngine;

namespace kinetra {

/// Lets the engine's scenes use `Picture`, `Glow` and `Backdrop`, which are painted when they are shown.
void addPictureProviders(QQmlEngine& engine);

} // namespace kinetra
