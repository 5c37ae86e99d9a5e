#pragma once

#include <string>

#include "platform/sample_gift_link.h"

namespace quelmora {

/// What an installation may set in its configuration file; each member's name is its key there.
struct AppConfig {
    std::string giftPageUrl = "https://quelmora.example.com/gift";
    std::string slimePageUrl = "https://quelmora.example.com/slime";
    std::string profileUrl = "https://social.example.com/";  ///< the handle is appended
    std::string consentUrl = "https://ads.example.com/getconfig/pubvendors";
    std::string sampleGiftLink{SAMPLE_GIFT_LINK};  ///< opened by a developer key

    std::string advertGameId = "1000001";
    bool advertTestMode = true;
    bool showInterstitials = false;

    // Written into slime files; ignored when they are read.
    std::string GameLibraryName = "Quelmora, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    std::string LightKindTypeName = "LightType";
    std::string LightKindLibraryName = "Quelmora.Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
};

}  // namespace quelmora
