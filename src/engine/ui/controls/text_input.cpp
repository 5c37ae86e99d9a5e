/*
 * Edits a UTF-8 string while the field has focus. A click that the base control lets through gives
 * focus; each update then applies Backspace before the typed text. The label is written in the
 * late update and so also shows text that other code has set.
 */
#include "engine/ui/controls/text_input.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/raycast.h"
#include "platform/platform.h"

namespace quelmora {

namespace {

/// In UTF-8, every byte of a character but the first has this form.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

void TextInput::SetFocused(bool isOn) {
    // The window hears of real changes only, so disabling an unfocused field doesn't end another
    // field's typing.
    if (std::exchange(isFocused, isOn) != isOn) Device().window->SetTextInput(isOn);
}

void TextInput::OnUpdate() {
    if (!isFocused) return;
    const Input& input = Input::Instance();
    const std::string before = text;
    if (input.WasKeyPressed(Key::Backspace)) EraseLastCharacter();
    Append(input.TypedText());
    if (text != before) edited.Emit(text);
    if (input.WasKeyPressed(Key::Enter) || WasTouchedElsewhere() || !TakesInput()) SetFocused(false);
}

void TextInput::OnLateUpdate() {
    label->text = text;
    if (placeholder) placeholder->SetActive(text.empty());
}

void TextInput::OnDisable() {
    Control::OnDisable();
    SetFocused(false);
}

void TextInput::Append(std::string_view typed) {
    text += typed;
    // The limit counts characters, not bytes, over the whole text; the excess goes from the end.
    for (auto count = std::ranges::count_if(text, StartsCharacter); count > characterLimit; --count) {
        EraseLastCharacter();
    }
}

void TextInput::EraseLastCharacter() {
    const auto last = std::find_if(text.rbegin(), text.rend(), StartsCharacter);
    // The base of a reverse iterator lies one past its element, so stepping back gives the first
    // byte. For a two-byte last character both bytes go.
    if (last != text.rend()) text.erase(std::prev(last.base()), text.end());
}

bool TextInput::WasTouchedElsewhere() const {
    return std::ranges::any_of(Input::Instance().fingers, [this](const Finger& finger) {
        return finger.IsDown() &&
               FindPointerTarget<PressHandler>(RaycastInterface(finger.screenPosition)) != &GetObject();
    });
}

}  // namespace quelmora
