/*
 * Declares an overlay whose panel handles are empty until OnCreate, so its opening, closing and
 * log methods must not be called earlier.
 */
#pragma once

#include <string>

#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The developer overlay: frame rate, memory, running time, and which developer switches are on.
class DebugPanel : public Component, public Singleton<DebugPanel> {
public:
    void ShowDevAlert(const std::string& alert);

    void Open() { debugInfoPanel->SetActive(true); }
    void Close() { debugInfoPanel->SetActive(false); }
    void ToggleLog();
    void ScrollToBottom();
    static void UnlockAllCards();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void RefreshLabels();
    void SetLabel(std::string_view name, std::string text);

    Handle<Object> debugInfoPanel;
    Handle<Object> logPanel;
    std::string alertText;
    // A sum of per-frame rates, not an average; RefreshLabels divides it by frames and then clears
    // both along with timer.
    float totalFPS = 0;
    int frames = 0;
    float timer = 0;
};

}  // namespace quelmora
