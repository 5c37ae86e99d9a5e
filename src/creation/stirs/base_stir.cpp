/*
 * Loads the finished base first, lays a start slime over it, and moves feel, light and look from
 * the one's values to the other's as the player stirs. `BaseStir::Run` leads through this:
 * `PutBaseOnSheet` records the target, `CoverWithStartSlime` the start, and `StirIn` takes one
 * ingredient at a time. Progress counts seconds of stirring, within a step and over the whole
 * stir. The shared `Slimer` is changed in place, so the target must be read before the start
 * slime's values are applied. Leaving the stage ends the loops early, and the clearing up after
 * them still runs.
 */
#include "creation/stirs/base_stir.h"

#include "core/catalogue/create_data.h"
#include "core/storage/slime_storage.h"
#include "engine/assets/assets.h"
#include "engine/math/easing.h"
#include "engine/scene/game_clock.h"
#include "shell/hints/finger_panel.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

constexpr std::string_view DEFAULT_START_SLIME = "__ing_glue_clear";
constexpr std::string_view BUMP_SCALE = "_BumpScale";
// Higher queues are drawn later: the base at 2100 lies under the start slime at 2900, and an
// ingredient's overlay at 2910 comes on top.
constexpr int BASE_QUEUE = 2100;
constexpr int START_SLIME_QUEUE = 2900;
constexpr int OVERLAY_QUEUE = 2910;

constexpr float START_DEPTH = 4.75f;
constexpr float START_PITCH = 0.8f;
constexpr float TIGHTEST_CONSTRAINT = 0.06f;

/// What changes steadily from the start slime's value to the base's over the whole stir.
struct Consistency {
    float velocityDecay;
    float relativeMovementConstraint;
    float fingerPressStrength;
    float refractionLevel;
    float bumpScale;
    float depth;
    Color ambientLightColor;
    Quat lightRotation;
};

/// An ingredient's picture on the slime, which appears at once and is stirred away.
class IngredientOverlay {
public:
    // An empty path, or one that yields no material, leaves `material` null, and `Show` and
    // `Remove` then do nothing.
    explicit IngredientOverlay(const std::string& path) {
        const auto packaged = path.empty() ? nullptr : Assets::Instance().LoadMaterial(path);
        if (!packaged) return;
        // Works on a copy, because `Show` changes colour, bump and tiling every frame and the
        // loaded material must keep its own.
        material = std::make_shared<Material>(*packaged);
        material->renderQueue = OVERLAY_QUEUE;
        alpha = material->GetColor().a;
        scale = material->textureScale.x;
        Slimer::Instance().Look().Materials().push_back(material);
    }

    void Show(float progress, float age) const {
        constexpr float FADE_IN = 0.2f;
        constexpr float END_SCALE = 0.9f;
        if (!material) return;
        // Two factors make up the alpha: a fade-in over the first 0.2 seconds of `age`, and a
        // fade-out with the square of the progress. Halfway through the ingredient 1 - 0.25 leaves
        // 75% of the full alpha. It starts from the stored `alpha` each time, so nothing adds up
        // from frame to frame.
        material->SetColor(
            material->GetColor().WithAlpha(Lerp(0.0f, alpha, age / FADE_IN) * (1 - Ease::QuadIn(progress))));
        material->SetFloat(BUMP_SCALE, Lerp(1.0f, 0.0f, progress));
        material->TileAboutCenter(Lerp(scale, END_SCALE * scale, progress));
    }

    void Remove() const {
        if (material) std::erase(Slimer::Instance().Look().Materials(), material);
    }

private:
    MaterialPtr material;
    float alpha = 1;
    float scale = 1;
};

class BaseStir {
public:
    BaseStir(const StirStage& stage, const CreateElementProto& proto, Handle<ActionBanner> banner)
        : stage(stage), proto(proto), banner(std::move(banner)) {}

