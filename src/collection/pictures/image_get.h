#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace quelmora {

/// Lets a developer try the photo gallery by hand: a touch on the left third of the screen saves a screenshot,
/// one in the middle picks a picture, and one on the right picks a video.
class ImageGet : public Component {
public:
    void PickImage(int maxSize);
    static void PickVideo();
    static void PickImageOrVideo();

private:
    void OnUpdate() override;

    static Routine TakeScreenshotAndSave();
    static Routine ShowForAWhile(TexturePtr picture);
};

}  // namespace quelmora
