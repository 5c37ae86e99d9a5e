/*
 * Draws Tolli, the quest's host, from a few pictures and brings him to life with keyed animations,
 * and makes the speech bubbles that go with him. The mood selects a face and a looping act. Two
 * animators share the work: the outer object arrives and leaves, while the figure inside acts, so
 * neither disturbs the other's movement.
 */
#include "scene/quests/tolli.h"

#include "engine/animation/animator.h"
#include "engine/ui/ui_rect.h"

namespace quelmora {

namespace {

// Tolli's parts are laid out for a square of this size, and the offsets and lengths in the acts
// are in the same units. The drawing is then scaled as a whole, so they need no change for a
// smaller Tolli.
constexpr float DRAWN_SIZE = 260;

// One round lasts 1.6 seconds, in which the right arm swings twice and the body breathes once.
// Each track ends on the value it began with, so the loop has no jump.
void Wave(AnimationState& clip) {
    clip.Stretch({{0, {1, 1}}, {0.8f, {1.03f, 0.96f}}, {1.6f, {1, 1}}});
    clip.On("LeftArm").Turn({{0, 125}, {0.8f, 118}, {1.6f, 125}});
    clip.On("RightArm").Turn({{0, -30}, {0.4f, -65}, {0.8f, -30}, {1.2f, -65}, {1.6f, -30}});
}

// A leap in 0.9 seconds. The body squashes until 0.12, is off the ground from 0.15 to 0.69 with
// its peak at 0.42, and squashes again at 0.76 for the landing. Changing one track's times means
// changing the others to match.
void Cheer(AnimationState& clip) {
    clip.Move({{0.15f, {0, 0}}, {0.42f, {0, 44}, Ease::SineOut}, {0.69f, {0, 0}, Ease::SineIn}});
    clip.Stretch({{0, {1, 1}},
                  {0.12f, {1.14f, 0.84f}},
                  {0.28f, {0.92f, 1.1f}},
                  {0.62f, {1, 1}},
                  {0.76f, {1.1f, 0.9f}},
                  {0.9f, {1, 1}}});
    clip.On("LeftArm").Turn({{0, 70}, {0.42f, 25}, {0.9f, 70}});
    clip.On("RightArm").Turn({{0, -70}, {0.42f, -25}, {0.9f, -70}});
}

void BeSorry(AnimationState& clip) {
    clip.Stretch({{0, {1.02f, 0.97f}}, {0.6f, {0.99f, 1.01f}}, {1.3f, {1.07f, 0.9f}}, {2, {1.02f, 0.97f}}});
    clip.On("LeftArm").Turn({{0, 138}, {1.3f, 150}, {2, 138}});
    clip.On("RightArm").Turn({{0, -138}, {1.3f, -150}, {2, -138}});
    clip.On("TolliFace").Move({{0, {0, 0}}, {0.5f, {-6, -2}}, {1.3f, {6, -6}}, {2, {0, 0}}});
    // The tear grows until 0.7, then falls, and fades between 1.3 and 1.7, so it is invisible for
    // the rest of the 2 second round. When the loop starts over, its scale is 0, which hides the
    // jump back to the eye.
    clip.On("Tear")
        .Scale({{0, 0}, {0.7f, 1}})
        .Move({{0.7f, {0, 0}}, {1.7f, {8, -84}, Ease::QuadIn}})
        .Opacity({{1.3f, 1}, {1.7f, 0}});
}

struct Act {
    const char* face;
    void (*animate)(AnimationState&);
};

// A mood without a case of its own falls through to the smile and the wave.
Act ActOf(TolliMood mood) {
    if (mood == TolliMood::Cheering) return {"quests/tolli_cheer", Cheer};
    return mood == TolliMood::Sorry ? Act{"quests/tolli_sorry", BeSorry} : Act{"quests/tolli_smile", Wave};
}

}  // namespace

Object& Tolli(Object& parent, std::string name, const Placement& placement, TolliMood mood) {
    // The pivot is at the feet, so popping in makes him grow up from the ground.
    Object& tolli = Node(parent, std::move(name), placement.Pivoted(0.5f, 0));
    Object& drawing = Node(tolli, "Drawing", Sized(DRAWN_SIZE, DRAWN_SIZE));
    // Scaled by height alone: a placement 190 high gives 190 / 260, about 0.73. The width is not
    // looked at, which is why the placement should be square.
    drawing.localScale = Vec3(tolli.Get<UiRect>().Size().y / DRAWN_SIZE);
    // The shadow belongs to the drawing and not to the figure, so it stays on the ground while the
    // figure leaps.
    Glow(drawing, "Shadow", Bottom(0, -8, 230, 36), Theme::SHADOW);

    const Act act = ActOf(mood);
    Object& figure = Node(drawing, "Figure", Fill().Pivoted(0.5f, 0));
    // Both arms use one picture and turn about a point 12% up from its lower end, which serves as
    // the shoulder. The acts find the parts by these names.
    Picture(figure, "LeftArm", Bottom(-88, 88, 44, 84).Pivoted(0.5f, 0.12f), "quests/tolli_arm");
    Picture(figure, "RightArm", Bottom(88, 88, 44, 84).Pivoted(0.5f, 0.12f), "quests/tolli_arm");
    Picture(figure, "TolliBody", Fill(), "quests/tolli_body");
    Picture(figure, "TolliFace", Center(0, 2, 140, 100), act.face);
    // Made for the sorry mood alone, as no other act moves it. It has to exist before the act is
    // set up below, which refers to it by name.
    if (mood == TolliMood::Sorry) Picture(figure, "Tear", Center(50, -24, 24, 34), "quests/tear");
    act.animate(figure.Add<Animator>().State("Act").Loop());

    auto& animator = tolli.Add<Animator>();
    // He springs up as anything else pops in, which keeps his arms on a screen that he stands close to the edge of.
    Pop(animator.State("Arrive"), tolli);
    animator.Triggered("Leave").Move({{0, {0, 0}}, {0.5f, {-900, 0}, Ease::CubicIn}});
    return tolli;
}

// The pivot is at the middle of the left side, so the bubble grows out of its tail, 0.2 seconds
// after it is shown.
Object& SpeechBubble(Object& parent, std::string textName, const Placement& placement, std::string text) {
    Object& bubble = PopIn(Shape(parent, "SpeechBubble", placement.Pivoted(0, 0.5f), WHITE, Theme::CARD_RADIUS), 0.2f);
    bubble.Get<Image>().shadow = {Theme::SHADOW, 10, 5};
    // A square turned by 45 degrees and set partly over the left edge, so that just its corner
    // sticks out as the tail.
    Shape(bubble, "Tail", Left(-12, -8, 32, 32), WHITE, 5).localRotation = EulerRotation({0, 0, 45});
    Text& words = Label(bubble, std::move(textName), Fill(22, 10), std::move(text), 32).Get<Text>();
    words.isBold = words.balancesLines = true;
    return bubble;
}

}  // namespace quelmora
