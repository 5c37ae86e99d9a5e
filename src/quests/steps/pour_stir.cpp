/*
 * Turns the live slime into a runny pour and firms it up again as the player stirs. The coroutine
 * changes and colours the slime, then builds a PourStir, whose fields record how that slime looks,
 * moves and sounds. Run replaces those values with runny ones, lowers the slime into place and
 * works back from there over three equal shares of the duration. If the stage stops being active,
 * the loops end where they are and the slime keeps its halfway state.
 */
#include "quests/steps/pour_stir.h"

#include <cmath>

#include "core/util/numbers.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_clock.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

constexpr std::string_view BUMP_SCALE = "_BumpScale";
constexpr float EMPTY_DEPTH = 6.5f;
constexpr float RUNNY_REFRACTION = 1.2f;
constexpr float RUNNY_PITCH = 0.8f;
constexpr float HALF_FIRM_BUMP = 0.7f;

/// Made once the base is on the sheet, so that it can note what the stir has to arrive at.
class PourStir {
public:
    PourStir(const StirStage& stage, float duration, bool skipStir)
        : stage(stage), duration(duration), skipStir(skipStir), pouredDepth(skipStir ? 0 : EMPTY_DEPTH / 4) {}

    Routine Run() {
        constexpr float LONGEST_UNHINTED = 3;
        stage.Bar().Reset();
        if (duration > LONGEST_UNHINTED) Stirring::RequestHint();
        Liquefy();
        co_await stage.WaitFrames(2);
        co_await Pour();
        if (!stage.IsActive()) co_return;

        stage.InitStirPanel(!skipStir, "TextProto");
        // With no step to show, the first third moves the bar and leaves the slime runny.
        co_await StirThird(nullptr);
        co_await StirThird(&PourStir::Thicken);
        co_await StirThird(&PourStir::Firm);
        co_await stage.FinishBar();
    }

private:
    void Liquefy() {
        SlimeParameters& feel = slimer.Parameters();
        feel.Loosen();
        feel.physicsSpeed = feel.tightnessFactor = 1;
        slimer.Look().refractionLevel = RUNNY_REFRACTION;
        material->SetFloat(BUMP_SCALE, 0);
        RaisePitch(0);
    }

    Routine Pour() {
        const float pourTime = skipStir ? 0.7f : 2.0f;
        if (stage.IsActive()) slimer.Sounds().audioPour->Play();
        for (float elapsed = 0; elapsed < pourTime && stage.IsActive();) {
            elapsed += DeltaTime() + Stirring::SkippedSeconds();
            // The square root makes the drop quick at first: a quarter into a stirred pour it is
            // half done, at a depth of 4.06 on the way from 6.5 to 1.625.
            SetDepth(Lerp(EMPTY_DEPTH, pouredDepth, std::sqrt(elapsed / pourTime)));
            co_await NextFrame{};
        }
    }

    Routine StirThird(void (PourStir::*show)(float progress)) {
        for (float progress = 0; progress < 1 && stage.IsActive();) {
            const float seconds = skipStir ? DeltaTime() : Stirring::StirredSeconds();
            total += seconds;
            // Clamping lets the last step show exactly 1, so a phase ends on its full values and
            // the next takes over there. A duration of 6 gives each third 2 seconds of stirring.
            progress = Clamp01(progress + (seconds + Stirring::SkippedSeconds()) / (duration / 3));
            stage.Bar().Set(total / duration);
            if (show) (this->*show)(progress);
            co_await NextFrame{};
        }
    }

    void Thicken(float progress) {
        slimer.Look().refractionLevel = Lerp(RUNNY_REFRACTION, refraction, progress);
        material->SetFloat(BUMP_SCALE, bumpScale * HALF_FIRM_BUMP * progress);
        RaisePitch(progress / 2);
        Swell(pouredDepth, pouredDepth / 2, progress);
    }

    void Firm(float progress) {
        SlimeParameters& feel = slimer.Parameters();
        // A slime slower than LOOSE_SPEED ends at that speed instead of its own.
        feel.physicsSpeed = Lerp(1.0f, std::max(base.physicsSpeed, SlimeParameters::LOOSE_SPEED), progress);
        feel.tightnessFactor = Lerp(1.0f, base.tightnessFactor, progress);
        material->SetFloat(BUMP_SCALE, bumpScale * Lerp(HALF_FIRM_BUMP, 1.0f, progress));
        RaisePitch((1 + progress) / 2);
        Swell(pouredDepth / 2, 0, progress);
    }

    // Thicken covers shares 0 to 0.5 and Firm 0.5 to 1, so at the handover the pitch is 0.9 of the
    // slime's own.
    void RaisePitch(float share) { slimer.Sounds().audioSlimeMove->pitch = pitch * Lerp(RUNNY_PITCH, 1.0f, share); }
    void Swell(float from, float to, float progress) { SetDepth(Lerp(from, to, GameUtils::EaseSigmoid(progress, 10))); }
    void SetDepth(float depth) { slimer.GetObject().localPosition = {0, 0, depth}; }

    const StirStage& stage;
    float duration;
    bool skipStir;
    float pouredDepth;
    float total = 0;

    // These initialisers run in the order of declaration, so slimer and material have to stay
    // above the fields that read them. The values are copied here, before Liquefy changes the
    // slime.
    Slimer& slimer = Slimer::Instance();
    MaterialPtr material = slimer.Look().MainMaterial();
    SlimeParameters base = slimer.Parameters();
    float refraction = slimer.Look().refractionLevel;
    float pitch = slimer.Sounds().audioSlimeMove->pitch;
    float bumpScale = material->GetFloat(BUMP_SCALE);
};

}  // namespace

Routine PourProtoWithAnimation(const StirStage& stage, std::string protoName, Color color, float duration,
                               bool skipStir) {
    co_await NextFrame{};
    if (!stage.IsActive()) co_return;
    Slimer::Instance().ChangeSlime(protoName);
    Slimer::Instance().Look().ChangeSlimeColor(color);

    PourStir stir(stage, duration, skipStir);
    co_await stir.Run();
}

}  // namespace quelmora
