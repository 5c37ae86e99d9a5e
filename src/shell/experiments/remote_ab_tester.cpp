/*
 * Copies the flags from the remote configuration into memory, where Get and the summary read them,
 * so a newly arrived value counts only after the next Update.
 */
#include "shell/experiments/remote_ab_tester.h"

#include <algorithm>

#include "core/util/text.h"
#include "platform/platform.h"
#include "platform/remote_config.h"

namespace quelmora {

void RemoteABTester::Update() {
    for (auto& [test, flag] : tests) flag.value = Device().remote->GetBool(flag.key, flag.def);
}

bool RemoteABTester::IsSettingsMissing() const {
    return std::ranges::any_of(tests, [](const auto& test) { return !Device().remote->HasKey(test.second.key); });
}

std::string RemoteABTester::GetTestSummaryString() const {
    std::vector<std::string> entries;
    // The format prints the flag as 1 or 0, as in "Lock-1".
    for (const auto& [test, flag] : tests) entries.push_back(fmt::format("{}-{:d}", flag.desc, flag.value));
    return GameUtils::Join(",", entries);
}

}  // namespace quelmora
