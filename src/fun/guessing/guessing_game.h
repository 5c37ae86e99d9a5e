#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "fun/slime_canvas.h"
#include "platform/clock.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The player picks one of two colours, and stirs the slime to see which it turns into.
class GuessingGame : public Component, public Singleton<GuessingGame> {
public:
    static constexpr std::chrono::minutes GUESS_MINUTES{20};

    /// Starts a turn.
    void Init();
    void OnGuessMade(const Image& imageCorrect, const Image& imageGuess);
    void OnGuessDone();

    /// The player is being asked whether to leave.
    static void GuessCancelRequest();
    void OnGuessCancel();

    /// Every guess moves it on by `GUESS_MINUTES`, so it may lie in the future.
    static UtcTime LastGuessTime();

private:
    void OnCreate() override;
    void OnStart() override;

    /// Returns the correct one.
    Object& OfferOptions();
    bool LoadMysterySlime();
    void ShowPage(std::string_view page);
    static void ChargeGuess();
    Routine GuessSlimeAnimation(float hue, float guessHue);
    void OnGuessDiscovered(float hue, float guessHue);
    Routine FlyCoins();
    bool OnGuessFinalize();

    Handle<Object> mainPanel;
    Handle<Object> guessColorOptions;
    std::optional<SlimeCanvas> mystery;  ///< until the pick is made
    bool isGuessActive = false;
    std::string guessStatus;
    bool correct = false;
};

}  // namespace quelmora
