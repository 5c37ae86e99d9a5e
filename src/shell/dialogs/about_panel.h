/*
 * Declares the about panel's component, whose public link decides whether its Instagram entry
 * appears.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quelmora {

class AboutPanel : public Component {
public:
    void OpenInstagram();

    std::string instagramLink = "quelmora";

private:
    void OnEnable() override;
};

}  // namespace quelmora
