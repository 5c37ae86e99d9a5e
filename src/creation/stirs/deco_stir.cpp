/*
 * Runs one decoration stir as a coroutine: it notes the choice in the recipe, applies the
 * decoration's effects, and then places the pieces as fast as the fingers earn steps. `DropPieces`
 * normally loops once a frame, asking `StepsEarned` how far to move the placement and
 * `ShowProgress` to bring the bar and the drips up to date. The chosen decoration must be the
 * slime's current one beforehand, since the colours go to whichever is current.
 */
#include "creation/stirs/deco_stir.h"

#include "core/storage/slime_storage.h"
#include "core/util/developer_keys.h"
#include "creation/stirs/deco_rules.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/game_clock.h"
#include "shell/hints/finger_panel.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

float RandomPitch() { return Random::Range(0.8f, 1.2f); }

class DecoStir {
public:
    DecoStir(const StirStage& stage, int frames) : stage(stage), frames(frames) {}

    Routine Run(DecoChoice choice, SlimeRecipeData& recipe, DecoStirRules rules) {
        if (choice.deco) {
            co_await NextFrame{};
            // The flow can end during that frame, and then neither the recipe nor the slime has
            // been touched.
            if (!stage.IsActive()) co_return;
            Record(choice, recipe);
            ApplyDecoEffects(*choice.deco, SlimeStorage::GetSlimeData(choice.deco->name));
            if (choice.colors) ColorCurrentDeco(*choice.deco, *choice.colors);
        }
        if (choice.deco || rules.showsPanelForNone) ShowPanel();
        VaryPitch();
        slimer.Parameters().Loosen();
        // Stays at 0 when the stir ends; `RestoreBaseFeel` brings back the base's value.
        slimer.Parameters().fingerPressStrength = 0;

        const bool hasPieces = decorations.ChildObjectCount() > 0;
        if (hasPieces) co_await DropPieces();
        if (rules.hidesHintAtEnd) FingerPanel::Instance().Hide();
        if (hasPieces) co_await stage.FinishBar();
    }

private:
    // Needs a decoration. Each list gets one entry, even without a colour set, so that the same
    // index keeps meaning the same decoration in all three.
    static void Record(DecoChoice choice, SlimeRecipeData& recipe) {
        recipe.decos->push_back(choice.deco->name);
        recipe.decoColors->push_back(choice.colors ? choice.colors->name : "");
        recipe.decoColorsReal->push_back(choice.colors ? choice.colors->Hex() : "");
    }

    void ShowPanel() const {
        stage.InitStirPanel(true, "TextChildren");
        stage.Bar().Reset();
        Stirring::RequestHint();
    }

    /// So that no two slimes sound quite alike.
    void VaryPitch() {
        SlimeSounds& sounds = slimer.Sounds();
        // One factor for all three sources keeps their pitches in proportion. It multiplies what
        // is there, so the factors of several stirs add up: 1.2 twice makes 1.44.
        const float factor = RandomPitch();
        for (const auto& source : {sounds.audioSlimeMove, sounds.audioSlimeStart, sounds.audioSlimeStop})
            source->pitch *= factor;
    }

    Routine DropPieces() {
        Routine placement = decorations.CreateChildObjects(frames, true);
        while (stage.IsActive()) {
            const int steps = StepsEarned();
            for (int step = 0; step < steps; ++step) {
                // Ends without a last `ShowProgress`, even if earlier steps of this batch placed
                // pieces. `FinishBar` in `Run` fills the bar after that.
                if (!placement.Step()) co_return;
            }
            if (steps > 0) ShowProgress();
            // While the key is held the loop doesn't yield, so the whole remaining placement runs
            // within one frame.
            if (!GameUtils::IsEditorLeftShift()) co_await NextFrame{};
        }
    }

    /// One for a frame of stirring, and a handful for a mere tap.
    int StepsEarned() {
        constexpr int TAPS_TO_FINISH = 40;
        if (Stirring::IsStirring() || GameUtils::IsEditorLeftShift()) return 1;
        for (const Finger& finger : Input::Instance().fingers) {
            if (!finger.IsDown() || !slimer.Fingers().IsTouchingSlime(finger)) continue;
            slimer.Fingers().SetLatestFinger(finger);
            // With 300 frames a tap earns 300 / 40 + 2 = 9 steps. The 2 keeps a tap worth more
            // than a frame of stirring even below 40 frames, where the division gives 0.
            return frames / TAPS_TO_FINISH + 2;
        }
        return 0;
    }

    void ShowProgress() {
        const std::vector<ChildSlime>* pieces = decorations.CurChildren();
        // A step need not bring a new piece. When a batch brings several, the bar counts them all
        // but only the last one drips.
        if (!pieces || pieces->size() <= counted) return;
        counted = pieces->size();
        Drip(pieces->back());
        stage.Bar().Set(static_cast<float>(counted) / static_cast<float>(decorations.ChildObjectCount()));
    }

    void Drip(const ChildSlime& piece) {
        constexpr float SECONDS_BETWEEN_DRIPS = 1.2f;
        slimer.Sheet().Drip(piece.Vertex());
        // Limits the sound alone; the sheet has dripped by now. A new sound needs the last one to
        // have ended and more than 1.2 seconds to have passed since it began.
        if (slimer.Sounds().audioDrip->IsPlaying() || GameTime() - lastDripTime <= SECONDS_BETWEEN_DRIPS) return;
        slimer.Sounds().PlayDrip(piece.GetObject().WorldPosition(), RandomPitch());
        lastDripTime = GameTime();
    }

    const StirStage& stage;
    int frames;
    Slimer& slimer = Slimer::Instance();
    SlimeDecorations& decorations = slimer.Decorations();
    std::size_t counted = 0;
    float lastDripTime = 0;
};

}  // namespace

Routine CreateChildObjectsWithAnimation(const StirStage& stage, DecoChoice choice, int frames, SlimeRecipeData& recipe,
                                        DecoStirRules rules) {
    // Lives in this coroutine's frame, and so outlasts every suspension of `Run`. The stage and
    // the recipe are held by reference, and the caller must keep both until the routine ends.
    DecoStir stir(stage, frames);
    co_await stir.Run(choice, recipe, rules);
}

}  // namespace quelmora
