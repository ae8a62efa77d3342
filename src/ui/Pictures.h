#pragma once

class QQmlEngine;

namespace kinetra {

/// Lets the engine's scenes use `Picture` and `Glow`. Both are painted at the size at which they are shown.
void addPictureProviders(QQmlEngine& engine);

} // namespace kinetra
