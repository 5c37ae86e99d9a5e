#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// A short message with an optional picture. Its own animation takes it away again.
class Toast : public Component, public Singleton<Toast> {
public:
    void ShowNotification(std::string content, bool supportRichText = false, TexturePtr image = nullptr,
                          float animSpeed = 1);

    /// "<br>" breaks the line.
    void ShowNotificationRichText(std::string content);

private:
    void OnCreate() override;
};

}  // namespace quelmora
