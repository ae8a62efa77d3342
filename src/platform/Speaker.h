#pragma once

#include <QString>

namespace kinetra {

/// Plays the sounds of content/sounds by their base names.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Starts the sound, from its beginning if it still plays.
    virtual void play(const QString& sound) = 0;
    virtual void loop(const QString& sound) = 0;
    virtual void stop(const QString& sound) = 0;
};

} // namespace kinetra
