#pragma once

#include <string>

#include "engine/scene/object.h"

namespace quelmora {

/// Names the ingredient that is being stirred in.
class ActionBanner : public Component {
public:
    /// `icon` is the path of a texture, or empty.
    void EnterAction(const std::string& actionText, const std::string& icon);
    void ExitAction();
    void Hide() { GetObject().SetActive(false); }
};

}  // namespace quelmora
