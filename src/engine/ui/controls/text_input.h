#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/control.h"
#include "engine/ui/text.h"

namespace quelmora {

/// A field that takes what is typed, from a tap on it until Enter or a touch elsewhere.
class TextInput : public Control {
public:
    /// `label` shows the text, and `placeholder` is shown while there is none.
    explicit TextInput(Text& label, Object* placeholder = nullptr) : label(label), placeholder(placeholder) {}

    bool IsFocused() const { return isFocused; }
    void SetFocused(bool isOn);

    std::string text;
    int characterLimit = 500;

    /// The player has changed the text.
    Signal<const std::string&> edited;

private:
    void OnOperated() override { SetFocused(true); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void Append(std::string_view typed);
    void EraseLastCharacter();
    bool WasTouchedElsewhere() const;

    Handle<Text> label;
    Handle<Object> placeholder;
    bool isFocused = false;
};

}  // namespace quelmora
