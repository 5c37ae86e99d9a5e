/*
 * Checks that the baked catalogue and the baked assets fit together. The fixture reads the
 * catalogue through the engine's assets, and each test walks one of its lists and looks up what
 * the entries name. An entry's name is put on the trace, so a failure tells which one is wrong.
 */
#include "core/catalogue/catalogue_file.h"
#include "core/storage/slime_storage.h"
#include "engine/assets/assets.h"
#include "support/engine_fixture.h"

namespace quelmora {
namespace {

class BakedCatalogue : public EngineFixture {
protected:
    Assets& assets = Assets::Instance();
    // Uses `assets`, so it must stay declared after it. If the catalogue can't be loaded, `value`
    // throws while the fixture is built, before the test's body.
    const CatalogueLists catalogue = ReadCatalogue(assets.LoadText("Data/catalogue.json").value());
};

TEST_F(BakedCatalogue, EveryBaseHasAPictureASlimeAndARecipeThatCanBeStirred) {
    for (const CreateElementProto& base : catalogue.protos) {
        SCOPED_TRACE(base.name);
        const SlimeData slime = SlimeStorage::GetSlimeData(base.name);
        EXPECT_TRUE(assets.LoadTexture(base.buttonImage));
        // A base must leave its second material unset.
        EXPECT_FALSE(slime.slimeMat2);
        // Exactly one step may be the trigger; a recipe with none fails just as one with two does.
        EXPECT_EQ(std::ranges::count(base.ingredientActions, true, &IngredientAction::trigger), 1);
        for (const IngredientAction& step : base.ingredientActions) {
            // A count of 0 means the recipe names an unknown ingredient, and 2 that the name is
            // ambiguous.
            EXPECT_EQ(std::ranges::count(catalogue.ingredients, step.ingredient, &CreateIngredient::name), 1);
        }
    }
}

TEST_F(BakedCatalogue, EveryDecorationHasAPictureAndPieces) {
    for (const CreateElementDeco& deco : catalogue.decos) {
        SCOPED_TRACE(deco.name);
        EXPECT_TRUE(assets.LoadTexture(deco.buttonImage));
        // The entry for no decoration still needs a picture, but has no pieces to count.
        if (!deco.IsNone()) EXPECT_GT(SlimeStorage::GetSlimeData(deco.name).ChildCount(), 0);
    }
}

TEST_F(BakedCatalogue, EveryAssetThatAnIngredientNamesExists) {
    for (const CreateIngredient& ingredient : catalogue.ingredients) {
        SCOPED_TRACE(ingredient.name);
        EXPECT_TRUE(assets.LoadTexture(ingredient.icon));
        // From here on the names are optional: an empty one passes without a load, while the icon
        // above is required.
        EXPECT_TRUE(ingredient.particles.empty() || assets.LoadTexture(ingredient.particles));
        EXPECT_TRUE(ingredient.overlayMaterial.empty() || assets.LoadMaterial(ingredient.overlayMaterial));
        EXPECT_TRUE(ingredient.audio.empty() || assets.LoadClip(ingredient.audio));
        EXPECT_TRUE(ingredient.startSlimeName.empty() ||
                    SlimeStorage::GetSlimeData(ingredient.startSlimeName).slimeMat1);
    }
}

}  // namespace
}  // namespace quelmora
