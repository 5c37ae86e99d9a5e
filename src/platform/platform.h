/*
 * Owns the device's services and gives the game one place to reach them, through `Device()`. It
 * creates none itself: each pointer is null until someone sets it. `Poll` and `SetPaused` go to
 * those that are set. Members are destroyed from the last to the first, so a service can still use
 * those above it in its own destructor, and reordering them changes that.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/app_config.h"
#include "platform/support/singleton.h"

namespace quelmora {

// Forward declarations are enough for the pointers; code that calls a service includes that
// service's own header.
class Adverts;
class AnalyticsService;
class AudioOutput;
class Clock;
class DeviceInfo;
class Files;
class Launcher;
class Network;
class Notifications;
class Permissions;
class PhotoGallery;
class RandomSource;
class RemoteConfig;
class SettingsStore;
class ShareSheet;
class Wallpaper;
class Window;

/// The device that the game runs on: the desktop, or the scripted one of the tests.
class Platform : public Singleton<Platform> {
public:
    Platform();
    ~Platform();

    /// Delivers every answer that is waiting.
    void Poll();
    void SetPaused(bool isPaused);

    AppConfig config;
    bool isDeveloper = false;

    // A service may use those above it.
    std::unique_ptr<Clock> clock;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<Files> files;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Window> window;
    std::unique_ptr<DeviceInfo> info;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<RemoteConfig> remote;
    std::unique_ptr<Adverts> adverts;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<Permissions> permissions;
    std::unique_ptr<PhotoGallery> photos;
    std::unique_ptr<ShareSheet> share;
    std::unique_ptr<Wallpaper> wallpaper;
    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<Network> network;

private:
    // Defined in platform.cpp, so only code there can instantiate it.
    template <class Visitor>
    void ForEachService(Visitor visit);
};

inline Platform& Device() { return Platform::Instance(); }
// Dereferences without a check, so `settings` must be set before the first call.
inline SettingsStore& Settings() { return *Device().settings; }

std::string_view AppVersion();

}  // namespace quelmora
