/*
 * Plays sounds from the program's resources through one QSoundEffect per name, made at its first
 * use and kept for later ones. play() and loop() differ only in the count they give to start().
 */
#include "platform/desktop/DesktopSpeaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace kinetra {

// Defined here because the header only declares QSoundEffect, and the map's unique_ptr needs the
// whole type to delete it.
DesktopSpeaker::DesktopSpeaker() = default;
DesktopSpeaker::~DesktopSpeaker() = default;

void DesktopSpeaker::play(const QString& sound)
{
    start(sound, 1);
}

void DesktopSpeaker::loop(const QString& sound)
{
    start(sound, QSoundEffect::Infinite);
}

void DesktopSpeaker::stop(const QString& sound)
{
    if (const auto effect = m_effects.find(sound); effect != m_effects.end())
        effect->second->stop();
}

void DesktopSpeaker::start(const QString& sound, int times)
{
    // Asked at each start, so sounds begin to work once a device is plugged in.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;

    auto& effect = m_effects[sound];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl("qrc:/sounds/" + sound + ".wav"));
    }
    effect->stop();
    effect->setLoopCount(times);
    effect->play();
}

} // namespace kinetra
