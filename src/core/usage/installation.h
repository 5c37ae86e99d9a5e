#pragma once

#include <string_view>

#include "core/util/version.h"
#include "engine/scene/component.h"
#include "platform/clock.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// When the game was first run here, and in which versions.
class Installation : public Component, public Singleton<Installation> {
public:
    static constexpr std::string_view FIRST_RUN_TIME_KEY = "FirstRunTime";
    static constexpr std::string_view FIRST_VER_KEY = "FirstAppVersion";
    static constexpr std::string_view CURRENT_VER_KEY = "CurAppVersion";

    static Version CurrentVersion();

    /// A text that is missing or no version reads as the running version.
    static Version StoredVersion(std::string_view key);
    static bool IsFirstVersionBefore(const Version& version);

    bool IsFirstRun() const { return isFirstRun; }
    Ticks TimeSinceFirstRun() const;

    UtcTime firstRunTime;

    /// Whether this installation is in the experiment that locks base slimes for days.
    bool isLongLock = false;

private:
    void OnCreate() override;

    bool isFirstRun = false;
};

}  // namespace quelmora
