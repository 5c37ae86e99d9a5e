#pragma once

#include "platform/device_info.h"

namespace quelmora {

class DesktopInfo : public DeviceInfo {
public:
    /// The window's GL context must be current.
    DesktopInfo();

    const DeviceFacts& Facts() const override { return facts; }
    DisplayMetrics Display() const override;
    std::size_t MemoryInUse() const override;
    glm::vec3 Acceleration() const override { return {}; }

private:
    DeviceFacts facts;
};

}  // namespace quelmora
