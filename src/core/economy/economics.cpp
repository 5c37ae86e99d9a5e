/*
 * Keeps two balances in the settings store: the coins, read afresh on each query, and the older
 * credits, mirrored in a member. Play pays coins directly through `AddCredits`, by time spent
 * moving the slime and by finger lifts, while quest, guess, creation and gift awards go through
 * `CoinAwards` and land later. `OnCreate` settles the mode before `OnStart` uses it to decide
 * whether the catalogue's costs are dropped.
 */
#include "core/economy/economics.h"

#include "core/catalogue/create_data.h"
#include "core/economy/coin_awards.h"
#include "core/usage/analytics.h"
#include "engine/scene/game_clock.h"
#include "platform/device_info.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace quelmora {

namespace {

constexpr std::string_view CREDITS_KEY = "credits";
constexpr std::string_view TOTAL_COST_KEY = "totalCost";
constexpr int INITIAL_CREDITS = 400;
constexpr int UPGRADE_CREDITS = 500;

constexpr int QUEST_AWARD = 500;
constexpr int GUESS_AWARD = 400;
constexpr int CREATE_AWARD = 200;

constexpr float PAYING_VELOCITY = 2.5f;
constexpr float SECONDS_BETWEEN_PAID_LIFTS = 2;

}  // namespace

Economics::Economics(Mode mode)
    : Singleton(SecondInstance::IsRefused, "Duplicate Economics Instances found"), economicsMode(mode) {}

void Economics::OnCreate() {
    credits = Settings().GetInt(CREDITS_KEY, INITIAL_CREDITS);
    // Written back so that a first run stores the initial amount too.
    Settings().SetInt(CREDITS_KEY, credits);
    // Raises Inactive to Legacy and leaves the higher modes as they are.
    economicsMode = std::max(economicsMode, Mode::Legacy);
}

void Economics::OnStart() {
    CreateData& catalogue = CreateData::Instance();
    // Has to come before the sum below, which would otherwise count the authored costs.
    if (economicsMode <= Mode::Legacy) catalogue.ZeroAllCosts();

    const int totalCost = catalogue.GetTotalCost() + totalGalleryCost();
    // An unchanged total needs no write and no commit.
    if (totalCost == Settings().GetInt(TOTAL_COST_KEY)) return;
    Settings().SetInt(TOTAL_COST_KEY, totalCost);
    Settings().Save();
}

std::string Economics::FormatCredit(int amount) {
    return FormatCredit(amount, Device().info->Facts().thousandsSeparator);
}

std::string Economics::FormatCredit(int amount, std::string_view separator) {
    std::string text = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    // Works from the right, so that an insertion doesn't shift the places still to come: 1234567
    // is split at 4, then at 1, into "1,234,567". The sign is not a digit, so -123456 stops after
    // one split, as "-123,456" and not "-,123,456".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, separator);
    return text;
}

int Economics::Coins() { return Settings().GetInt(COINS_KEY); }

bool Economics::TrySpend(int price) {
    if (Coins() < price) return false;
    Settings().AddInt(COINS_KEY, -price);
    return true;
}

void Economics::SpendCredits(int price) {
    credits -= price;
    Settings().SetInt(CREDITS_KEY, credits);
}

void Economics::RewardCredits() {
    // Sets the balance and doesn't add to it, whatever was left before.
    credits = UPGRADE_CREDITS;
    Settings().SetInt(CREDITS_KEY, credits);
}

void Economics::AddCredits(int count, std::string_view type, bool showAnimation) {
    // A zero sends no event and doesn't stir the counter.
    if (count == 0) return;
    AnalyticsEvent("Credits",
                   {{"isCredit", count > 0}, {"amount", count}, {"total", credits}, {"type", std::string(type)}},
                   count);
    Settings().AddInt(COINS_KEY, count);
    if (showAnimation) creditsPopped.Emit();
}

void Economics::CalculateCredits(float totalSlimeVelocity, bool isFingerOnSlime) {
    if (!isPlayAddingCredit()) return;

    const bool isMoving = isFingerOnSlime || totalSlimeVelocity > PAYING_VELOCITY;
    if (isMoving) {
        slimeMoveTime += DeltaTime();
        subCredit += DeltaTime();
        // Time beyond a full period is carried over: at 5 seconds a period, 5.02 pays once and
        // leaves 0.02. A long frame can pay several periods.
        for (; subCredit > creditsMovementSeconds; subCredit -= creditsMovementSeconds)
            AddCredits(creditsMovement, "move");
    }
    // Sent for a resting slime too, so that listeners learn that earning has paused.
    earning.Emit(isMoving);
}

void Economics::OnPlayFingerUp() {
    // A lift that comes too early pays nothing and doesn't restart the wait, since the time is
    // stored only after a payment.
    if (!isPlayAddingCredit() || GameTime() - lastFingerUpCreditTime <= SECONDS_BETWEEN_PAID_LIFTS) return;
    AddCredits(creditsFingerUp, "move-up");
    lastFingerUpCreditTime = GameTime();
}

void Economics::QuestCreditAward(std::function<void()> settle) {
    CoinAwards::Instance().AddCall(QUEST_AWARD, std::move(settle));
}

void Economics::GuessCreditAward() { CoinAwards::Instance().AddCall(GUESS_AWARD); }

void Economics::CreateCreditAward() { CoinAwards::Instance().AddCall(CREATE_AWARD); }

void Economics::GiftReceiveCreditAward(std::function<void()> settle) const {
    CoinAwards::Instance().AddCall(creditsGiftReceive, std::move(settle));
}

}  // namespace quelmora
