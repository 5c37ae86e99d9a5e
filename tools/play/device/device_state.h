#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/analytics_service.h"
#include "platform/device_info.h"
#include "platform/network.h"
#include "platform/notifications.h"
#include "platform/share_sheet.h"
#include "platform/support/bytes.h"
#include "platform/window.h"

namespace quelmora {

/// Goes off at one of the coming writes, removals and folder creations.
struct FileFault {
    enum class Effect { Fail, KillProcess };
    int countdown = 1;  ///< 1 is the next operation
    Effect effect = Effect::Fail;
};

/// How the scripted device answers. Any of it may be changed while the game runs.
struct DeviceAnswers {
    bool grantsPermissions = true;          ///< the answer to a request, and the photo gallery's
    std::set<std::string> heldPermissions;  ///< a request that is granted adds to these
    std::string pickedPath;                 ///< empty: the player cancels
    bool canPickSeveralKinds = true;
    bool savesPhotos = true;
    ShareResult shareResult{ShareResult::Outcome::Shared, "messages"};
    bool supportsWallpaper = true;
    bool setsWallpaper = true;
    bool hasAppsForLinks = true;
    bool isReachable = true;
    HttpReply httpReply{.error = "Could not resolve host"};
    bool notificationsEnabled = true;
    std::optional<NotificationData> tappedNotification;
    std::optional<SafeArea> safeArea;  ///< empty: the whole screen
    DeviceFacts facts{"Scripted device", "Scripted", "Offscreen", "OpenGLES3", "Tier2", 35};
    glm::vec2 dpi{200, 200};
    glm::vec3 acceleration{};
    std::optional<FileFault> fileFault;
    /// Counts the writes to the settings database; one that fails leaves the database failing until a restart.
    std::optional<FileFault> settingsFault;
    bool protectsPackagedFolder = false;  ///< what the developer tools write there is dropped
};

struct SentEvent {
    std::string name;
    EventData data;
};

struct SavedPhoto {
    std::string album;
    std::string fileName;
    Bytes picture;
};

/// What the game has asked of the scripted device, over all its runs.
struct DeviceRecord {
    std::vector<SentEvent> events;
    std::vector<ShareRequest> shares;
    std::vector<SavedPhoto> photos;
    std::vector<Bytes> wallpapers;
    std::vector<std::string> openedProfiles;
    std::vector<std::string> playedVideos;
    std::vector<std::string> fetchedUrls;
    std::vector<std::string> requestedPermissions;
    std::map<std::string, std::string> channels;  ///< visible names by identifier
    std::map<int, Notification> scheduled;        ///< posted and not cancelled
    int fileOperations = 0;                       ///< those that a `FileFault` counts
    bool isTextInputOn = false;
};

}  // namespace quelmora
