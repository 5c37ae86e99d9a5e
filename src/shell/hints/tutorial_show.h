#pragma once

#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Two one-line tips for a new player, and the record of which they have completed.
class TutorialShow : public Component, public Singleton<TutorialShow> {
public:
    TutorialShow(Object& step1, Object& step2) : step1(step1), step2(step2) {}

    void CompleteStep1();
    void CompleteStep2();

private:
    void OnStart() override;

    Routine CloseFirstStep();

    Handle<Object> step1;
    Handle<Object> step2;
};

}  // namespace quelmora
