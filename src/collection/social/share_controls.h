#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/analytics_service.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Hands the share image to the share service, and counts what came of it.
class ShareControls : public Component, public Singleton<ShareControls> {
public:
    /// `imageFname` is a file of the persistent folder, or empty. Without `fbMsgrMessage` a messenger gets `message`.
    void InitShare(std::string_view imageFname, std::string analyticsEventName, std::string message,
                   std::string fbMsgrMessage = {});
    const std::string& GetShareImagePath() const { return shareImagePath; }

    static void OnShareCanister();
    void OnShareRecording(std::string shareType);
    /// `message` is where the share went, or begins with "Cancel:".
    void RecordShareHandler(const std::string& message);
    static void OnShareClose();

    /// The slime's name and both share counts, as every event about sharing carries them.
    static EventData ShareEventData();

private:
    std::string shareImagePath;
    std::string shareAnalyticsName;
    std::string shareMessage;
    std::string shareFbMsgrMessage;  ///< for a messenger; no share control of the game is one
    std::string lastShareButtonClicked;
};

}  // namespace quelmora
