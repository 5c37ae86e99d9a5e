/*
 * Runs the supply of capsules out of the settings store. In each frame it either schedules a free
 * capsule, when none waits, or delivers the scheduled one once its time has come, and then pushes
 * the count and countdown to the widget. The pending flag tells the two phases apart and, like the
 * due time, outlasts a restart. Purchases raise the same count; opening a capsule draws two
 * prizes, pays the coins, lowers the count and fills the cards. The per-frame work begins only
 * after OnAppInit has found the economy mode Gacha.
 */
#include "collection/capsules/gacha_manager.h"

#include "collection/capsules/gacha_info_panel.h"
#include "collection/capsules/gacha_open_panel.h"
#include "collection/capsules/timetable.h"
#include "collection/gallery/slime_gallery.h"
#include "core/catalogue/create_data.h"
#include "core/economy/economics.h"
#include "core/usage/analytics.h"
#include "engine/scene/scope_exit.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "platform/support/log.h"
#include "shell/dialogs/busy_panel.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/onboarding.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "widgets/cards/album_card.h"

namespace quelmora {

namespace {

constexpr std::string_view COUNT_KEY = "gachaCount";
constexpr std::string_view FREE_GIVEN_KEY = "freeGachasGiven";
constexpr std::string_view BOUGHT_KEY = "boughtGachas";
constexpr std::string_view OPENED_KEY = "openedGachas";
constexpr std::string_view PENDING_KEY = "pendingGacha";
constexpr std::string_view LAST_PROTO_DECO_KEY = "lastProtoDecoIndex";
constexpr std::string_view NEXT_TIME_KEY = "nextGachaTime";

/// A free one and a bought one.
constexpr int MOST_WAITING = 2;

int Price() { return Economics::Instance().gachaPrice; }

bool IsPending() { return Settings().GetInt(PENDING_KEY) == 1; }

// Early versions kept no count but that of the event.
int BoughtGachas() { return Settings().GetInt(BOUGHT_KEY, GetEventCount("GachaBuy")); }

void ShowPrize(AlbumCard& card, const Prize& prize) {
    if (prize.element) {
        card.Set(*prize.element);
    } else {
        card.SetCoins(prize.coins);
    }
}

std::string TypeOf(const Prize& prize) { return prize.element ? ToString(prize.element->Type()) : "credits"; }

std::string NameOf(const Prize& prize) { return prize.element ? prize.element->name : std::to_string(prize.coins); }

}  // namespace

void GachaManager::OnCreate() { MainMenu::Instance().SetHomeGachaBadge(GachaCount()); }

void GachaManager::OnAppInit() {
    if (Economics::EconomicsMode() != Economics::Mode::Gacha) return;
    if (Device().isDeveloper)
        Log::Info("Make sure in RemoteConfig: GachaUnlockHour should be lower than GachaNotificationHour.");
    // The prize sums are worked out from the price at this moment; a price that changes later
    // doesn't alter them until this runs again.
    coinPrizes = CoinPrizeTable(Price());
    AnalyticsEvent("GachaSettings", {{"price", Price()}});
    ScheduleFreeGacha();
    ready = true;
}

int GachaManager::GachaCount() { return Settings().GetInt(COUNT_KEY); }

int GachaManager::OpenedGachas() { return Settings().GetInt(OPENED_KEY); }

bool GachaManager::IsFirstGachaBuyAvailable() {
    return Economics::Coins() >= Price() && GachaCount() <= 0 && BoughtGachas() == 0 &&
           CreateData::Instance().AnythingLeftInAlbum() && Onboarding::Instance().IsDone();
}

// A negative count is stored as 0, but one above MOST_WAITING is only reported: 3 is logged as
// exceeded and still stored as 3, so no capsule is taken away. The menu badge is set here too, so
// a change made through this method can't leave it behind.
void GachaManager::SetGachaCount(int count) {
    const int stored = std::max(count, 0);
    if (count < 0 || count > MOST_WAITING) {
        Log::Error("Gacha number {}:{}", count < 0 ? "Too Low" : "exceeded", count);
        AnalyticsEvent("Error", {{"type", "gachaCount"}, {"value", std::to_string(stored)}});
    }
    Settings().SetInt(COUNT_KEY, stored);
    MainMenu::Instance().SetHomeGachaBadge(stored);
}

void GachaManager::OnUpdate() {
    if (!ready) return;
    // With a capsule waiting and nothing pending, neither branch acts, so the next free one isn't
    // timed until the count is back at 0. A pending one is delivered even when a bought one waits,
    // which is how the count reaches 2.
    if (!IsPending()) {
        if (GachaCount() == 0) ScheduleFreeGacha();
    } else if (UtcNow() >= nextGachaTime) {
        DeliverFreeGacha();
    }

    GachaInfoPanel& widget = GachaInfoPanel::Instance();
    widget.SetGachaCount(GachaCount());
    if (GachaCount() > 0) {
        widget.HideCountdown();
    } else {
        widget.ShowCountdown(nextGachaTime - UtcNow());
    }
}

// The timer starts only when no capsule waits, so they don't pile up while the player is away.
void GachaManager::ScheduleFreeGacha() {
    const UtcTime now = UtcNow();
    // This comes before the early return because, after a restart with a capsule already pending,
    // it is what restores the due time. With no date stored, the capsule counts as due now.
    nextGachaTime = GameUtils::GetPrefsDate(NEXT_TIME_KEY, now);
    // The time test matters when the stored date lies ahead although nothing is pending, as after
    // the clock was set back: scheduling then waits until that date has passed.
    if (IsPending() || GachaCount() != 0 || now < nextGachaTime) return;

    // The very first is due when it was, which is now or earlier.
    const int given = Settings().GetInt(FREE_GIVEN_KEY);
    SetNextGachaTime(given == 0 ? nextGachaTime : FreeCapsuleTime(given, now));
    Settings().SetInt(PENDING_KEY, 1);
    Settings().SetInt(FREE_GIVEN_KEY, given + 1);
    Settings().Save();

    const LocalTime due = ToLocal(nextGachaTime);
    Log::Info("Next Gacha:{}", FormatDate(due, "%F %T"));
    AnalyticsEvent("GachaSchedule", {{"unlockTime", FormatDate(due, "%I:%M:%S")},
                                     {"intervalSeconds", fmt::format("{}", TotalSeconds(nextGachaTime - now))},
                                     {"freeGachasGiven", std::to_string(given + 1)}});
}

void GachaManager::SetNextGachaTime(UtcTime time) {
    nextGachaTime = time;
    GameUtils::SetPrefsDate(NEXT_TIME_KEY, time, DateKind::Local);
}

// The due time is left as it is. It has passed by now, so it lets the next scheduling through once
// the count is 0 again.
void GachaManager::DeliverFreeGacha() {
    SetGachaCount(GachaCount() + 1);
    Settings().SetInt(PENDING_KEY, 0);
    Settings().Save();
    AnalyticsEvent("GachaReady", {{"freeGachasGiven", std::to_string(Settings().GetInt(FREE_GIVEN_KEY))}});
}

// Only the due time moves. A capsule arrives after the five seconds if one is pending; otherwise
// they merely delay the next scheduling.
void GachaManager::DebugSkipTimer() { SetNextGachaTime(UtcNow() + std::chrono::seconds(5)); }

void GachaManager::BuyGacha() {
    SetGachaCount(GachaCount() + 1);
    // The old total is read before the GachaBuy event goes out. Without a stored total it falls
    // back on the count of that event, which could otherwise include this purchase already and
    // count it twice.
    Settings().SetInt(BOUGHT_KEY, BoughtGachas() + 1);
    Settings().Save();
    AnalyticsEvent("GachaBuy", {{"price", Price()}});
}

// The pointers lead into coinPrizes, which OnAppInit fills, so a draw needs the machine to have
// been started.
int GachaManager::RandomCoinsPrize() const {
    std::vector<const CoinPrize*> choices;
    for (const CoinPrize& prize : coinPrizes) choices.push_back(&prize);
    return WeightedRandomization::Choose(choices)->p;
}

void GachaManager::GachaOpened(AlbumCard& card1, AlbumCard& card2, std::string_view source) {
    // BuyGacha has already counted the purchase, so the first bought capsule is recognised by a
    // total of 1, not 0. The source must match as well: a capsule opened from elsewhere doesn't
    // get the first purchase's better draw.
    const CapsuleHistory history{.number = Settings().AddInt(OPENED_KEY, 1),
                                 .lastProtoDecoIndex = Settings().GetInt(LAST_PROTO_DECO_KEY),
                                 .isFirstBought = source == BOUGHT_SOURCE && BoughtGachas() == 1};
    const PrizePool pool{.unlock = [](auto kinds) { return CreateData::Instance().RandomAlbumUnlock(kinds); },
                         .coins = [this] { return RandomCoinsPrize(); },
                         .roll = Random::Value};
    const auto [first, second] = DrawPrizes(history, pool);
    // Only the first prize needs the check, since the second is drawn from colours and coins
    // alone.
    if (first.IsBaseOrDecoration()) Settings().SetInt(LAST_PROTO_DECO_KEY, history.number);

    // A prize with an element carries 0 coins, so an element and a prize of 50 add up to 50.
    const int coins = first.coins + second.coins;
    Economics::Instance().AddCredits(coins, "gachaPrize", false);
    SetGachaCount(GachaCount() - 1);
    Settings().Save();

    ShowPrize(card1, first);
    ShowPrize(card2, second);
    AnalyticsEvent("GachaOpen",
                   {{"source", std::string(source)},
                    {"card1type", TypeOf(first)},
                    {"card2type", TypeOf(second)},
                    {"card1data", NameOf(first)},
                    {"card2data", NameOf(second)},
                    {"credits", coins}},
                   coins);
}

// Running activities are finished and a slime change is given up to 10 frames before the screen
// switches. The album page then gets two frames before the chest comes up over it. The count is
// tested only at the end, so if no capsule waits by then, the player is simply left in the album.
Routine GachaManager::AnswerNotification() {
    constexpr int LONGEST_CHANGE = 10;  // frames
    isAnsweringNotification = true;
    const ScopeExit answered{[this] { isAnsweringNotification = false; }};
    BusyCover cover;
    co_await SlimeSwitcher::Instance().FinalizeAllActivities();
    co_await SlimeSwitcher::Instance().WaitForChangeSlime(LONGEST_CHANGE);
    Screens::Instance().ShowSlimeSelection();
    SlimeGallery::Instance().ChangeGroup(GalleryGroup::Album);
    co_await Frames{2};
    if (GachaCount() > 0) GachaOpenPanel::Instance().Show("notification");
    cover.Lift();
}

}  // namespace quelmora
