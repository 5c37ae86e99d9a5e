/*
 * Starts xdg-open for profiles and videos, and Poll drives the runner that holds those processes.
 */
#pragma once

#include "platform/desktop/system/process_runner.h"
#include "platform/launcher.h"

namespace quelmora {

/// Opens things with xdg-open.
class DesktopLauncher : public Launcher {
public:
    explicit DesktopLauncher(std::string profileUrl) : profileUrl(std::move(profileUrl)) {}

    bool OpenProfile(const std::string& handle) override;
    bool PlayVideo(const std::string& url) override;

    void Poll() override { processes.Poll(); }

private:
    bool Open(const std::string& url);

    // The encoded handle follows this directly, so any separator must be part of it.
    std::string profileUrl;
    ProcessRunner processes;
};

}  // namespace quelmora
