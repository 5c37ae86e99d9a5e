/*
 * Both public methods build an address for Open, which passes it to xdg-open; a failure reported
 * after the start is only logged.
 */
#include "platform/desktop/apps/desktop_launcher.h"

#include <string_view>

#include "platform/desktop/apps/uri.h"
#include "platform/support/log.h"

namespace quelmora {

bool DesktopLauncher::OpenProfile(const std::string& handle) { return Open(profileUrl + EscapeUriSegment(handle)); }

bool DesktopLauncher::PlayVideo(const std::string& url) {
    constexpr std::string_view FILE_SCHEME = "file://";
    return Open(url.starts_with(FILE_SCHEME) ? FileUri(url.substr(FILE_SCHEME.size())) : url);
}

bool DesktopLauncher::Open(const std::string& url) {
    if (url.starts_with('-')) return false;  // it would be read as an option
    return processes.Start({"xdg-open", url}, [url](const ProcessResult& result) {
        if (!result.success) Log::Warning("The desktop has no app that opens {}", url);
    });
}

}  // namespace quelmora
