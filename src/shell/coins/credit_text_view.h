#pragma once

#include "engine/scene/component.h"

namespace quelmora {

/// A number on the info bar.
class CreditTextView : public Component {
public:
    enum class Shows { CoinBalance, WhatIsSet };

    explicit CreditTextView(Shows shows) : shows(shows) {}

    void Set(int value);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Shows shows;
};

}  // namespace quelmora
