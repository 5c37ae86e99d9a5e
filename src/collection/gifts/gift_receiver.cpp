/*
 * Takes a gift link from the offer to a stored slime and its coins. Init reads the link and shows
 * the offer; opening it starts LoadGiftCR, which builds the slime and either switches to the copy
 * already in the gallery or stores a new one. Enter moves between the steps and sets the panels to
 * match. A new gift owes a reward, held in rewardDueFor for this run and in GIFT_MARK for the
 * next, so that coins survive a panel closed early or a run cut short.
 */
#include "collection/gifts/gift_receiver.h"

#include <algorithm>
#include <optional>

#include "collection/gallery/slime_gallery.h"
#include "core/economy/award_mark.h"
#include "core/economy/coin_awards.h"
#include "core/economy/economics.h"
#include "core/record/missing_slime_element_exception.h"
#include "core/usage/analytics.h"
#include "core/util/interface.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "platform/support/log.h"
#include "shell/coins/coin_collector.h"
#include "shell/coins/info_panel.h"
#include "shell/dialogs/modal_dialogs.h"
#include "shell/dialogs/toast.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slimer.h"
#include "widgets/jars/canister_holder.h"

namespace quelmora {

namespace {

constexpr std::string_view UPDATE_MESSAGE = "This gift requires a newer app version. Click below to update";

Routine WaitForSlimeChange() {
    constexpr int LONGEST_CHANGE = 10;  // frames
    return SlimeSwitcher::Instance().WaitForChangeSlime(LONGEST_CHANGE);
}

// A gift pays once, also when it has been deleted and its link is opened again.
std::string PaidKey(std::string_view uuid) { return fmt::format("GiftPaid.{}", uuid); }

/// The identifier of a new gift that is being stored, or has been, and whose coins have not landed yet. It is stored
/// before the gift's files: a run that ends after them leaves the mark, and the next start pays.
constexpr AwardMark<std::string> GIFT_MARK{"GiftPending"};

// Sets the key that KeepNewGift looks up before it marks a gift or owes a reward for it. The key
// doesn't depend on the slime still being in the gallery.
void AwardCoins(const std::string& uuid) {
    Settings().SetInt(PaidKey(uuid), 1);
    Economics::Instance().GiftReceiveCreditAward(GIFT_MARK.Landing(uuid));
}

/// A received gift, stored as a user slime that wasn't made here.
bool IsStoredGift(const std::string& uuid) {
    return std::ranges::any_of(SlimeGallery::Instance().Entries(), [&](const SlimeUIElement& entry) {
        return entry.uuid == uuid && entry.isUser && !entry.isLocal;
    });
}

void ShowCoinBar() { InfoPanel::Instance().InfoPanelShow(true, false, false, true); }

// The prefix "BoxImage" colours the parts named BoxImageTop and BoxImageBottom, however many of
// each the panel holds.
void Paint(Object& panel, const std::string& prefix, Color color) {
    for (const char* half : {"Top", "Bottom"}) {
        for (Object* part : panel.FindDeepChildren(prefix + half)) part->Get<Image>().color = color;
    }
}

}  // namespace

void GiftReceiver::OnCreate() {
    mainPanel = GameUtils::FindInCanvas("GiftRecievePanel");
    mainPanel->SetActive(false);
}

void GiftReceiver::OnStart() {
    SlimeSwitcher::Instance().RegisterActivityFinalization([this] { return OnFinalize(); });
}

void GiftReceiver::Enter(Step next) {
    step = next;
    mainPanel->DeepChild("DialogPanel").SetActive(step == Step::Offered);
    mainPanel->DeepChild("LoadingPanel").SetActive(step == Step::Loading);
    mainPanel->DeepChild("OpenBoxPanel").SetActive(step == Step::Opened);
    mainPanel->SetActive(IsActive());
    // A gift closed before its lid comes off is paid here, without flying coins. Opened must not
    // pay: KeepNewGift sets the reward just before that step, and OnOpenCan would then find
    // nothing owed and show no coins.
    if (step == Step::Inactive || step == Step::Offered) PayReward();  // the last gift was left before it paid
}

void GiftReceiver::Init(std::string_view url) {
    // Unwrap reads the gift again after waiting several frames, so a second link must not replace
    // it in the meantime.
    if (IsLoading()) return;
    ModalDialogs::Instance().CloseAllDialogs();
    ShowCoinBar();
    GiftLinkReading reading = ReadGiftLink(url, AppVersion());
    // Returns before the gift is replaced, so an offer that is already on screen keeps its own
    // label and payload.
    if (reading.verdict == GiftLinkReading::Verdict::NeedsUpdate)
        return ModalDialogs::Instance().ShowUpdateDialog(UPDATE_MESSAGE);

    // Stored even when the link is damaged, because Refuse names the gift by whatever label was
    // read.
    gift = std::move(reading.gift);
    if (reading.verdict == GiftLinkReading::Verdict::Damaged) return Refuse(reading.error);
    Offer();
}

void GiftReceiver::Offer() {
    Paint(*mainPanel, "BoxImage", gift.boxColor);
    Paint(*mainPanel, "RibbonImage", gift.ribbonColor);
    Text& label = mainPanel->DeepChild<Text>("GiftLabel");
    label.text = gift.label;
    label.GetObject().SetActive(!gift.label.empty());
    mainPanel->MakeLastChild();  // over whatever the player was doing
    Enter(Step::Offered);
}

// The offer may have covered an activity, which must not run on behind the screen that comes back.
Routine GiftReceiver::CancelCR() {
    OnFinalize();
    co_await SlimeSwitcher::Instance().FinalizeAllActivities();
    co_await WaitForSlimeChange();
    // Another link may have been offered during the waits; its panel then stays, and the screen is
    // left alone.
    if (!IsActive()) Screens::Instance().RevertToPreviousState();
}

void GiftReceiver::OnOpenGiftClick() {
    if (step == Step::Offered) StartRoutine(LoadGiftCR());
}

Routine GiftReceiver::LoadGiftCR() {
    Enter(Step::Loading);
    try {
        co_await Unwrap();
        co_return;
    } catch (const MissingSlimeElementException& error) {
        Log::Warning("Missing elements while creating gift slime: {}", error.what());
    } catch (const std::exception& error) {
        Refuse(error.what());
        co_return;
    }
    // Awaited down here because C++ allows no co_await inside a catch handler. Success and the
    // other errors have returned by now, so only missing elements lead to this line.
    co_await AskForUpdate();
}

// Failures are thrown, and LoadGiftCR decides between a refusal and a request to update.
// FinalizeAllActivities can't close this panel, since OnFinalize declines while the step is
// Loading.
Routine GiftReceiver::Unwrap() {
    co_await SlimeSwitcher::Instance().FinalizeAllActivities();
    Screens::Instance().DisableMainUI();
    co_await Frames{2};
    co_await WaitForSlimeChange();

    Slimer& slimer = Slimer::Instance();
    if (gift.payload.empty()) throw std::runtime_error("Missing field: d");
    slimer.CreateSlimeFromBase64Compressed(gift.payload);
    slimer.displayLabel = gift.label;
    // The identifier is what the gallery lookup, the mark and the paid key all go by, so a slime
    // without one can't be kept.
    if (slimer.slimeUUID.empty()) throw std::runtime_error("Missing slime UUID");

    if (SlimeGallery::Instance().SlimeUuidExists(slimer.slimeUUID)) {
        SwitchToKnownGift();
    } else {
        co_await KeepNewGift();
    }
}

// The gift is already stored, so this path makes no mark and owes no coins.
void GiftReceiver::SwitchToKnownGift() {
    const SlimeUIElement known = SlimeGallery::Instance().GetSlimeUIFromUuid(Slimer::Instance().slimeUUID);
    Enter(Step::Inactive);
    SlimeSwitcher::Instance().OnChangeSlime(known, "gift");
    Announce("Opening Gift");
    AnalyticsEvent("GiftRecieveAgain");
}

Routine GiftReceiver::KeepNewGift() {
    co_await NextFrame{};

    // The slime's icon is a picture of it in play.
    Slimer& slimer = Slimer::Instance();
    slimer.EnableSlimeGraphics();
    SceneObject("Bowl").SetActive(false);
    Screens::Instance().InitPlayMode();
    const std::string uuid = slimer.slimeUUID;
    const bool isPaid = Settings().HasKey(PaidKey(uuid));
    // Without a mark nothing is stored. SettleInterruptedGift has only the mark to go by, so a
    // gift stored without one would lose its coins if the run ended before they were paid.
    if (!isPaid && !GIFT_MARK.Mark(uuid))
        throw std::runtime_error("Unable to save the gift: the settings can't be written");
    if (!slimer.InitSlimeAndSave(false, false, false)) {
        // A paid gift made no mark above, so there is none to take back.
        if (!isPaid) GIFT_MARK.Withdraw();
        throw std::runtime_error("Unable to save the gift");
    }
    // Owed only once the slime is stored. From here the first of opening the lid, leaving the
    // panel, pausing or quitting pays it.
    if (!isPaid) rewardDueFor = uuid;

    SlimeSwitcher::Instance().OnChangeSlime(slimer.slimeName, "gift");
    mainPanel->DeepChild<CanisterHolder>("CanisterHolder").Set(slimer);
    co_await WaitForSlimeChange();
    co_await NextFrame{};

    Enter(Step::Opened);
    AnalyticsEvent("GiftRecieve");
    ShowCoinBar();
}

// A change of slime closes every dialog as it ends, so this one comes after it.
Routine GiftReceiver::AskForUpdate() {
    SlimeSwitcher::Instance().ChangeToSavedSlime();
    co_await WaitForSlimeChange();
    co_await NextFrame{};
    // The step stays Loading through the waits above, so Init turns away links that arrive before
    // the saved slime is back.
    Enter(Step::Inactive);
    ModalDialogs::Instance().ShowUpdateDialog(UPDATE_MESSAGE);
}

void GiftReceiver::Refuse(const std::string& error) {
    Log::Warning("Error opening gift: {}", error);
    Enter(Step::Inactive);
    SlimeSwitcher::Instance().ChangeToSavedSlime();
    Announce("Unable to open gift");
    AnalyticsEvent("GiftRecieveError", {{"error", error}});
}

void GiftReceiver::Announce(const std::string& message) const {
    // A gift labelled Mint gives "Opening Gift", a colon, and Mint on the next line; without a
    // label the message stands alone.
    Toast::Instance().ShowNotification(gift.label.empty() ? message : message + ":\n" + gift.label);
}

void GiftReceiver::OnOpenCan() {
    // Coins fly only if this call paid. A gift that was paid earlier, deleted and received again
    // opens without them.
    if (PayReward())
        CoinCollector::Instance().Fly(mainPanel->DeepChild("Gift"), Economics::Instance().creditsGiftReceive);
}

bool GiftReceiver::PayReward() {
    if (rewardDueFor.empty()) return false;
    // The exchange empties rewardDueFor as it hands over the identifier, so a later call finds
    // nothing and can't pay twice.
    AwardCoins(std::exchange(rewardDueFor, {}));
    return true;
}

void GiftReceiver::SettleInterruptedGift() {
    const std::optional<std::string> uuid = GIFT_MARK.Marked();
    if (!uuid) return;
    // A mark without a stored slime means that the save didn't complete or the slime is gone, so
    // the mark is dropped unpaid.
    if (!IsStoredGift(*uuid)) return GIFT_MARK.Withdraw();
    Log::Info("Paying for a gift that the last run stored: {}", *uuid);
    AwardCoins(*uuid);
    Settings().Save();
}

void GiftReceiver::PayAtOnce() {
    // Comes first, so that the award it starts is already there when PayAll settles the
    // outstanding ones.
    PayReward();
    CoinAwards::Instance().PayAll();
}

void GiftReceiver::OnClose() {
    OnFinalize();
    SlimeSwitcher::Instance().OnChangeSlime(Slimer::Instance().slimeName, "gift-close");
}

bool GiftReceiver::OnFinalize() {
    if (!IsActive() || IsLoading()) return false;  // loading changes the slime itself
    Enter(Step::Inactive);
    return true;
}

}  // namespace quelmora
