/*
 * Passes a prepared picture and text to the device's share service and turns the outcome into
 * counts and events. InitShare has to come first, since it stores the path, the text and the event
 * name that the later steps read. OnShareRecording starts the share, and its result comes back
 * through a callback as one string, which RecordShareHandler either drops as cancelled or counts.
 * One stored count covers every finished share, the other only those that left the device.
 */
#include "collection/social/share_controls.h"

#include <algorithm>
#include <cctype>

#include "collection/social/share_image.h"
#include "core/usage/analytics.h"
#include "core/util/interface.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "platform/share_sheet.h"
#include "platform/support/log.h"
#include "shell/dialogs/toast.h"
#include "shell/screens/screens.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

constexpr std::string_view SHARE_COUNT_KEY = "ShareCount";
constexpr std::string_view SHARE_EX_COUNT_KEY = "ShareExCount";

// Compares in lower case on its own copy, so "SaveToCameraRoll" counts as a save too. The unsigned
// char matters, because tolower is undefined for most negative values.
bool StaysOnDevice(std::string target) {
    std::ranges::transform(target, target.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return target.ends_with("savetocameraroll") || target.ends_with("savetodevice");
}

}  // namespace

void ShareControls::InitShare(std::string_view imageFname, std::string analyticsEventName, std::string message,
                              std::string fbMsgrMessage) {
    shareImagePath = imageFname.empty() ? "" : Device().files->PersistentFolder() + std::string(imageFname);
    shareAnalyticsName = std::move(analyticsEventName);
    // Comes before the next line, which moves message away and would leave nothing to copy.
    shareFbMsgrMessage = fbMsgrMessage.empty() ? message : std::move(fbMsgrMessage);
    shareMessage = std::move(message);
}

EventData ShareControls::ShareEventData() {
    return {{"slime", Slimer::Instance().slimeName},
            {"shareCount", Settings().GetInt(SHARE_COUNT_KEY)},
            {"shareExCount", Settings().GetInt(SHARE_EX_COUNT_KEY)}};
}

void ShareControls::OnShareCanister() {
    for (const char* panel : {"SharePanel", "ShareCanisterPanel"}) GameUtils::FindInCanvas(panel).SetActive(true);
    ShareImage::Instance().Refresh();
    AnalyticsEvent("ShareCanisterInit", ShareEventData());
}

void ShareControls::OnShareRecording(std::string shareType) {
    lastShareButtonClicked = std::move(shareType);
    if (Device().isDeveloper) {
        Log::Info("Sending a debug share message...");
        return RecordShareHandler("EditorDebug");
    }
    // The file may still show another slime.
    if (!ShareImage::Instance().IsReady()) return Toast::Instance().ShowNotification("Unable to share the picture");

    const ShareRequest request{shareImagePath, "image/png", "My Quelmora slime", shareMessage};
    // The answer may come when this component is gone; the handle then tests false and the result
    // is dropped.
    Device().share->Share(request, [self = Handle(*this)](const ShareResult& result) {
        if (!self) return;
        if (!result.notice.empty()) Toast::Instance().ShowNotification(result.notice);
        self->RecordShareHandler(result.outcome == ShareResult::Outcome::Shared ? result.app : "Cancel:" + result.app);
    });
}

void ShareControls::RecordShareHandler(const std::string& message) {
    Log::Info("Record share finished: {}", message);
    if (message.starts_with("Cancel:")) return;

    const bool isSave = StaysOnDevice(message);
    Settings().AddInt(SHARE_COUNT_KEY, 1);
    if (!isSave) Settings().AddInt(SHARE_EX_COUNT_KEY, 1);

    // Read after the counts went up, so the events include this share: from counts of 4 and 2, a
    // save reports 5 and 2, another target 5 and 3.
    EventData data = ShareEventData();
    data.emplace_back("ShareButtonType", lastShareButtonClicked);
    data.emplace_back("shareTarget", message);
    AnalyticsEvent(shareAnalyticsName, data);
    if (!isSave) AnalyticsEvent(shareAnalyticsName + "Ex", data);
}

void ShareControls::OnShareClose() { Screens::Instance().InitPlayMode(); }

}  // namespace quelmora
