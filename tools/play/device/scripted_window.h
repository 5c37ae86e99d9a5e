#pragma once

#include <utility>

#include "play/device/device_state.h"

namespace quelmora {

/// A screen of a fixed size whose events are pushed by a script. What was drawn stays in the default framebuffer.
class ScriptedWindow : public Window {
public:
    ScriptedWindow(glm::ivec2 size, const DeviceAnswers& answers, DeviceRecord& record)
        : size(size), answers(answers), record(record) {}

    void Push(WindowEvent event) { events.push_back(std::move(event)); }

    glm::ivec2 Size() const override { return size; }
    SafeArea GetSafeArea() const override { return answers.safeArea.value_or(SafeArea{0, static_cast<float>(size.y)}); }

    std::vector<WindowEvent> TakeEvents() override { return std::exchange(events, {}); }
    void SetTextInput(bool isOn) override { record.isTextInputOn = isOn; }

    void SetVerticalSync(bool) override {}
    void Present() override {}

private:
    glm::ivec2 size;
    const DeviceAnswers& answers;
    DeviceRecord& record;
    std::vector<WindowEvent> events;
};

}  // namespace quelmora
