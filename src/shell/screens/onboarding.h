#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "platform/support/singleton.h"

namespace quelmora {

enum class OnboardState { BeforePlay = 10, BeforeCreate = 20, FirstCreate = 30, BeforeGacha = 40, Done = 50 };

/// How far a new player has come, worked out anew on every query.
class Onboarding : public Component, public Singleton<Onboarding> {
public:
    OnboardState GetOnboardState() const;
    bool IsDone() const { return GetOnboardState() == OnboardState::Done; }

    /// The first capsule was opened.
    void OnBoardComplete();

    std::function<bool()> isCreating = [] { return false; };
    std::function<int()> completedCreations = [] { return 0; };
    std::function<int()> openedGachas = [] { return 0; };
};

}  // namespace quelmora
