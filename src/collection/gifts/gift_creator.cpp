/*
 * Leads the player through wrapping a slime: a box colour, a ribbon colour, then a link that goes
 * to the share sheet. Init resets the state and opens the panel, each picked colour unlocks its
 * Next button, and the second Next builds the link and sends it. The closing panel waits for both
 * the answer to the share and OnBoxShut, in whichever order they come. OnFinalize ends the gift
 * and raises the request counter, which marks a late answer as stale.
 */
#include "collection/gifts/gift_creator.h"

#include <stdexcept>

#include "core/storage/gift_payload.h"
#include "core/storage/slime_storage.h"
#include "core/usage/analytics.h"
#include "core/util/encoding.h"
#include "core/util/interface.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "platform/network.h"
#include "platform/platform.h"
#include "platform/share_sheet.h"
#include "platform/support/log.h"
#include "shell/dialogs/toast.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slimer.h"
#include "widgets/jars/canister_holder.h"

namespace quelmora {

void GiftCreator::OnCreate() {
    mainPanel = GameUtils::FindInCanvas("GiftCreatePanel");
    mainPanel->SetActive(false);
}

void GiftCreator::OnStart() {
    SlimeSwitcher::Instance().RegisterActivityFinalization([this] { return OnFinalize(); });
}

bool GiftCreator::IsGiftAvailable() {
    const SlimeUIElement& entry = Slimer::Instance().uiElement;
    return entry.isLocal && entry.isUser;
}

void GiftCreator::Init() {
    const Slimer& slimer = Slimer::Instance();
    // Calling this for an unsuitable slime is an error and throws, while a missing connection only
    // shows a message. Both are settled before any state changes.
    if (!IsGiftAvailable()) {
        throw std::invalid_argument(fmt::format("Slime is not gift compatible. isLocal={}, isUser={}",
                                                FlagText(slimer.uiElement.isLocal), FlagText(slimer.uiElement.isUser)));
    }
    if (!Device().network->IsReachable())
        return Toast::Instance().ShowNotification("No internet connection. Please connect.");

    isActive = true;
    // Flags left from an earlier gift would let ShowWrapped open the share panel too soon.
    isBoxShut = false;
    isSent = false;
    Screens::Instance().DisableMainUI();
    mainPanel->SetActive(true);
    ShowBusy(false);
    mainPanel->DeepChild<CanisterHolder>("CanisterHolder").Set(slimer).Play(Canister::AnimType::Fall);

    Show("BoxColorPanel", true);
    Show("RibbonColorPanel", false);
    Show("GiftSharePanel", false);
    // The defaults below only tint the preview; `boxColor` and `ribbonColor` are set by a pick
    // alone. Next stays off until then, or the link could carry colours that nobody chose for this
    // gift.
    for (const char* next : {"BoxColorNextButton", "RibbonColorNextButton"})
        mainPanel->DeepChild<Button>(next).interactable = false;
    Paint("BoxImage", defaultBoxColor);
    Paint("RibbonImage", defaultRibbonColor);
    AnalyticsEvent("GiftCreateInit");
}

void GiftCreator::ShowBusy(bool isBusy) {
    Show("GiftCreateBusyPanel", isBusy);
    Show("CloseGiftCreateBtn", !isBusy);
}

void GiftCreator::Paint(const std::string& prefix, Color color) {
    for (const char* half : {"Top", "Bottom"}) mainPanel->DeepChild<Image>(prefix + half).color = color;
}

void GiftCreator::OnChangeBoxColor(const Image& image) { boxColor = Pick(image, "BoxImage", "BoxColorNextButton"); }

void GiftCreator::OnChangeRibbonColor(const Image& image) {
    ribbonColor = Pick(image, "RibbonImage", "RibbonColorNextButton");
}

// Returns the final colour at once while the preview is still fading, so the link doesn't depend
// on the animation. Alpha is forced to 1 to keep a translucent swatch from giving a translucent
// box.
Color GiftCreator::Pick(const Image& swatch, std::string prefix, std::string_view nextButton) {
    Color color = swatch.color;
    color.a = 1;
    StartRoutine(ChangeColorCR(color, std::move(prefix)));
    mainPanel->DeepChild<Button>(nextButton).interactable = true;
    return color;
}

// The prefix is taken by value because the routine goes on after Pick has returned.
Routine GiftCreator::ChangeColorCR(Color color, std::string prefix) {
    constexpr float DURATION = 0.35f;
    const Color start = mainPanel->DeepChild<Image>(prefix + "Top").color;
    if (start == color) co_return;
    for (const float began = GameTime(); GameTime() - began < DURATION;) {
        // After 0.07 of the 0.35 seconds the colour has gone a fifth of the way.
        Paint(prefix, Lerp(start, color, (GameTime() - began) / DURATION));
        co_await NextFrame{};
    }
}

void GiftCreator::OnChangeBoxColorNext() {
    Show("BoxColorPanel", false);
    Show("RibbonColorPanel", true);
}

void GiftCreator::OnChangeRibbonColorNext() {
    Show("RibbonColorPanel", false);
    try {
        // The link is built before the wrapping starts, so a missing slime file closes the panel
        // with a message and neither the animation nor the share begins.
        CreateGiftDynamicLink();
    } catch (const FileNotFoundException& error) {
        Log::Warning("Error wrapping gift: {}", error.what());
        OnFinalize();
        return Toast::Instance().ShowNotification("Unable to wrap gift");
    }
    mainPanel->DeepChild<Animator>("Gift").SetTrigger("Wrap");
    SendGift();
}

std::string GiftCreator::CreateLongGiftLink(LinkForm form) const {
    const Slimer& slimer = Slimer::Instance();
    const Gift gift{slimer.displayLabel, boxColor, ribbonColor,
                    SlimeStorage::GetBase64CompressedSlimeData(slimer.slimeName)};
    return WriteGiftLink(Device().config.giftPageUrl, gift, form);
}

void GiftCreator::CreateGiftDynamicLink() {
    // Only the plain form is kept for sharing; the embedded one goes to the log.
    link = CreateLongGiftLink(LinkForm::Plain);
    Log::Info("Gift label: {}", GameUtils::EscapeDataString(Slimer::Instance().displayLabel));
    Log::Info("Gift link: {}", link);
    Log::Info("Embedded gift link: {}", CreateLongGiftLink(LinkForm::Embedded));
}

void GiftCreator::SendGift() {
    ShowBusy(true);
    const ShareRequest request{.mimeType = "text/plain", .subject = "A slime gift for you!", .text = link};
    // The handle tells whether this object still exists, and the number whether the answer belongs
    // to the latest request. If request 3 is open when OnFinalize raises the counter to 4, the
    // answer to 3 is dropped.
    Device().share->Share(request, [self = Handle(*this), sent = ++shareRequest](const ShareResult& result) {
        if (!self) return;
        if (self->shareRequest != sent)
            return Log::Error("Aborting GetShortLinkAsync since creator is no longer active");
        self->OnSent(result);
    });
}

void GiftCreator::OnSent(const ShareResult& result) {
    ShowBusy(false);
    if (!result.notice.empty()) Toast::Instance().ShowNotification(result.notice);

    // The exchange returns the former value, so the event is recorded once per gift, while a
    // notice is shown for each answer.
    if (std::exchange(isSent, true)) return;  // the same gift was sent once more
    AnalyticsEvent("GiftCreateReady");
    ShowWrapped();
}

void GiftCreator::OnBoxShut() {
    isBoxShut = true;
    ShowWrapped();
}

// "All wrapped up!" would be a fib while the lid is still in the air.
void GiftCreator::ShowWrapped() {
    // OnSent and OnBoxShut both end here, and the later of the two finds both flags set.
    // `isActive` keeps the panel shut if the box closes after the gift was abandoned.
    if (isActive && isSent && isBoxShut) Show("GiftSharePanel", true);
}

bool GiftCreator::OnFinalize() {
    // The result tells whether a gift was open; a second call finds the flag cleared and changes
    // nothing.
    if (!std::exchange(isActive, false)) return false;
    link.clear();
    ++shareRequest;
    mainPanel->SetActive(false);
    Screens::Instance().RevertToPreviousState();
    return true;
}

}  // namespace quelmora
