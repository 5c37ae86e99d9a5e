#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace quelmora {

class SlimeCreator;

/// A base slime made from a picture. No platform has a source for that picture, so no list offers it.
class GreenscreenEntry {
public:
    GreenscreenEntry(SlimeCreator& creator, Object& mainPanel) : creator(creator), mainPanel(mainPanel) {}

    /// Explains itself the first time.
    void OnCreateGreenscreen();
    void OnGreenscreenLoad();
    void OnGreenscreenCancel();
    /// Blends the picture into the slime. Without one, the creation is cancelled.
    void SetGreenscreen(const Texture* picture);

private:
    Object& OnboardPanel() const { return mainPanel.DeepChild("GreenScreenOnboardPanel"); }

    SlimeCreator& creator;
    Object& mainPanel;
};

}  // namespace quelmora
