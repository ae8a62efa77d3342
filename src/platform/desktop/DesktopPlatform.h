/*
 * Owns one of each desktop service and lends them out as a Platform made of references, so this
 * object must outlive each Platform that services() returns.
 */
#pragma once

#include "core/Random.h"
#include "platform/HouseAdverts.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopSpeaker.h"
#include "platform/desktop/HttpClient.h"
#include "platform/desktop/Keyring.h"
#include "platform/desktop/PreferencesFile.h"
#include "platform/desktop/SystemClock.h"

#include <random>

namespace kinetra {

/// The real services of a desktop machine.
struct DesktopPlatform {
    DesktopPlatform(Settings chosen, HttpClient::Server server)
        : settings(std::move(chosen)), web(std::move(server), secrets)
    {
    }

    Platform services()
    {
        return {settings, clock, random, web, preferences, secrets, speaker, device, notifications, adverts};
    }

    // Members are built in the order declared here, and they rely on it: preferences and secrets
    // need settings.dataDir, secrets needs preferences, and web needs secrets. Destruction runs
    // backwards, so web goes before the storage it was given.
    Settings settings;
    SystemClock clock;
    SeededRandom random{std::random_device()()};
    PreferencesFile preferences{settings.dataDir};
    Keyring secrets{settings.dataDir, preferences};
    HttpClient web;
    DesktopSpeaker speaker;
    DesktopDevice device;
    DesktopNotifications notifications;
    HouseAdverts adverts;
};

} // namespace kinetra
