/*
 * Builds a small catalogue and checks what is made of it: the errors reported for bad content, the
 * random unlocking of album elements, timed locks and the validity of recipes. Unlocks and locks
 * are kept in the settings, so several tests look there or write there directly. The last test
 * covers the weighted choice by itself, with no catalogue.
 */
#include <gmock/gmock.h>

#include "core/catalogue/catalogue_file.h"
#include "core/catalogue/create_data.h"
#include "core/economy/economics.h"
#include "core/record/slime_data.h"
#include "core/usage/installation.h"
#include "platform/settings_store.h"
#include "support/engine_fixture.h"

namespace quelmora {
namespace {

using ElemType = CreateElement::ElemType;
using testing::ElementsAre;

// Only free has no cost, which leaves cheap and dear as the protos that can be won. No recipe asks
// for Stir, though it is among the ingredients, because the build adds that step itself.
constexpr std::string_view SMALL_CATALOGUE = R"({
    "ingredients": [{"name": "Glue"}, {"name": "Stir"}],
    "protos": [
        {"name": "free", "color": "#888", "ingredientActions": [{"ingredient": "Glue", "trigger": true}]},
        {"name": "cheap", "color": "#888", "cost": 500, "ingredientActions": [{"ingredient": "Glue", "trigger": true}]},
        {"name": "dear", "color": "#888", "cost": 4000, "ingredientActions": [{"ingredient": "Glue", "trigger": true}]}],
    "protoColors": [{"name": "None", "cost": 500, "color": "#888", "buttonColor": "#888"}],
    "decos": [{"name": "beads", "cost": 1500}],
    "canisters": [{"name": "Jar", "id": "dc"}]})";

class CatalogueTest : public EngineFixture {
protected:
    // Takes the lists by value, so that a test can spoil its own copy before the catalogue is
    // built from it.
    CreateData& Start(CatalogueLists lists = ReadCatalogue(SMALL_CATALOGUE)) {
        Root().Add<Installation>();
        return Root().AddChild("Catalogue").Add<CreateData>(std::move(lists));
    }

