#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "platform/support/signal.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The player's coins, and the mode that decides which locks and prices apply.
class Economics : public Component, public Singleton<Economics> {
public:
    enum class Mode { Inactive = 0, Legacy = 10, Gacha = 15, Active = 20 };

    static constexpr std::string_view COINS_KEY = "Coinss";

    explicit Economics(Mode mode = Mode::Gacha);

    static Mode EconomicsMode() { return Exists() ? Instance().economicsMode : Mode::Gacha; }
    static bool IsCurrencyActive() { return EconomicsMode() != Mode::Inactive; }

    /// With digits grouped as the user's locale groups them: "12,500", "12.500" or "12 500".
    static std::string FormatCredit(int amount);
    static std::string FormatCredit(int amount, std::string_view separator);

    /// The balance that the player sees and spends.
    static int Coins();

    /// Takes the price from the coins when they cover it.
    static bool TrySpend(int price);

    /// The balance of early versions, which is still reported, and spent only in the mode Active.
    int Credits() const { return credits; }
    void SpendCredits(int price);
    void RewardCredits();

    void AddCredits(int count, std::string_view type = "other", bool showAnimation = true);

    /// Pays for moving the slime; called every frame with its summed vertex speed.
    void CalculateCredits(float totalSlimeVelocity, bool isFingerOnSlime);
    void OnPlayFingerUp();
    float SlimeMoveTime() const { return slimeMoveTime; }

    /// `settle` runs as the coins land (`CoinAwards::AddCall`).
    void QuestCreditAward(std::function<void()> settle = {});
    void GuessCreditAward();
    void CreateCreditAward();
    void GiftReceiveCreditAward(std::function<void()> settle = {}) const;

    bool IsGallerySlimePurchasable() const { return isGallerySlimePurchasable; }
    void MakeGallerySlimesPurchasable() { isGallerySlimePurchasable = true; }

    Mode economicsMode;

    float creditsMovementSeconds = 5;
    int creditsMovement = 10;
    int creditsFingerUp = 5;
    int gachaPrice = 1000;

    // The sums that fly to the counter.
    int creditsQuest = 500;
    int creditsGuess = 1000;
    int creditsCreate = 250;
    int creditsGiftReceive = 500;

    std::function<bool()> isPlayAddingCredit = [] { return false; };
    std::function<int()> totalGalleryCost = [] { return 0; };

    /// Coins came in and the counter should show it.
    Signal<> creditsPopped;

    /// Every frame in which play pays: whether the slime is moving.
    Signal<bool> earning;

private:
    void OnCreate() override;
    void OnStart() override;

    int credits = 0;
    float subCredit = 0;  ///< seconds of play not yet paid for
    float slimeMoveTime = 0;
    float lastFingerUpCreditTime = 0;
    bool isGallerySlimePurchasable = false;
};

}  // namespace quelmora
