#pragma once

class QQmlEngine;

namespace kinetra {

/// Lets the engine's scenes use `Picture`, `Glow` and `Backdrop`, each painted at the size that it is shown.
void addPictureProviders(QQmlEngine& engine);

} // namespace kinetra
