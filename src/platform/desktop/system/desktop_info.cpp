/*
 * Describes the machine to the rest of the program. The constructor gathers the lasting facts
 * once, while the display's metrics and the memory in use are asked of the system at each call.
 */
#include "platform/desktop/system/desktop_info.h"

#include <algorithm>
#include <fstream>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/desktop/system/locale_numbers.h"

namespace quelmora {

namespace {

constexpr float USUAL_DPI = 96;
constexpr int GLES3_SHADER_LEVEL = 35;

std::string ModelName(const utsname& system) {
    std::string product;
    // Where the file is missing or empty, the name falls back to system and machine, such as
    // "Linux x86_64".
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), product);
    return product.empty() ? std::string(system.sysname) + " " + system.machine : product;
}

}  // namespace

DesktopInfo::DesktopInfo() {
    utsname system{};
    uname(&system);
    facts.name = system.nodename;
    facts.model = ModelName(system);
    facts.graphicsName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    facts.graphicsType = "OpenGLES3";
    // Mesa's software renderers. The name of llvmpipe goes on with details of its build, so only
    // its start is compared.
    const bool drawsInSoftware = facts.graphicsName.starts_with("llvmpipe") || facts.graphicsName == "softpipe";
    facts.graphicsTier = drawsInSoftware ? "Tier1" : "Tier3";
    facts.shaderLevel = GLES3_SHADER_LEVEL;
    facts.thousandsSeparator = ThousandsSeparatorOf(NumbersLocaleName());
}

DisplayMetrics DesktopInfo::Display() const {
    // SDL answers with a negative number when there is no window to ask about; the first display
    // then stands in.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(SDL_GL_GetCurrentWindow()));
    DisplayMetrics metrics;
    if (SDL_GetDisplayDPI(display, nullptr, &metrics.dpi.x, &metrics.dpi.y) != 0) metrics.dpi = glm::vec2(USUAL_DPI);
    SDL_DisplayMode mode{};
    // The mode starts zeroed, so a failed query gives a size of 0 by 0.
    SDL_GetDesktopDisplayMode(display, &mode);
    metrics.realSize = {mode.w, mode.h};
    return metrics;
}

std::size_t DesktopInfo::MemoryInUse() const {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    // The kernel counts in pages, total size first and resident size second. With pages of 4096
    // bytes, 1000 resident pages make 4,096,000 bytes. A failed read gives 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace quelmora
