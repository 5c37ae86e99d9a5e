/*
 * Builds the hidden panel in which a card pack opens and two prizes come out. Two animators play
 * the show: one on the chest, triggered by ChestOpen, and one on the card group, triggered by
 * CardReveal. Both use the same time constants, so they have to start together for the cards to
 * rise as the pack opens. Tracks address their nodes by name, which ties the animation code to the
 * names given while building.
 */
#include "scene/collection/capsule_opening.h"

#include "collection/capsules/gacha_open_panel.h"
#include "scene/kit/particles.h"
#include "scene/widgets/cards.h"
#include "shell/hints/modal_panel.h"
#include "shell/sound/audio_manager.h"

namespace quelmora {

namespace {

// Seconds after the tap.
constexpr float LID_FLIES = 0.45f;
// A flip time is the moment a card stands edge-on. The first turn runs from 1.04 to 1.52 seconds
// and the second starts at 1.39, so they overlap slightly.
constexpr float FIRST_FLIP = 1.2f;
constexpr float SECOND_FLIP = 1.55f;
constexpr float HALF_FLIP = 0.16f;

constexpr Vec2 CHEST_REST{0, 20};
constexpr Vec2 CHEST_SINK{0, -270};
constexpr Vec2 CARD_PLACE{150, 190};
constexpr float CARD_SCALE = 1.4f;

Handle<ParticleEffect> AddBurst(Object& parent, std::string name, std::string_view art, int count) {
    ParticleEffect& effect = Particles(parent, std::move(name), art);
    effect.burst.count = count;
    effect.tilt = {0, 360};
    effect.spin = {-300, 300};
    return effect;
}

Handle<ParticleEffect> AddConfetti(Object& panel) {
    const Handle<ParticleEffect> confetti = AddBurst(panel, "Confetti", "particles/confetti", 70);
    confetti->palette = {Theme::MINT, Theme::CORAL, Theme::GOLD, Theme::PINK, Theme::SKY, WHITE};
    confetti->startLifetime = 2.6f;
    confetti->area = {200, 20};
    confetti->direction = {50, 130};
    confetti->speed = {500, 1500};
    confetti->size = {20, 36};
    confetti->gravity = 800;
    confetti->drag = 1.8f;
    return confetti;
}

Handle<ParticleEffect> AddSparkles(Object& slot) {
    const Handle<ParticleEffect> sparkles = AddBurst(slot, "Sparkles", "particles/sparkle", 14);
    sparkles->palette = {WHITE, Theme::GOLD};
    sparkles->startLifetime = 0.7f;
    sparkles->area = CARD_SIZE;
    sparkles->speed = {150, 380};
    sparkles->size = {26, 50};
    sparkles->drag = 3;
    sparkles->endScale = 0;
    return sparkles;
}

void AnimateChest(Animator& animator, const Handle<ParticleEffect>& confetti) {
    // Each loop moves between 0.4 and 1.15 seconds and rests for the remaining 0.85 of its 1.6.
    animator.State("Idle")
        .Loop()
        .Lasting(1.6f)
        .On("ChestBody")
        .Turn({{0.6, 0}, {0.7, 4}, {0.85, -4}, {1, 2}, {1.15, 0}})
        .Stretch({{0.4, {1, 1}}, {0.6, {1.05, 0.94}}, {0.8, {0.97, 1.05}}, {1.15, {1, 1}}});

    AnimationState& open = animator.Triggered("ChestOpen");
    // Moves are offsets from the node's place, so the chest ends 270 below its rest, at -250, just
    // as the first card stands edge-on.
    open.Move({{LID_FLIES + 0.15f, {0, 0}}, {FIRST_FLIP, CHEST_SINK}});
    open.Scale({{LID_FLIES + 0.15f, 1}, {FIRST_FLIP, 0.72}});
    open.On("ChestBody")
        .Turn({{0, 0}, {0.06, 5}, {0.14, -5}, {0.22, 5}, {0.3, -4}, {0.36, 0}})
        .Stretch({{0, {1, 1}}, {0.35, {1.14, 0.82}}, {LID_FLIES + 0.05f, {0.93, 1.12}}, {0.8, {1, 1}, Ease::BackOut}});
    // The seal gives, and the flap swings back on its hinge: its outside folds up, and its inside unfolds.
    open.On("Seal").Stretch(
        {{LID_FLIES - 0.25f, {1, 1}}, {LID_FLIES - 0.1f, {1.25, 1.25}}, {LID_FLIES + 0.1f, {1, 1}}});
    open.On("FlapOutside").Stretch({{LID_FLIES - 0.1f, {1, 1}}, {LID_FLIES, {1, 0}, Ease::QuadIn}});
    open.On("FlapInside").Stretch({{LID_FLIES, {1, 0}}, {LID_FLIES + 0.25f, {1, 1}, Ease::BackOut}}).Opacity({{0, 1}});
    open.On("Shine").Opacity({{LID_FLIES, 0}, {LID_FLIES + 0.2f, 0.9}});
    open.At(0, [] { PlaySound("ChestOpen"); }).At(LID_FLIES, [confetti] { confetti->Play(); });
}

/// The card pack: an envelope sealed with a star, whose flap hinges on its back's top edge.
Object& AddChest(Object& panel) {
    // The height of the fold above the body's bottom. Each flap reaches 8 past it, one from 222 up
    // and the other from 238 down, and pivots on that edge so that stretching folds it there.
    constexpr float HINGE = 230;
    Object& chest = Node(panel, "Chest", Center(CHEST_REST.x, CHEST_REST.y, 400, 340));
    Object& body = Node(chest, "ChestBody", Fill().Pivoted(0.5f, 0));
    // Transparent until ChestOpen sets its opacity to 1, so it doesn't stick up behind the closed
    // pack.
    Picture(body, "FlapInside", Bottom(0, HINGE - 8, 400, 150).Pivoted(0.5f, 0), "capsules/pack_flap_inside")
        .Get<Image>()
        .SetAlpha(0);
    Picture(body, "PackBack", Bottom(0, 0, 400, 250), "capsules/pack_back");
    Glow(body, "Shine", Bottom(0, 120, 300, 120), Color::Rgb(0xFFF3B0, 0)).Get<Image>().softness = 45;
    Picture(body, "PackFront", Bottom(0, 0, 400, 250), "capsules/pack_front");
    Picture(body, "FlapOutside", Bottom(0, HINGE - 142, 400, 150).Pivoted(0.5f, 1), "capsules/pack_flap");
    Picture(body, "Seal", Bottom(0, 55, 90, 90), "capsules/pack_seal");
    return chest;
}

/// Face down, the card rises from the chest to its side of the panel, where it turns over.
void AddPrize(Object& cards, AnimationState& reveal, int number, float flipTime) {
    // Numbers keep the two cards' nodes apart, as one animation state addresses both by name.
    const auto numbered = [number](std::string_view name) { return fmt::format("{}{}", name, number); };
    const float side = number == 1 ? -1 : 1;
    const Vec2 place{side * CARD_PLACE.x, CARD_PLACE.y};
    Object& slot = Node(cards, numbered("Slot"), Center(place.x, place.y, CARD_SIZE.x, CARD_SIZE.y));
    Object& sheet = Node(slot, numbered("Sheet"));
    BuildAlbumCard(sheet, numbered("PrizeCard"));
    Hidden(Picture(sheet, numbered("Back"), Fill(-1), "capsules/card_back"));

    // Both cards land at 1.04 seconds, when the first starts to turn; the second waits face down
    // until 1.39.
    const float landing = FIRST_FLIP - HALF_FLIP;
    // The start offset cancels the slot's place: for card 1, (0, 20) - (-150, 190) = (150, -170),
    // which puts it at the chest's centre.
    reveal.On(slot.name)
        .Move({{LID_FLIES, CHEST_REST - place}, {landing, {0, 0}}})
        .Scale({{LID_FLIES, 0}, {landing, CARD_SCALE}})
        .Turn({{LID_FLIES, side * 50}, {landing, side * -3, Ease::CubicOut}});
    reveal.On(sheet.name)
        .Stretch({{flipTime - HALF_FLIP, {1, 1}},
                  {flipTime, {0, 1.1}, Ease::SineIn},
                  {flipTime + 2 * HALF_FLIP, {1, 1}, Ease::BackOut}});
    // The back goes at the moment the sheet has no width, so the swap to the face can't be seen.
    reveal.On(numbered("Back")).ShowBetween(0, flipTime);
    reveal.At(flipTime - HALF_FLIP, [] { PlaySound("CardFlip"); });
    // The sparkles hang on the slot, since on the sheet the flip would squeeze them.
    reveal.At(flipTime, [sparkles = AddSparkles(slot)] { sparkles->Play(); });
}

void AddPrizes(Object& panel) {
    Object& cards = Node(panel, "CardTransform");
    auto& animator = cards.Add<Animator>();
    animator.State("Idle");
    AnimationState& reveal = animator.Triggered("CardReveal");
    AddPrize(cards, reveal, 1, FIRST_FLIP);
    AddPrize(cards, reveal, 2, SECOND_FLIP);
}

// The two buttons lie apart, so that a double tap on the first doesn't skip the show.
void AddControls(Object& panel) {
    // The Claim and back buttons share this handler, so leaving by either one claims.
    const auto claim = [] { GachaOpenPanel::Instance().Claim(); };
    Pulse(Pill(panel, "OpenButton", Center(0, -300, 340, 108), Flavors::GOLD, "sparkle", "Open",
               [] { GachaOpenPanel::Instance().Open(); }));
    // The button starts 56 units below the Open button's lower edge and fades in between the two
    // flips.
    Pill(panel, "ClaimButton", Center(0, -460, 340, 100), Flavors::YES, "check", "Claim", claim)
        .Add<Animator>()
        .State("Appear")
        .Fade({{FIRST_FLIP, 0}, {SECOND_FLIP, 1}});
    RoundButton(panel, "GachaBackButton", Center(-258, 470, 76, 76), Flavors::PLAIN, "back", claim);
}

}  // namespace

void BuildCapsuleOpening(Object& overlays) {
    Object& panel = Hidden(Backdrop(overlays, "GachaOpenPanel", Color::Rgb(0xB795F2)));
    panel.Add<ModalPanel>();
    Spin(Icon(panel, "Rays", Center(0, 60, 1100, 1100), "capsules/rays", Color::Rgb(0xFFF3C9)), 30);
    PopIn(Ribbon(panel, "Title", Center(0, 464, 400, 92), "Card pack"));

    // Later siblings lie in front: the cards pass before the chest, and the confetti, made last of
    // the three, flies over both.
    Object& chest = AddChest(panel);
    AddPrizes(panel);
    AnimateChest(chest.Add<Animator>(), AddConfetti(panel));
    AddControls(panel);
    panel.Add<GachaOpenPanel>();
}

}  // namespace quelmora
