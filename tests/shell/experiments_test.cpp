/*
 * Checks how stored and remote values choose the test groups, as read back from the testers'
 * summary strings.
 */
#include "platform/settings_store.h"
#include "shell/experiments/product_tester.h"
#include "shell/experiments/remote_ab_tester.h"
#include "support/engine_fixture.h"

namespace quelmora {
namespace {

using ExperimentsTest = EngineFixture;

TEST_F(ExperimentsTest, AStoredGroupIsKeptAndBroughtIntoRange) {
    // From zero up, the group is the remainder by two: 7 gives 1 and 2 gives 0. Negative values do
    // not follow their parity, as -1 gives 0 and INT_MIN gives 1.
    for (const auto& [stored, group] : {std::pair{1, 1}, {2, 0}, {7, 1}, {-1, 0}, {INT_MIN, 1}}) {
        Settings().SetInt("ShowYucky", stored);
        Settings().SetInt("Dummy", 0);
        const ProductTester tester({ProdTestType::ShowYucky, ProdTestType::Dummy});
        EXPECT_EQ(tester.GetTestSummaryString(), fmt::format("Yucky-{},Dummy-0", group)) << stored;
    }
    // A share includes its upper bound: exactly 50 is still group 0.
    EXPECT_EQ(ProductTester::GroupAt({50, 50, 0}, 50), 0);
    EXPECT_EQ(ProductTester::GroupAt({50, 50, 0}, 50.01f), 1);
}

TEST_F(ExperimentsTest, ARemoteFlagKeepsItsDefaultUntilAValueArrives) {
    auto& flags = Root().Add<RemoteABTester>();
    EXPECT_EQ(flags.GetTestSummaryString(), "Lock-1");
    EXPECT_TRUE(flags.IsSettingsMissing());
    device.SetRemote("LongLock", "false");
    flags.Update();
    EXPECT_EQ(flags.GetTestSummaryString(), "Lock-0");
}

}  // namespace
}  // namespace quelmora
