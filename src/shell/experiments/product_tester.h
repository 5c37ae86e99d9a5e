#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/support/singleton.h"

namespace quelmora {

enum class ProdTestType {
    IncreasedAds01,
    AndroidCoins,
    ShowYucky,
    OnboardCreate,
    SocialPanel,
    ShareCanisterText,
    SlimeStart,
    Dummy
};

/// Local experiments: a device draws its group in each one once, and stays in it for good.
class ProductTester : public Component, public Singleton<ProductTester> {
public:
    using Weights = std::array<float, 3>;

    explicit ProductTester(std::vector<ProdTestType> activeTests);

    /// The group: 0, 1 or 2.
    int Test(ProdTestType type) const { return tests.at(type).group; }
    const std::vector<ProdTestType>& ActiveTests() const { return activeTests; }
    std::string GetTestSummaryString() const;

    /// Puts this device into group 1 of every experiment from the next start on.
    void ActivateAll() const;

    static std::string GetKeyName(ProdTestType type);

    /// The group that a roll from 0 to the sum of the weights lands in.
    static int GroupAt(const Weights& weights, float roll);

private:
    struct Experiment {
        std::string shortName;
        int group;
    };

    void InitTest(ProdTestType type, const std::string& shortTestName, const Weights& weights);

    std::vector<ProdTestType> activeTests;
    std::map<ProdTestType, Experiment> tests;
};

}  // namespace quelmora