    Routine Run() {
        co_await NextFrame{};
        // `PutBaseOnSheet` is not tried once the stage has been left. If it fails, the routine
        // ends before the start slime or the panel appears.
        if (!stage.IsActive() || !PutBaseOnSheet()) co_return;
        CoverWithStartSlime();
        co_await stage.WaitFrames(2);

        stage.InitStirPanel(stage.IsActive(), "TextProto");
        stage.Bar().Reset(StepCount() - 1);
        // The sum must be complete before the first step, since `StirIn` divides by it.
        // Ingredients of 3 and 5 seconds give 8, so the first one takes the slime 3/8 of the way.
        for (const IngredientAction& action : proto.ingredientActions) duration += action.time;
        for (int step = 0; step < StepCount() && stage.IsActive(); ++step) co_await StirIn(step);

        // Gives the slime its own sounds back, also after an early exit, so that no ingredient's
        // sound stays behind.
        PlaySoundsOf(nullptr);
        FingerPanel::Instance().Hide();
        co_await stage.FinishBar();
        banner->Hide();
    }

private:
    int StepCount() const { return static_cast<int>(proto.ingredientActions.size()); }

    const CreateIngredient& IngredientOf(int step) const {
        return CreateData::Instance().allIngredients.At(proto.ingredientActions.at(step).ingredient);
    }

    bool PutBaseOnSheet() {
        slimer.ChangeSlime(proto.name);
        slimer.Sheet().StopSlimeMovement();
        // The green screen base is the one that keeps its colour as loaded.
        if (proto.name != "__greenscreen") look.ChangeSlimeColor(proto.color);
        // The stir blends one base material with one start material, so exactly one that is not
        // null is required. Nothing has been recorded yet when this returns false.
        if (look.Materials().size() != 1 || !look.MainMaterial()) {
            Log::Warning("Expected material count is 1");
            return false;
        }

        const SlimeParameters& feel = slimer.Parameters();
        baseMaterial = look.MainMaterial();
        // The movement constraint is capped: a base with 0.1 ends at 0.06, and one with 0.04 keeps
        // 0.04.
        target = {feel.velocityDecay,
                  std::min(feel.relativeMovementConstraint, TIGHTEST_CONSTRAINT),
                  feel.fingerPressStrength,
                  look.refractionLevel,
                  baseMaterial->GetFloat(BUMP_SCALE),
                  0,
                  look.lights.ambientLightColor,
                  Light().localRotation};
        // Kept before `CoverWithStartSlime` silences the clips, as `PlaySoundsOf` restores from
        // these.
        ownMoveSound = sounds.audioSlimeMove;
        ownStartClip = sounds.audioSlimeStart->clip;
        ownStopClip = sounds.audioSlimeStop->clip;
        return true;
    }

    void CoverWithStartSlime() {
        const std::string& name = IngredientOf(0).startSlimeName;
        const SlimeData glue = SlimeStorage::GetSlimeData(name.empty() ? DEFAULT_START_SLIME : name);
        // Finger pressure and bumps begin at zero. A start slime without light data takes the
        // target's rotation, so the light does not turn during the stir.
        start = {glue.velocityDecay,
                 glue.relativeMovementConstraint,
                 0,
                 glue.refractionLevel,
                 0,
                 START_DEPTH,
                 glue.ambientLightColor,
                 glue.lightData ? glue.lightData->lightLocalRotation : target.lightRotation};

        // Drawn first and without writing depth, the base does not hide the start slime laid over
        // it.
        baseMaterial->SetFloat("_ZWrite", 0);
        baseMaterial->renderQueue = BASE_QUEUE;
        startMaterial = glue.slimeMat1.value().GetMaterial();
        startMaterial->renderQueue = START_SLIME_QUEUE;
        // The full alpha from which `FadeStartSlime` works down.
        fromAlpha = startMaterial->GetColor().a;
        look.Materials().push_back(startMaterial);

        SlimeParameters& feel = slimer.Parameters();
        feel.isFixedDuringSwipe = false;
        feel.physicsSpeed = feel.tightnessFactor = 1;
        look.refractionLevel = start.refractionLevel;
        ownMoveSound->pitch *= START_PITCH;
        sounds.audioSlimeStart->clip = sounds.audioSlimeStop->clip = silence;
        // Applies the start values at once, so that the finished base does not show through before
        // the first step. Both ends and `baseMaterial` must be set by now.
        Thicken(0);
    }

