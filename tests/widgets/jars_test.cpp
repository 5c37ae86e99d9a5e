/*
 * Puts jars into a holder in a running game and checks when the holder keeps its jar, replaces it
 * or plays an animation on it. The tests go through CanisterHolder::Set and use handles to see
 * whether a jar is still alive. Frames are run where removal or activation has to take effect
 * before the checks.
 */
#include "scene/widgets/jars.h"
#include "core/catalogue/create_data.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_effect.h"
#include "engine/scene/scene.h"
#include "support/game_fixture.h"
#include "widgets/jars/canister_holder.h"

namespace quelmora {
namespace {

class JarsTest : public GameFixture {
protected:
    void SetUp() override {
        player.Run("frames 10");
        place = JarHolder(SceneObject("Topmost"), "TestJar", Sized(150, 180));
    }

    CanisterHolder& Holder() { return place->Get<CanisterHolder>(); }

    Handle<Object> place;
};

TEST_F(JarsTest, AHolderSwapsItsJarOnlyForAnotherDesign) {
    // Without an id the name decides the design, and Minty leads to "dc".
    const Handle<Canister> first = Holder().Set(nullptr, "Minty", "");
    EXPECT_EQ(first->CanisterID(), "dc");
    // The jar is scaled to the height of its holder, which SetUp made 180.
    EXPECT_FLOAT_EQ(first->GetObject().localScale.y * first->GetObject().Get<UiRect>().Size().y, 180);
    player.Run("expect text TestJar/SlimeLabel Minty");

    const TexturePtr picture = Art(COIN_ART);
    // The id is the design already shown, so the same jar stays and only its picture and label
    // change.
    EXPECT_EQ(&Holder().Set(picture, "", "dc"), first.Get());
    EXPECT_EQ(place->DeepChild<Image>("SlimeImage").texture, picture);
    player.Run("expect hidden TestJar/LabelBackground");

    Holder().Set(picture, "Honey", "hex");
    player.Run("frames 1");
    // The handle turns empty once the old jar is destroyed.
    EXPECT_FALSE(first);
    EXPECT_EQ(place->ChildCount(), 1);
}

TEST_F(JarsTest, AnUnknownIdIsLoggedAndKept) {
    Canister& jar = Holder().Set(nullptr, "", "zzz");
    player.Run("expect log Unknown/Empty Slime Canister ID: zzz");
    // The unknown id is remembered as it was given, so asking for it again doesn't build another
    // jar.
    EXPECT_EQ(&Holder().Set(nullptr, "", "zzz"), &jar);
    EXPECT_EQ(Holder().CanisterID(), "zzz");
}

TEST_F(JarsTest, AHolderThatWasSetWhileHiddenKeepsThatJarAndNoOther) {
    Object& hidden = JarHolder(Hidden(Node(*place, "Panel")), "Hidden", Fill());
    const Handle<Canister> stray = Canister::CreateCanister("pot", hidden);
    const Handle<Canister> held = hidden.Get<CanisterHolder>().Set(nullptr, "Later", "tub");
    // The animation is requested while the panel is inactive, and the jar must be in that state
    // once the panel is shown.
    held->Play(Canister::AnimType::Fall);

    hidden.Parent()->SetActive(true);
    player.Run("frames 1");
    EXPECT_FALSE(stray);
    EXPECT_EQ(held->GetObject().Get<Animator>().StateName(), "Fall");
    player.Run("expect text Hidden/SlimeLabel Later");
}

TEST_F(JarsTest, EveryDesignPlaysEveryAnimation) {
    using enum Canister::AnimType;
    for (const std::string& id : CreateData::Instance().GetCanisterIDs()) {
        Object& jar = Holder().Set(nullptr, "", id).GetObject();
        for (const Canister::AnimType anim : {Fall, LidFall, ScaleSlow, LidFlyOff, Idle, PopAndBurst}) {
            Holder().Play(anim);
            player.Run("wait 0.5");
            EXPECT_EQ(jar.Get<Animator>().StateName(), ToString(anim)) << id;
        }
        // The loop ended with PopAndBurst, so particles must be in the air by now.
        EXPECT_FALSE(jar.DeepChild<ParticleEffect>("Emitter").Sprites().empty()) << id;
    }
}

}  // namespace
}  // namespace quelmora
