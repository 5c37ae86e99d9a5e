/*
 * Dyes the slime by growing a spot of the colour over it and swapping the texture's pixels
 * underneath. `ColorStir::Run` works out the tinted pixels first, drops the spot, spreads it over
 * one half of the stir and fades it over the other. The swap has to fall between the two halves,
 * when the spot covers the slime. If the stage is left, the loops end early, but the swap and the
 * removal of the spot still take place.
 */
#include "creation/stirs/color_stir.h"

#include <cmath>

#include "core/util/numbers.h"
#include "engine/assets/assets.h"
#include "engine/scene/game_clock.h"
#include "shell/hints/finger_panel.h"
#include "slime/sheet/grid.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

constexpr std::string_view ALPHA_FACTOR = "_AlphaFactor";
constexpr float THIN_ALPHA = 0.6f;
constexpr float FIRM_ALPHA = 0.95f;

// The spot's tiling: the larger it is, the smaller the spot.
constexpr float DROP_TILING = 20;
constexpr float PUDDLE_TILING = 4;
constexpr float COVERING_TILING = 0.6f;

class ColorStir {
public:
    ColorStir(const StirStage& stage, float duration, ColorStirRules rules)
        : stage(stage), duration(duration), rules(rules) {}

    Routine Run(Color newColor) {
        if (rules.hintsDuringDrop) Stirring::RequestHint();
        Pixels tinted = PrepareTint(newColor);
        if (look.Materials().size() > rules.mostMaterials) {
            Log::Write(rules.refusal, "Expected material count is 1");
            co_return;
        }
        slimer.Parameters().Loosen();
        AddSpot(newColor);
        co_await DropSpot();

        stage.InitStirPanel(stage.IsActive(), "TextColor");
        stage.Bar().Reset();
        // The hint is asked for either here or before the drop, depending on the rules, but not
        // both.
        if (stage.IsActive() && !rules.hintsDuringDrop) Stirring::RequestHint();
        co_await SpreadSpot();
        texture->SetPixels(std::move(tinted));  // hidden under the spot, which is nearly opaque by now
        particles.Stop();
        co_await FadeSpot();

        std::erase(look.Materials(), spot);
        if (rules.hidesHintAtEnd) FingerPanel::Instance().Hide();
        co_await stage.FinishBar();
    }

private:
    /// Gives the slime its new colour on record, and returns the pixels for it while the old ones stay on show.
    Pixels PrepareTint(Color newColor) {
        // `ChangeSlimeColor` alters the texture at once, so the old pixels are read before it and
        // put back after it. Nothing here waits for a frame, so the new colour is not seen early.
        texture = look.MainTexture();
        Pixels before = texture->GetPixels();
        look.ChangeSlimeColor(newColor);
        Pixels after = texture->GetPixels();
        texture->SetPixels(std::move(before));
        return after;
    }

    void AddSpot(Color newColor) {
        constexpr float PARTICLE_ALPHA = 0.4f;
        const Hsv tint = ToHsv(newColor);
        // Saturation 0.5 becomes 0.85, and value 0.6 becomes 2 * (0.6 - 0.2) = 0.8.
        const Color dye = ToColor(Hsv{tint.h, 1.7f * tint.s, 2 * (tint.v - 0.2f)});  // a tint is duller than it looks
        // A copy, so that the loaded material keeps its own colour, alpha and tiling.
        spot = std::make_shared<Material>(*Assets::Instance().LoadMaterial("Materials/Spot"));
        spot->SetColor(dye);
        spot->SetFloat(ALPHA_FACTOR, THIN_ALPHA);
        look.Materials().push_back(spot);

        particles.GetObject().SetActive(true);
        particles.startColor = dye.WithAlpha(PARTICLE_ALPHA);
        particles.Stop();
    }

    Routine DropSpot() {
        constexpr float SPLASH_CURVE = 0.04f;
        slimer.Sheet().Drip(Grid::VERTEX_COUNT / 2);
        slimer.Sounds().PlayDrip(slimer.GetObject().WorldPosition());
        for (float elapsed = 0; elapsed < 1 && stage.IsActive();) {
            elapsed += DeltaTime() + Stirring::SkippedSeconds();
            // The small exponent makes the spot burst open: after 0.02 seconds the power is
            // already about 0.86 and the tiling has dropped from 20 to about 6.3. The rest of the
            // second covers the little that remains.
            spot->TileAboutCenter(Lerp(DROP_TILING, PUDDLE_TILING, std::pow(elapsed, SPLASH_CURVE)));
            Stirring::UpdateParticles(&particles);
            co_await NextFrame{};
        }
    }

    Routine SpreadSpot() {
        constexpr float SEEPAGE = 0.05f;  // the dye creeps on even when nobody stirs
        constexpr float FIRMING_FROM = 0.75f;
        for (float progress = 0; progress < 1 && stage.IsActive();) {
            // Left alone, the spot needs twenty times as long to spread as it does under a
            // stirring finger.
            progress += Advance(DeltaTime() * (Stirring::IsStirring() ? 1 : SEEPAGE));
            spot->TileAboutCenter(Lerp(PUDDLE_TILING, COVERING_TILING, GameUtils::EaseSigmoid(progress, 3, -1)));
            // The alpha rises in the last quarter only: progress 0.875 is halfway, giving 0.775.
            // Before 0.75 the ratio is negative, so this counts on `Lerp` to clamp it.
            spot->SetFloat(ALPHA_FACTOR, Lerp(THIN_ALPHA, FIRM_ALPHA, (progress - FIRMING_FROM) / (1 - FIRMING_FROM)));
            Stirring::UpdateParticles(&particles);
            co_await NextFrame{};
        }
    }

    Routine FadeSpot() {
        for (float progress = 0; progress < 1 && stage.IsActive();) {
            // There is no seepage in this half, so the spot waits for the player's stirring or a
            // skip.
            progress += Advance(Stirring::StirredSeconds());
            spot->SetFloat(ALPHA_FACTOR, Lerp(FIRM_ALPHA, 0.0f, GameUtils::EaseSigmoid(progress, 8, 0.3f)));
            co_await NextFrame{};
        }
    }

    /// Moves the bar on, and returns the share of one half of the stir that the seconds make up.
    float Advance(float seconds) {
        total += seconds;
        stage.Bar().Set(total / duration);
        // Each half lasts `duration / 2`: in a stir of 10 seconds, half a second gives 0.5 / 5 =
        // 0.1 of the current half.
        return (seconds + Stirring::SkippedSeconds()) / (duration / 2);
    }

    const StirStage& stage;
    float duration;
    ColorStirRules rules;
    Slimer& slimer = Slimer::Instance();
    SlimeLook& look = slimer.Look();
    ParticleEffect& particles = slimer.GetObject().DeepChild<ParticleEffect>("ColorParticles");
    TexturePtr texture;
    MaterialPtr spot;
    // Runs on through both halves, so the bar fills once over the whole stir.
    float total = 0;
};

}  // namespace

Routine CreateColorWithAnimation(const StirStage& stage, Color newColor, float duration, ColorStirRules rules) {
    ColorStir stir(stage, duration, rules);
    co_await stir.Run(newColor);
}

}  // namespace quelmora
