#pragma once

#include <functional>

#include "platform/service.h"
#include "platform/support/bytes.h"

namespace quelmora {

class Wallpaper : public Service {
public:
    virtual bool IsSupported() const = 0;

    /// Sets the PNG picture behind both the home screen and the lock screen.
    virtual void Set(ByteView png, std::function<void(bool success)> done) = 0;
};

}  // namespace quelmora
