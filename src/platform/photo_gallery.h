#pragma once

#include <functional>
#include <string>

#include "platform/permissions.h"
#include "platform/service.h"
#include "platform/support/bytes.h"

namespace quelmora {

enum class MediaKind { Image, Video, Other };

class PhotoGallery : public Service {
public:
    /// The path is empty when the player cancelled.
    using Picked = std::function<void(const std::string& path)>;
    using Saved = std::function<void(bool success, const std::string& path)>;

    /// `mimeTypes` is a list with blanks between its entries, such as "image/* video/*".
    virtual Permission Pick(const std::string& title, const std::string& mimeTypes, Picked picked) = 0;
    virtual bool IsPicking() const = 0;
    virtual bool CanPickSeveralKinds() const = 0;

    /// Goes by the ending of the name.
    static MediaKind KindOf(const std::string& path);

    /// Never overwrites: a name that is taken gets a number.
    virtual Permission Save(ByteView picture, const std::string& album, const std::string& fileName, Saved saved) = 0;
};

}  // namespace quelmora
