#pragma once

#include "platform/Speaker.h"

#include <map>
#include <memory>

class QSoundEffect;

namespace kinetra {

/// Opens the sound system at the first sound. Without an output device it stays silent.
class DesktopSpeaker final : public Speaker {
public:
    DesktopSpeaker();
    ~DesktopSpeaker() override;

    void play(const QString& sound) override;
    void loop(const QString& sound) override;
    void stop(const QString& sound) override;

private:
    void start(const QString& sound, int times);

    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
};

} // namespace kinetra
