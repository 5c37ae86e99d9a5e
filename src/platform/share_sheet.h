#pragma once

#include <functional>
#include <string>

#include "platform/service.h"

namespace quelmora {

struct ShareRequest {
    std::string file;  ///< may be empty
    std::string mimeType;
    std::string subject;
    std::string text;
};

struct ShareResult {
    enum class Outcome { Shared, NotShared };
    Outcome outcome = Outcome::NotShared;
    std::string app;
    std::string notice;  ///< what to tell the player, on a device that has no sheet of its own to show
};

class ShareSheet : public Service {
public:
    virtual void Share(const ShareRequest& request, std::function<void(const ShareResult&)> done) = 0;
};

}  // namespace quelmora
