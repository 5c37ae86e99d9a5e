#pragma once

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "fun/painting/paint_brush.h"
#include "fun/slime_canvas.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Finger painting on a pale slime, which ends in a finished picture.
class ColorizeSlime : public Component, public Singleton<ColorizeSlime> {
public:
    void Init() { StartRoutine(InitCR()); }

    /// Dips the brush in a palette button's colour.
    void OnChangeColor(const Image& image);
    void OnDone();

private:
    void OnCreate() override;
    void OnStart() override;

    Routine InitCR();
    Routine RunAnimation();

    /// Returns whether a finger is on the slime.
    bool FollowFinger(SlimeCanvas& canvas);
    void FadeInstructions(bool areWanted);
    bool OnFinalize();

    bool isActive = false;
    Handle<Object> mainPanel;
    Handle<Object> startPanel;
    Handle<Object> colorSelector;
    float startTime = 0;
    PaintBrush brush;
};

}  // namespace quelmora
