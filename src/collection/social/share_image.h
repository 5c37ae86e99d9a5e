#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Keeps "share.png": a square picture of the current slime in its jar.
class ShareImage : public Component, public Singleton<ShareImage> {
public:
    static constexpr int SIZE = 640;

    void MarkStale() { shareImageReady = false; }
    /// Writes it within a few frames, unless it is ready.
    void Refresh();
    bool IsReady() const { return shareImageReady; }

private:
    void OnCreate() override;
    Routine RenderShareImage();
    TexturePtr TakePicture();
    void Write(const Texture& picture);

    Handle<Object> createRecordPanel;
    Handle<Object> recCamera;
    bool shareImageReady = false;
    int latestRequest = 0;
};

}  // namespace quelmora
