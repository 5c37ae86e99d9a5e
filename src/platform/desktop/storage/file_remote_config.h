#pragma once

#include "platform/common/json_remote_config.h"
#include "platform/files.h"

namespace quelmora {

/// "remote_config.json" in the persistent folder stands in for a server. It is read at start and on each resume.
class FileRemoteConfig : public JsonRemoteConfig {
public:
    explicit FileRemoteConfig(const Files& files) : files(files) { Fetch(); }

    void OnPause(bool isPaused) override {
        if (!isPaused) Fetch();
    }

private:
    void Fetch();

    const Files& files;
};

}  // namespace quelmora
