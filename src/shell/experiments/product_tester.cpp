/*
 * Puts the device into a group of each experiment and reports the groups of the active ones. The
 * constructor registers every experiment through InitTest, which draws a group with GroupAt when
 * the settings hold none under the experiment's key and otherwise reads the stored one. From then
 * on Test and the summary answer from memory, not from the settings.
 */
#include "shell/experiments/product_tester.h"

#include <algorithm>

#include "core/util/text.h"
#include "engine/math/random.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace quelmora {

namespace {

// Indexed by the value of ProdTestType, so the order must match the enum. The names are also the
// settings keys: under a changed name, a device would draw its group afresh.
constexpr std::array KEY_NAMES{"IncreasedAds01", "AndroidCoins",      "ShowYucky",  "OnboardCreate",
                               "SocialPanel",    "ShareCanisterText", "SlimeStart", "Dummy"};
constexpr int GROUP_COUNT = 3;

}  // namespace

ProductTester::ProductTester(std::vector<ProdTestType> activeTests)
    : Singleton(SecondInstance::IsRefused, "Multiple ProductTester instances"), activeTests(std::move(activeTests)) {
    InitTest(ProdTestType::IncreasedAds01, "Ads", {98, 2, 0});
    InitTest(ProdTestType::AndroidCoins, "Coins", {2, 98, 0});
    InitTest(ProdTestType::SocialPanel, "Social", {95, 5, 0});
    InitTest(ProdTestType::ShareCanisterText, "Sharetxt", {95, 5, 0});
    InitTest(ProdTestType::SlimeStart, "SlStart", {50, 50, 0});
    InitTest(ProdTestType::OnboardCreate, "Create", {80, 20, 0});
    InitTest(ProdTestType::ShowYucky, "Yucky", {50, 50, 0});
    InitTest(ProdTestType::Dummy, "Dummy", {50, 50, 0});

    for (std::size_t i = 0; i < KEY_NAMES.size(); ++i) {
        if (!tests.contains(static_cast<ProdTestType>(i))) {
            throw std::invalid_argument(fmt::format("Missing Initialization for test: {}", KEY_NAMES[i]));
        }
    }
}

void ProductTester::InitTest(ProdTestType type, const std::string& shortTestName, const Weights& weights) {
    const std::string key = GetKeyName(type);
    if (tests.contains(type)) throw std::invalid_argument("Duplicate test initialization: " + key);
    if (std::ranges::any_of(tests, [&](const auto& test) { return test.second.shortName == shortTestName; })) {
        throw std::invalid_argument("Duplicate short test name: " + shortTestName);
    }
    if (std::ranges::min(weights) < 0) throw std::invalid_argument("Negative probabilities found in test: " + key);

    if (!Settings().HasKey(key)) {
        Settings().SetInt(key, GroupAt(weights, Random::Range(0.0f, weights[0] + weights[1] + weights[2])));
    }
    // Brings any stored number into 0 to 2, negative ones too: -1 becomes 2. The loop then steps
    // past groups of weight zero, so with {98, 2, 0} a stored 5 becomes 2 and ends as 0. It needs
    // at least one weight above zero to finish.
    int group = (Settings().GetInt(key) % GROUP_COUNT + GROUP_COUNT) % GROUP_COUNT;
    while (weights[group] == 0) group = (group + 1) % GROUP_COUNT;

    tests[type] = {shortTestName, group};
    Log::Info("Test value for {}: {}", key, group);
}

int ProductTester::GroupAt(const Weights& weights, float roll) {
    int group = 0;
    while (group < GROUP_COUNT - 1 && weights[group] < roll) roll -= weights[group++];
    return group;
}

std::string ProductTester::GetKeyName(ProdTestType type) { return KEY_NAMES.at(static_cast<std::size_t>(type)); }

std::string ProductTester::GetTestSummaryString() const {
    std::vector<std::string> entries;
    for (const ProdTestType type : activeTests)
        entries.push_back(fmt::format("{}-{}", tests.at(type).shortName, Test(type)));
    return GameUtils::Join(",", entries);
}

// Writes only the settings; the groups in memory were fixed by the constructor.
void ProductTester::ActivateAll() const {
    for (const char* key : KEY_NAMES) Settings().SetInt(key, 1);
}

}  // namespace quelmora
