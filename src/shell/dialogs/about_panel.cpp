/*
 * Fills in the about panel whenever it is enabled, and opens the Instagram profile on request.
 */
#include "shell/dialogs/about_panel.h"

#include "core/usage/analytics.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "platform/launcher.h"
#include "platform/platform.h"
#include "shell/dialogs/toast.h"

namespace quelmora {

void AboutPanel::OnEnable() {
    // A link of one character or none hides the entry.
    GetObject().DeepChild("InstagramLink").SetActive(instagramLink.size() > 1);
    GetObject().DeepChild<Text>("VersionNumber").text = fmt::format("Version: {}", AppVersion());
}

void AboutPanel::OpenInstagram() {
    if (!Device().launcher->OpenProfile(instagramLink))
        Toast::Instance().ShowNotification("No app here can open links");
    // Sent even when the profile could not be opened.
    AnalyticsEvent("GotoInstagram");
}

}  // namespace quelmora
