#include "platform/desktop/apps/uri.h"

#include <memory>

#include <curl/curl.h>

namespace quelmora {

std::string EscapeUriSegment(const std::string& text) {
    // libcurl allocates this text, so curl_free must release it.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

std::string FileUri(const std::filesystem::path& absolutePath) {
    std::string uri = "file://";
    for (const auto& segment : absolutePath.relative_path()) uri += "/" + EscapeUriSegment(segment);
    return uri;
}

}  // namespace quelmora
