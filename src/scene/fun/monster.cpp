/*
 * Sets up the slime monster: a small panel with a title and a close button, three voices on the
 * slime, and the functions that make its eyes and mouth. The face pieces are textured quads placed
 * in the scene rather than interface images, and each carries its own looping or triggered
 * animation.
 */
#include "scene/fun/fun_area.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "fun/monster/monster_slime.h"
#include "scene/fun/fun_kit.h"

namespace quelmora {

namespace {

/// A picture that lies on the slime; `layer` orders those of one piece.
Object& Decal(Object& parent, std::string name, std::string_view art, Vec2 size, Vec2 place, int layer = 0) {
    // The loaded material is copied, so setting the texture and the queue here leaves the loaded
    // one unchanged for other decals.
    auto material = std::make_shared<Material>(*Assets::Instance().LoadMaterial("Materials/Picture"));
    material->SetTexture(Art(art));
    // The pieces of an eye lie at the same depth, so the queue decides: the pupil, one higher, is
    // drawn after the ball.
    material->renderQueue += layer;
    Object& decal = parent.AddChild(std::move(name));
    decal.localPosition = {place, 0};
    decal.localScale = {size, 1};
    decal.Add<MeshRenderer>(MakeQuad(), std::move(material));
    return decal;
}

Object& Eye(Object& parent) {
    Object& eye = parent.AddChild("MonsterEye");
    Decal(eye, "Ball", "fun/monster_eye", Vec2(1.7f), {});
    Decal(eye, "Pupil", "fun/monster_pupil", Vec2(0.8f), {}, 1);
    // The pupil rests at three spots and takes 0.3 to move between them. The last key equals the
    // first, so the loop has no jump. The farthest spot is 0.25 from the centre; with the pupil's
    // half width of 0.4 that makes 0.65, within the ball's 0.85.
    eye.Add<Animator>()
        .State("Look")
        .On("Pupil")
        .Move({{0, {-0.2f, 0.1f}},
               {1.2f, {-0.2f, 0.1f}},
               {1.5f, {0.15f, 0.2f}},
               {2.6f, {0.15f, 0.2f}},
               {2.9f, {0, -0.2f}},
               {3.7f, {0, -0.2f}},
               {4, {-0.2f, 0.1f}}})
        .Loop();
    return eye;
}

Object& Mouth(Object& parent) {
    Object& mouth = parent.AddChild("MonsterMouth");
    Decal(mouth, "Lips", "fun/monster_mouth", {2.6f, 1.1f}, {0, -0.75f});
    auto& animator = mouth.Add<Animator>();
    animator.State("Closed");
    // The stretch starts and ends at {1, 1}, so the lips do not jump when the mouth opens or
    // returns to its closed state.
    animator.Triggered("Open")
        .On("Lips")
        .Stretch({{0, {1, 1}}, {0.2f, {0.85f, 1.9f}, Ease::BackOut}, {0.7f, {0.9f, 1.7f}}, {1, {1, 1}}})
        .Then("Closed");
    return mouth;
}

Handle<AudioSource> VoiceSource(Object& slime, const std::string& clip) {
    return slime.AddChild(clip).Add<AudioSource>(Assets::Instance().LoadClip("Audio/" + clip));
}

}  // namespace

void BuildMonster(const Stage& stage) {
    Object& safeArea = SafeArea(Node(stage.screens, "MonsterPanel"));
    Headline(safeArea, "Title", Top(0, 124, 560, 64), "Poke it! Stretch it!");
    CloseButton(safeArea, "MonsterCloseButton", [] { MonsterSlime::Instance().OnClose(); });
    // Eye and Mouth are passed as functions and not called here, so no face exists after building.
    stage.slime.Add<MonsterSlime>(
        Eye, Mouth,
        MonsterSlime::Voice{VoiceSource(stage.slime, "monster_stretch"), VoiceSource(stage.slime, "monster_yawn"),
                            VoiceSource(stage.slime, "monster_ouch")});
}

}  // namespace quelmora
