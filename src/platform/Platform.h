#pragma once

namespace kinetra {

class AdvertService;
class Clock;
class Device;
class KeyValueStore;
class Notifications;
class Random;
class Speaker;
class WebClient;
struct Settings;

/// Every service that the game needs of the machine it runs on.
struct Platform {
    const Settings& settings;
    Clock& clock;
    Random& random;
    WebClient& web;
    KeyValueStore& preferences;
    /// Protected storage, for what must never be kept in the clear.
    KeyValueStore& secrets;
    Speaker& speaker;
    Device& device;
    Notifications& notifications;
    AdvertService& adverts;
};

} // namespace kinetra