    Routine StirIn(int step) {
        const IngredientAction& action = proto.ingredientActions[step];
        const CreateIngredient& ingredient = IngredientOf(step);
        // The start slime begins to fade with this ingredient, counted from the stirring done so
        // far.
        if (action.trigger) triggerTime = total;
        banner->EnterAction(ingredient.actionText, ingredient.icon);
        PlaySoundsOf(PartOf<AudioSource>("IngAudio", ingredient));
        auto* particles = PartOf<ParticleEffect>("IngParticles", ingredient);
        if (particles) particles->GetObject().SetActive(true);
        if (!slimer.Fingers().IsFingerTouching()) Stirring::RequestHint();
        const IngredientOverlay overlay(ingredient.overlayMaterial);

        // `stirred` grows with stirring and skipping, `age` with the clock. An overlay therefore
        // fades in even while nobody stirs, but is not stirred away.
        for (float stirred = 0, age = 0; stirred < action.time && stage.IsActive();) {
            const float seconds = Stirring::StirredSeconds() + Stirring::SkippedSeconds();
            stirred += seconds;
            total += seconds;
            age += DeltaTime();

            const float progress = Clamp01(stirred / action.time);
            Stirring::UpdateParticles(particles);
            Thicken(total / duration);
            Smear(ingredient.overlaySmearEffect, progress);
            FadeStartSlime();
            overlay.Show(progress, age);
            // Every ingredient gets an equal share of the bar, however long it takes: halfway
            // through the second of four, (0.5 + 1) / 4 gives 0.375. `Thicken` goes by seconds
            // instead.
            stage.Bar().Set((progress + static_cast<float>(step)) / static_cast<float>(StepCount()));
            co_await NextFrame{};
        }

        overlay.Remove();
        if (particles) particles->Stop();
        banner->ExitAction();
        if (stage.IsActive()) stage.Bar().Pop();
    }

    // Looks for a child with the ingredient's name under the given group. Null means that the
    // ingredient has no such part, and callers must allow for it.
    template <class Part>
    Part* PartOf(std::string_view group, const CreateIngredient& ingredient) const {
        const Object* holder = slimer.GetObject().DeepChild(group).FindDeepChild(ingredient.name);
        return holder ? holder->Find<Part>() : nullptr;
    }

    /// An ingredient's sound takes the place of all three of the slime's own.
    void PlaySoundsOf(AudioSource* ingredientSound) {
        // The clips are set before the early return below, because `CoverWithStartSlime` silences
        // them without changing the move source.
        sounds.audioSlimeStart->clip = ingredientSound ? silence : ownStartClip;
        sounds.audioSlimeStop->clip = ingredientSound ? silence : ownStopClip;
        const Handle<AudioSource> wanted = ingredientSound ? Handle(ingredientSound) : ownMoveSound;
        // Two ingredients in a row without a sound of their own share the slime's source, which
        // plays on without a break.
        if (wanted == sounds.audioSlimeMove) return;
        sounds.audioSlimeMove->Stop();
        sounds.audioSlimeMove = wanted;
        wanted->volume = 0;
    }

