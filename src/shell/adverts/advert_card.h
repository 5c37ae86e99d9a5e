#pragma once

#include "engine/scene/component.h"

namespace quelmora {

/// Shows its child "AdvertCard", with the seconds that are left, while an advert is running.
class AdvertCard : public Component {
private:
    void OnLateUpdate() override;
};

}  // namespace quelmora