    std::vector<std::string> errors;
    // Has to come after errors, which it writes to: members are destroyed in reverse order, so the
    // subscription ends while the vector still exists.
    Subscription listener = Log::Written().Subscribe([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
};

TEST_F(CatalogueTest, TheBuildReportsBadContentAndGoesOn) {
    CatalogueLists lists = ReadCatalogue(SMALL_CATALOGUE);
    // One replacement gives two errors: Sand isn't an ingredient, and the action that names it
    // doesn't trigger.
    lists.protos[0].ingredientActions = {{"Sand"}};
    lists.protos[1].ingredientActions.clear();
    lists.decos.push_back(lists.decos[0]);
    lists.canisters.emplace_back().id = "a-b";
    lists.canisters.emplace_back().id = "large";
    const CreateData& catalogue = Start(lists);

    EXPECT_THAT(errors, ElementsAre("Unknown Ingredient Sand in proto free", "No Trigger Action in proto free",
                                    "Missing ingredient actions in proto cheap", "Duplicate CreateElementDeco : beads",
                                    "Canister ID must be alphanumeric: a-b",
                                    "Canister ID is longer than 4 caharacters: large"));
    // Of two decorations with the same name, the lookup finds the later one.
    EXPECT_EQ(catalogue.allDecos.Find("beads"), &catalogue.decos[1]);
    EXPECT_THAT(catalogue.GetCanisterIDs(), ElementsAre("dc"));
    // The recipe of dear listed only Glue; its last step comes from the build.
    EXPECT_EQ(catalogue.protos[2].ingredientActions.back().ingredient, "Stir");
}

TEST_F(CatalogueTest, TheAlbumDrawEmptiesTheLockedElementsOfAKind) {
    CreateData& catalogue = Start();
    // The dearer element weighs less here: 8 at a cost of 500, 3 at 1500.
    EXPECT_EQ(catalogue.allProtos.At("cheap").Weight(), 8);
    EXPECT_EQ(catalogue.allDecos.At("beads").Weight(), 3);
    EXPECT_EQ(catalogue.RandomAlbumUnlock({ElemType::color}), nullptr) << "None is never locked";

    // A set, because the draw may give the two in either order. Drawing also unlocks, so each
    // proto comes up once and the third draw finds none left.
    const std::set<std::string> won{catalogue.RandomAlbumUnlock({ElemType::proto})->name,
                                    catalogue.RandomAlbumUnlock({ElemType::proto})->name};
    EXPECT_THAT(won, ElementsAre("cheap", "dear"));
    EXPECT_EQ(catalogue.RandomAlbumUnlock({ElemType::proto}), nullptr);
    EXPECT_EQ(Settings().GetInt("AlbumUnlock.proto.dear"), 1);
    EXPECT_TRUE(catalogue.AnythingLeftInAlbum());

    // An entry under the element's own name, here with the value 0, is enough for UnlockElement to
    // unlock it. Beads was the last one still locked, so the album is now empty.
    Settings().SetInt("beads", 0);
    catalogue.UnlockElement();
    EXPECT_FALSE(catalogue.AnythingLeftInAlbum());
}

TEST_F(CatalogueTest, LongLocksAreRememberedOutsideTheCapsuleMode) {
    CreateData& catalogue = Start();
    Economics& economics = Root().Add<Economics>();
    CreateElement& dear = catalogue.allProtos.At("dear");
    dear.isLongLock = true;
    dear.lockMinutes = 60;
    // Nothing is stored in the mode that Economics starts with; the same call stores the lock once
    // the mode is Active.
    catalogue.StoreUnlockData();
    EXPECT_FALSE(Settings().HasKey("LOCKED_ELEMENTS_KEY"));

    economics.economicsMode = Economics::Mode::Active;
    catalogue.StoreUnlockData();
    EXPECT_EQ(catalogue.GetRecentUnlocked(), nullptr);
    // The lock lasts 60 minutes, so 3600 seconds end it exactly, and dear becomes the recently
    // unlocked element.
    device.SkipWallClock(3600);
    EXPECT_EQ(catalogue.GetRecentUnlocked(), &dear);
}

TEST_F(CatalogueTest, ARecipeIsValidOnlyWhenWholeAndKnown) {
    using Names = SlimeRecipeData::Names;
    const CreateData& catalogue = Start();
    // The next two recipes each differ from this one in a single place: a decoration that isn't in
    // the catalogue, and an empty list where "any" stood.
    EXPECT_TRUE(catalogue.IsValid({"free", "None", Names{"beads"}, Names{"any"}, Names{""}}));
    EXPECT_FALSE(catalogue.IsValid({"free", "None", Names{"rocks"}, Names{"any"}, Names{""}}));
    EXPECT_FALSE(catalogue.IsValid({"free", "None", Names{"beads"}, Names{}, Names{""}}));
    EXPECT_FALSE(catalogue.IsValid({"free", "None", Names{}, Names{}, std::nullopt}));
    EXPECT_FALSE(catalogue.IsValid({"free", "Teal"}));
}

TEST(WeightedRandomizationTest, EachItemOwnsAsManyRollsAsItWeighs) {
    struct Item final : IWeighted {
        Item(int weight) : weight(weight) {}
        int Weight() const override { return weight; }
        int weight;
    } items[] = {0, 25, 24, 1};
    const std::vector<Item*> list{items, items + 1, items + 2, items + 3};
    // The weights add up to 50, so rolls run from 0 to 49: 0 to 24 belong to the second item, 25
    // to 48 to the third and 49 to the last. The first weighs nothing and gets no roll.
    for (const auto& [roll, index] : {std::pair{0, 1}, {24, 1}, {25, 2}, {48, 2}, {49, 3}}) {
        EXPECT_EQ(WeightedRandomization::ItemAt<Item>(list, roll), items + index) << roll;
    }
    // Even an item without weight is returned when it is the only one. An empty list gives null.
    EXPECT_EQ(WeightedRandomization::ItemAt<Item>(std::span(list).first(1), 0), items);
    EXPECT_EQ(WeightedRandomization::ItemAt<Item>({}, 0), nullptr);
}

}  // namespace
}  // namespace quelmora
