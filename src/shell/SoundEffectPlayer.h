#pragma once

#include "platform/Speaker.h"
#include "shell/Controller.h"

namespace kinetra {

/// Plays one sound whenever its scene asks, even while the record's sound is off.
class SoundEffectPlayer : public Controller {
    KINETRA_COMPONENT

public:
    SoundEffectPlayer(const Shell& shell, QString sound) : Controller(shell), audioSource(std::move(sound)) {}

    Q_INVOKABLE void PlaySound() { platform().speaker.play(audioSource); }

private:
    QString audioSource;
};

} // namespace kinetra
