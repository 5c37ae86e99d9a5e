#pragma once

#include <string>

#include "platform/service.h"

namespace quelmora {

/// Hands things to other apps. Each call returns false when the device has no app for it.
class Launcher : public Service {
public:
    virtual bool OpenProfile(const std::string& handle) = 0;
    virtual bool PlayVideo(const std::string& url) = 0;
};

}  // namespace quelmora
