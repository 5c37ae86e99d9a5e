/*
 * Builds what the player sees while stirring: the trays of choices, the progress panel, the banner
 * of actions, the tray of decoration colors and the effects under the slime. The panels start
 * hidden, and their entrance animations are attached here, so showing them is enough. Marker and
 * ActionCard each build one piece and are also handed to a component as a factory, which keeps the
 * first piece and later ones alike. The children's names are the way to reach them, so a rename
 * must be made on both sides.
 */
#include "scene/widgets/stir_panels.h"

#include "core/catalogue/create_data.h"
#include "creation/stirs/action_banner.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_effect.h"
#include "engine/particles/particle_painters.h"
#include "shell/fitters/edge_fitter.h"
#include "widgets/stir_bar/slider_easer.h"

namespace quelmora {

namespace {

// Leaves the placing to the caller, as SliderEaser takes this function too. Its signature has to
// stay that of a factory: a parent in, the new object out.
Object& Marker(Object& bar) {
    Object& marker = Shape(bar, "EndMarker", Sized(44, 44), WHITE, FULLY_ROUND);
    Shape(marker, "Hole", Fill(8), Theme::LAVENDER, FULLY_ROUND);
    Icon(Shape(marker, "End", Fill(-12), WHITE, FULLY_ROUND), "Flag", Fill(14), "flag", Theme::GRAPE);
    Hidden(PopIn(Badge(marker, "Fill", Fill(-6), Flavors::YES, "check", "")));
    marker.Add<SlideMarker>();
    return marker;
}

/// Falls from the finger and sinks into the slime.
ParticleEffect& AddSprinkler(Object& parent, std::string name, TexturePtr picture, Color color) {
    Object& emitter = parent.AddChild(std::move(name));
    auto& particles = emitter.Add<ParticleEffect>();
    particles.texture = std::move(picture);
    particles.startColor = color;
    particles.loop = true;
    particles.rate = 45;
    particles.startLifetime = 0.8f;
    particles.area = Vec2(1.2f);
    particles.speed = {0.4f, 1.6f};
    particles.drag = 2;
    particles.size = {0.25f, 0.6f};
    particles.tilt = {0, 360};
    particles.spin = {-120, 120};
    particles.endScale = 0.3f;
    emitter.Add<WorldParticles>();
    emitter.SetActive(false);
    return particles;
}

/// Slides in from the right, and out to the left.
Object& ActionCard(Object& panel) {
    Object& banner = Shape(panel, "ActionPanel1", Fill(), Theme::CREAM, FULLY_ROUND);
    banner.Get<Image>().shadow = {Theme::SHADOW, 10, 6};
    // The ingredient bobs inside the pill, and leaves the rest of it to the words.
    Bob(Picture(banner, "ActionIcon", Left(16, -3, 104, 104)), 5, 0.9f);
    // The words start at 124, which is 4 past the icon's right edge at 16 + 104.
    Label(banner, "ActionText", Fill(124, 8, 28, 8), "", Theme::HEADING_TEXT);

    auto& animator = banner.Add<Animator>();
    animator.State("Idle");
    // Both distances exceed the panel's width of 540, so the card starts and ends more than its
    // own width away from its place.
    animator.Triggered("Enter").Move({{0, {640, 0}}, {0.45f, {0, 0}, Ease::BackOut}});
    animator.Triggered("Exit").Move({{0, {0, 0}}, {0.3f, {-720, 0}, Ease::CubicIn}});
    return banner;
}

Object& Tray(Object& parent, std::string name, float height) {
    // The tray starts its own height lower, which puts it just below the edge it rests on. It is
    // not hidden here: ChoiceTray does that, while DecoColorTray hides the panel around it.
    Object& tray = SlideIn(Node(parent, std::move(name), BottomBar(0, height)), {0, -height});
    tray.Add<ResizeBySafeAreaBottom>(true, true);
    // The card runs 160 past the tray's lower edge, which keeps its lower rounded corners out of
    // sight.
    Card(tray, "TrayCard", Fill(0, 0, 0, -160), Theme::CREAM, 44);
    return tray;
}

Object& TrayTitle(Object& tray, std::string name, std::string title) {
    return Label(tray, std::move(name), Top(0, 16, 420, 64), std::move(title), Theme::HEADING_TEXT);
}

}  // namespace

Object& ChoiceTray(Object& parent, std::string name, std::string titleName, std::string title) {
    Object& tray = Hidden(Tray(parent, std::move(name), TRAY_HEIGHT));
    TrayTitle(tray, std::move(titleName), std::move(title));
    return tray;
}

Object& StirPanel(Object& parent) {
    Object& panel = Hidden(FadeIn(Node(parent, "StirSlimePanel", Bottom(0, 70, 600, 160))));
    Object& titles = Node(panel, "Titles", TopBar(0, 72));
    // The three titles fill the same area, so only one should be active at a time.
    Headline(titles, "TextProto", Fill(), "Stir it all together!");
    Headline(titles, "TextColor", Fill(), "Mix in the color!");
    Headline(titles, "TextChildren", Fill(), "Stir to sprinkle!");

    Object& bar = ProgressBar(panel, "StirSlider", Bottom(-8, 14, 500, 48), Theme::PINK);
    // Points without a size, 24 from either end. That is half the bar's height, where its round
    // ends begin, and leaves 500 - 48 = 452 between them.
    Node(bar, "StartPosition", Left(24, 0, 0, 0));
    Node(bar, "EndPosition", Right(24, 0, 0, 0));
    Place(Marker(bar), Right(-14, 0, 44, 44));
    bar.Add<SliderEaser>(Marker);
    return panel;
}

Object& ActionsPanel(Object& parent) {
    Object& panel = Hidden(Node(parent, "ActionsPanel", Top(0, 128, 540, 112)));
    ActionCard(panel);
    panel.Add<ActionBanner>(ActionCard);
    return panel;
}

Object& DecoColorTray(Object& parent, std::string name, DecoColorPanel::PreviewScale previewScale,
                      DecoColorPanel::FadeAim fadeAim, ClickHandler onDone, ClickHandler onCancel) {
    Object& panel = Hidden(Scrim(parent, std::move(name), CLEAR));
    Object& preview = PopIn(Card(panel, "Preview", Center(0, 90, 480, 190), Theme::LAVENDER, FULLY_ROUND));
    Ring(preview, "Rim", Fill(-1), WHITE, 8);
    // The negative gap makes the pictures overlap by 100. Together they are 3 * 236 - 2 * 100 =
    // 508 wide, a little more than the card's 480.
    Object& pieces = Row(preview, "PreviewDecos", Fill(), -100);
    for (int i = 0; i < 3; ++i) Picture(pieces, fmt::format("D{}", i), Sized(236, 236));

    // The extra 100 makes room for the buttons under the list. The list reaches from 112 to 112 +
    // 208 = 320, exactly where the title's area ends, at 400 - 80.
    Object& tray = Tray(panel, "Tray", TRAY_HEIGHT + 100);
    TrayTitle(tray, "TitleChoose", "Pick their colors");
    Label(tray, "TitleNoChoose", Top(0, 70, 600, 160), "These come in their own colors.\nReady to add them?",
          Theme::HEADING_TEXT);
    ElementList(tray, "ChildColorScollRect", 112);
    // The buttons span -270 to -30 and -10 to 270, so the pair is centred with a gap of 20
    // although "Add" is wider.
    Pill(tray, "ChildColorCancelButton", Bottom(-150, 20, 240, Theme::BUTTON_HEIGHT), Flavors::PLAIN, "back", "Back",
         std::move(onCancel));
    Pill(tray, "ChildColorDoneButton", Bottom(130, 20, 280, Theme::BUTTON_HEIGHT), Flavors::YES, "check", "Add",
         std::move(onDone));

    panel.Add<AudioSource>(Assets::Instance().LoadClip("Audio/ElemSelect"));
    panel.Add<DecoColorPanel>(previewScale, fadeAim);
    return panel;
}

void BuildStirEffects(Object& slime) {
    Assets& assets = Assets::Instance();
    // Replaces the size that AddSprinkler set, for larger drops of color.
    AddSprinkler(slime, "ColorParticles", Art("particles/dot"), WHITE).size = {0.5f, 1.1f};

    Object& particles = slime.AddChild("IngParticles");
    Object& sounds = slime.AddChild("IngAudio");
    // Emitters and sounds are named after their ingredient, under separate parents, so the same
    // name can stand in both. An ingredient without particles or audio gets no child there, and a
    // lookup must allow for that.
    for (const CreateIngredient& ingredient : CreateData::Instance().ingredients) {
        if (!ingredient.particles.empty()) {
            AddSprinkler(particles, ingredient.name, assets.LoadTexture(ingredient.particles),
                         ingredient.particleColor);
        }
        if (!ingredient.audio.empty())
            sounds.AddChild(ingredient.name).Add<AudioSource>(assets.LoadClip(ingredient.audio), true);
    }
}

}  // namespace quelmora
