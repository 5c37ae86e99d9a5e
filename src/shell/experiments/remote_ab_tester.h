/*
 * Keeps a table of remotely decided flags, filled on creation and refreshed by Update.
 */
#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "platform/support/singleton.h"

namespace quelmora {

enum class RemoteABTest { LongLock };

/// Experiment flags that the remote configuration decides.
class RemoteABTester : public Component, public Singleton<RemoteABTester> {
public:
    /// Reads every flag again.
    void Update();

    bool Get(RemoteABTest test) const { return tests.at(test).value; }
    bool IsSettingsMissing() const;
    std::string GetTestSummaryString() const;

private:
    struct RemoteABTestData {
        std::string key;
        std::string desc;
        bool def;
        // Starts at the default, so Get has an answer even before the first Update.
        bool value = def;
    };

    void OnCreate() override { Update(); }

    // Each test needs an entry here, or Get throws; its value is left out and so takes the
    // default.
    std::map<RemoteABTest, RemoteABTestData> tests{{RemoteABTest::LongLock, {"LongLock", "Lock", true}}};
};

}  // namespace quelmora
