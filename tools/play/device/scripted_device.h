#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/desktop/window/gl_surface.h"
#include "platform/platform.h"
#include "play/device/device_state.h"
#include "play/device/temporary_folder.h"

namespace quelmora {

struct DeviceOptions {
    std::filesystem::path dataFolder;      ///< empty: a new temporary one, removed afterwards
    std::filesystem::path packagedFolder;  ///< empty: "assets" beside the program
    glm::ivec2 screenSize{540, 1080};
    std::uint64_t seed = 1;
    bool isDeveloper = false;
    bool hasGraphics = true;  ///< off, there is no GL context, which is quicker when nothing needs an `Engine`
    AppConfig config;
};

/// The `Platform` of tests and tools: the real disk and settings store, an offscreen window, a virtual clock, and
/// services that fill `record` and reply with `answers`. It is `Device()` for as long as it lives.
class ScriptedDevice {
public:
    static constexpr UtcTime FIRST_START =
        std::chrono::sys_days(std::chrono::year(2025) / 3 / 3) + std::chrono::hours(10);

    explicit ScriptedDevice(DeviceOptions options = {});
    ~ScriptedDevice();
    ScriptedDevice(const ScriptedDevice&) = delete;
    ScriptedDevice& operator=(const ScriptedDevice&) = delete;

    /// Starts the platform anew; destroy the `Engine` first. The data folder, the wall clock, the remote values,
    /// the answers and the record carry over.
    void Restart();

    /// The game gets the event in its next frame.
    void Push(WindowEvent event);

    /// Moves the date and time, and not `RealTime`.
    void SkipWallClock(double seconds);

    /// `json` is one value, such as `true`, `3` or `"text"`.
    void SetRemote(const std::string& key, const std::string& json);

    /// From now on the app was opened by this notification. False when none with that identifier is scheduled.
    bool TapNotification(int id);

    DeviceAnswers answers;
    DeviceRecord record;

private:
    void Start(UtcTime now);
    void LoadRemoteValues();

    DeviceOptions options;
    std::optional<TemporaryFolder> temporaryData;
    std::optional<GlSurface> surface;
    std::map<std::string, std::string> remoteValues;
    std::optional<Platform> platform;
};

}  // namespace quelmora
