#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "platform/service.h"

namespace quelmora {

struct DeviceFacts {
    std::string name;
    std::string model;
    std::string graphicsName;
    std::string graphicsType;
    std::string graphicsTier;
    int shaderLevel = 0;
    bool isMobile = false;
    std::optional<int> androidApiLevel;
    std::string thousandsSeparator = ",";  ///< between groups of digits, as the user's locale writes numbers
};

struct DisplayMetrics {
    glm::vec2 dpi{};
    glm::ivec2 realSize{};
};

class DeviceInfo : public Service {
public:
    virtual const DeviceFacts& Facts() const = 0;
    virtual DisplayMetrics Display() const = 0;
    virtual std::size_t MemoryInUse() const = 0;

    /// In multiples of gravity; zero without a sensor.
    virtual glm::vec3 Acceleration() const = 0;
};

}  // namespace quelmora