    // Sets each value from the two fixed ends, so a call depends on `t` alone: depth is 4.75 at 0
    // and 2.375 at 0.5. Refraction is left to `Smear`, which may pull it elsewhere.
    void Thicken(float t) {
        SlimeParameters& feel = slimer.Parameters();
        feel.velocityDecay = Lerp(start.velocityDecay, target.velocityDecay, t);
        feel.relativeMovementConstraint = Lerp(start.relativeMovementConstraint, target.relativeMovementConstraint, t);
        feel.fingerPressStrength = Lerp(start.fingerPressStrength, target.fingerPressStrength, t);
        baseMaterial->SetFloat(BUMP_SCALE, Lerp(start.bumpScale, target.bumpScale, t));
        slimer.GetObject().localPosition = {0, 0, Lerp(start.depth, target.depth, t)};
        look.lights.ambientLightColor = Lerp(start.ambientLightColor, target.ambientLightColor, t);
        Light().localRotation = Slerp(start.lightRotation, target.lightRotation, t);
    }

    /// A smearing ingredient all but stops the slime, so that the finger drags it into streaks.
    void Smear(bool smears, float progress) {
        constexpr float SMEAR_REFRACTION = 0.45f;
        constexpr float SMEAR_SPEED = 0.05f;
        constexpr float SMEAR_ONSET = 0.2f;
        constexpr float REFRACTION_PER_FRAME = 0.1f;
        constexpr float SPEED_PER_FRAME = 0.03f;
        // While smearing, the aim climbs to 0.45 within the first fifth of the ingredient, so
        // progress 0.1 gives 0.225. Otherwise it follows the whole stir.
        const float aim = smears ? Lerp(0.0f, SMEAR_REFRACTION, progress / SMEAR_ONSET)
                                 : Lerp(start.refractionLevel, target.refractionLevel, total / duration);
        // Closes a tenth of the gap per frame, so that passing between smearing and other
        // ingredients makes no jump.
        look.refractionLevel = Lerp(look.refractionLevel, aim, REFRACTION_PER_FRAME);
        float& speed = slimer.Parameters().physicsSpeed;
        speed = Lerp(speed, smears ? SMEAR_SPEED : 1.0f, SPEED_PER_FRAME);
    }

    void FadeStartSlime() {
        if (!triggerTime) return;
        // Triggered at 4 of 10 seconds, the fade is half done at 7: (7 - 4) / (10 - 4). Testing
        // for the end first also avoids dividing by zero when the trigger falls right at the end.
        const float faded = total >= duration ? 1 : (total - *triggerTime) / (duration - *triggerTime);
        startMaterial->SetColor(startMaterial->GetColor().WithAlpha(Lerp(fromAlpha, 0.0f, faded)));
    }

    Object& Light() const { return look.lights.slimelight->GetObject(); }

    const StirStage& stage;
    const CreateElementProto& proto;
    Handle<ActionBanner> banner;
    Slimer& slimer = Slimer::Instance();
    // `look` and `sounds` are initialised from `slimer`, so they must stay declared after it.
    SlimeLook& look = slimer.Look();
    SlimeSounds& sounds = slimer.Sounds();

    Consistency start{};
    Consistency target{};
    MaterialPtr baseMaterial;
    MaterialPtr startMaterial;
    float fromAlpha = 1;

    Handle<AudioSource> ownMoveSound;
    AudioClipPtr ownStartClip;
    AudioClipPtr ownStopClip;
    AudioClipPtr silence = Assets::Instance().LoadClip("Audio/silence");

    // Seconds of stirring.
    float duration = 0;
    float total = 0;
    // Empty until an ingredient with a trigger begins; the start slime keeps its full alpha till
    // then.
    std::optional<float> triggerTime;
};

}  // namespace

// `stir` lives in this coroutine's frame for the whole run. It holds `stage` and `proto` by
// reference, so the caller must keep both alive until the routine ends.
Routine CreateProtoWithAnimation(const StirStage& stage, const CreateElementProto& proto, Handle<ActionBanner> banner) {
    BaseStir stir(stage, proto, std::move(banner));
    co_await stir.Run();
}

// `StirIn` stops an ingredient's particles but leaves their objects active; this deactivates the
// objects themselves.
void HideAllIngredients() {
    for (Object* particles : Slimer::Instance().GetObject().DeepChild("IngParticles").Children())
        particles->SetActive(false);
}

}  // namespace quelmora
