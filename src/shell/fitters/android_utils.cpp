/*
 * Derives density figures from the display's dpi and compares the window's size with the whole
 * display.
 */
#include "shell/fitters/android_utils.h"

#include "platform/device_info.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace quelmora {

AndroidUtils AndroidUtils::Read() {
    constexpr float BASELINE_DPI = 160;
    const DisplayMetrics display = Device().info->Display();
    const glm::ivec2 pixels = Device().window->Size();
    // Android counts 160 dpi as density 1, so 480 dpi gives 3.
    const float density = display.dpi.x / BASELINE_DPI;
    // The swapped comparison keeps a merely rotated display from counting as a notch.
    return {.density = density,
            .scaledDensity = density,
            .densityDPI = static_cast<int>(display.dpi.x),
            .dpi = display.dpi,
            .pixels = pixels,
            .realSize = display.realSize,
            .isNotch = display.realSize != pixels && display.realSize != glm::ivec2(pixels.y, pixels.x)};
}

}  // namespace quelmora
