/*
 * Assembles a Platform out of scripted parts and real storage, and rebuilds it on Restart. Start
 * does the work for both the constructor and Restart. What has to outlast a run, such as
 * `answers`, `record`, the remote values and the GL surface, lives in the device itself, and the
 * platform's parts refer to it or are filled from it.
 */
#include "play/device/scripted_device.h"

#include <nlohmann/json.hpp>

#include "platform/common/house_adverts.h"
#include "platform/common/json_remote_config.h"
#include "platform/common/seeded_random.h"
#include "platform/desktop/storage/sqlite_settings.h"
#include "play/device/faulty_files.h"
#include "play/device/faulty_settings.h"
#include "play/device/scripted_services.h"
#include "play/device/scripted_window.h"
#include "play/device/virtual_clock.h"

namespace quelmora {

ScriptedDevice::ScriptedDevice(DeviceOptions chosen) : options(std::move(chosen)) {
    if (options.dataFolder.empty()) options.dataFolder = temporaryData.emplace().Path();
    if (options.packagedFolder.empty()) options.packagedFolder = DiskFiles::DefaultPackagedFolder();
    if (options.hasGraphics) surface.emplace(GlSurface::Kind::Offscreen, options.screenSize);
    Start(FIRST_START);
}

ScriptedDevice::~ScriptedDevice() {
    platform.reset();  // the settings may write as they close
    // The disk hook points at `answers`, which is about to be destroyed.
    UseFaultySettingsDisk(nullptr);
}

void ScriptedDevice::Restart() {
    options.seed = platform->random->Next();  // or the new run would repeat the identifiers of the last
    // The time is passed by value, so it is read before Start destroys the old clock.
    Start(platform->clock->UtcNow());
}

void ScriptedDevice::Start(UtcTime now) {
    platform.emplace();
    platform->config = options.config;
    platform->isDeveloper = options.isDeveloper;
    platform->clock = std::make_unique<VirtualClock>(now);
    platform->random = std::make_unique<SeededRandom>(options.seed);
    platform->files = std::make_unique<FaultyFiles>(options.dataFolder, options.packagedFolder, answers, record);
    // A settings fault that has struck stays at zero or below and keeps failing writes. It is
    // cleared only here, after the old settings have closed and before the new ones open.
    if (answers.settingsFault && answers.settingsFault->countdown <= 0) answers.settingsFault.reset();
    UseFaultySettingsDisk(&answers);
    platform->settings = std::make_unique<SqliteSettings>(options.dataFolder, *platform->clock);
    platform->window = std::make_unique<ScriptedWindow>(options.screenSize, answers, record);
    platform->remote = std::make_unique<JsonRemoteConfig>();
    platform->adverts = std::make_unique<HouseAdverts>(*platform->clock, options.config.showInterstitials);
    AddScriptedServices(*platform, answers, record);
    LoadRemoteValues();
}

// The cast holds because Start puts a ScriptedWindow there on every run.
void ScriptedDevice::Push(WindowEvent event) { static_cast<ScriptedWindow&>(*platform->window).Push(std::move(event)); }

void ScriptedDevice::SkipWallClock(double seconds) {
    static_cast<VirtualClock&>(*platform->clock).SkipWallClock(seconds);
}

void ScriptedDevice::SetRemote(const std::string& key, const std::string& json) {
    remoteValues[key] = json;
    LoadRemoteValues();
}

// Each start creates a new JsonRemoteConfig, so the whole document is built again from the stored
// values, here and after each change.
void ScriptedDevice::LoadRemoteValues() {
    auto document = nlohmann::json::object();
    for (const auto& [key, json] : remoteValues) document[key] = nlohmann::json::parse(json);
    static_cast<JsonRemoteConfig&>(*platform->remote).Load(document.dump());
}

bool ScriptedDevice::TapNotification(int id) {
    // Taking the notification out of the schedule means that a second tap on the same id returns
    // false. A failed tap leaves the earlier `tappedNotification` in place.
    const auto tapped = record.scheduled.extract(id);
    if (tapped) answers.tappedNotification = tapped.mapped().data;
    return !tapped.empty();
}

}  // namespace quelmora
