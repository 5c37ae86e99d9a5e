/*
 * Sends touches, keys and text to interface controls and checks who receives them. A raycast picks
 * the topmost target under a finger, and the control there, or one above it in the tree, follows
 * the gesture until the finger lifts. The fixture supplies a canvas at whose middle panels are
 * placed by default, and counts clicks. The later tests cover what a gesture does to toggles, a
 * slider and a text field.
 */
#include <stdexcept>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/raycast.h"
#include "support/engine_fixture.h"

namespace quelmora {
namespace {

class ControlsTest : public EngineFixture {
protected:
    Button& AddButton(Vec2 position = {}) {
        auto& button = AddPanel(canvas, "Button", {100, 100}, position).Add<Button>();
        button.clicked.Connect([this] { ++clicks; });
        return button;
    }

    const Vec2 middle{270, 540};
    Object& canvas = AddCanvas();
    int clicks = 0;
};

TEST_F(ControlsTest, ARayStopsAtTheTopmostTargetThatIsReallyThere) {
    Object& below = AddPanel(canvas, "Below", {300, 300});
    Object& frame = AddRect(canvas, "Frame", {100, 100});
    Object& above = AddPanel(frame, "Above", {200, 200});
    // 80 to the right lies outside the frame, which reaches 50, but inside Above, which reaches
    // 100, and Below, which reaches 150. The frame has no graphic and is never hit itself.
    const Vec2 outsideFrame = middle + Vec2(80, 0);
    EXPECT_EQ(RaycastInterface(outsideFrame), &above);
    EXPECT_EQ(RaycastInterface({1, 1}), nullptr);

    // Clipping cuts off hits as well as drawing, so Above now counts only within the frame.
    frame.Add<ClipRect>();
    EXPECT_EQ(RaycastInterface(outsideFrame), &below);
    EXPECT_EQ(RaycastInterface(middle), &above);

    above.localScale = Vec3(0);
    EXPECT_EQ(RaycastInterface(middle), &below);
    above.localScale = Vec3(1);
    frame.Add<CanvasGroup>().Enable(false);
    EXPECT_EQ(RaycastInterface(middle), &below);
    below.SetActive(false);
    EXPECT_EQ(RaycastInterface(middle), nullptr);
}

TEST_F(ControlsTest, AButtonClicksOnlyWhenLiftedOverItWhileItTakesInput) {
    Button& button = AddButton();
    // The icon lies on top and takes the hit, so the press has to find its way up to the button.
    AddPanel(button.GetObject(), "Icon", {20, 20});
    // The button reaches 50 from its middle, so a lift at 40 is still over it and clicks.
    Drag(middle, middle + Vec2(40, 0));
    EXPECT_EQ(clicks, 1);

    FingerDown(middle);
    EXPECT_TRUE(button.IsPressed());
    FingerMove({0, 0});
    EXPECT_FALSE(button.IsPressed());
    FingerUp({0, 0});
    // A gesture that starts elsewhere does not click, even when it ends on the button.
    Drag({0, 0}, middle);
    canvas.Add<CanvasGroup>().interactable = false;
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, EachFingerHasItsOwnGestureAndOneThatFailsDoesNotStopTheOther) {
    Button& faulty = AddButton();
    // Connected after the counter, so the faulty button's click is counted before the exception:
    // one from each button makes 2.
    faulty.clicked.Connect([] { throw std::runtime_error("as this test intends"); });
    const Vec2 other = ScreenPoint(AddButton({0, 200}).GetObject());
    FingerDown(middle, 0);
    FingerDown(other, 1);
    // Pushed to the device without running a frame, so this lift is handled together with the next
    // one, which must survive its failure.
    device.Push(TouchEvent{TouchEvent::Phase::Up, 0, middle});
    FingerUp(other, 1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AButtonMayVanishUnderTheFinger) {
    AddButton();
    // The second button covers the first. Once it is gone, the finger's lift must not click the
    // one that was beneath.
    Object& top = AddButton().GetObject();
    FingerDown(middle);
    top.Destroy();
    RunFrames(1);
    FingerMove(middle + 1.0f);
    FingerUp(middle);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, TogglesFlipAloneAndExcludeEachOtherInAGroup) {
    auto& first = AddPanel(canvas, "First", {100, 100}).Add<Toggle>(true);
    auto& second = AddPanel(canvas, "Second", {100, 100}, {0, 200}).Add<Toggle>();
    Tap(first.GetObject());
    EXPECT_FALSE(first.IsOn());

    canvas.Add<ToggleGroup>();
    // Adds 1 when switched on and 0 when switched off. In a group the second tap on a lit toggle
    // leaves it on but announces it again, so the count is 2.
    second.changed.Connect([this](bool isOn) { clicks += isOn; });
    for (const Toggle* toggle : {&first, &second, &second}) Tap(toggle->GetObject());
    EXPECT_FALSE(first.IsOn());
    EXPECT_TRUE(second.IsOn());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndFillsItsTrack) {
    Object& track = AddPanel(canvas, "Track", {200, 40});
    auto& fill = AddRect(track, "Fill", {0, 40}).Get<UiRect>();
    auto& slider = track.Add<Slider>(&fill);
    // The track runs from -100 to 100 around the middle, so -50 is a quarter of the way and fills
    // 50 of 200. The drag below ends past the track and stops at 1.
    Tap(middle + Vec2(-50, 0));
    EXPECT_NEAR(fill.Size().x, 50, 0.01f);
    Drag(middle, middle + Vec2(200, 0));
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(ControlsTest, ATextFieldTakesWholeCharactersWhileItHasTheFocus) {
    Object& box = AddPanel(canvas, "Field", {200, 40});
    auto& label = AddRect(box, "Label", {200, 40}).Add<Text>("", 20);
    box.Add<TextInput>(label).characterLimit = 3;
    Send(TextEvent{"early"});
    Tap(box);
    EXPECT_TRUE(device.record.isTextInputOn);
    // Four characters arrive and the limit keeps three, counted as characters and not as bytes.
    // Backspace then removes the whole two-byte letter.
    Send(TextEvent{"aéשx"});
    PressKey(Key::Backspace);
    // A tap on empty space takes the focus away, so the text that follows is dropped.
    Tap({1, 1});
    Send(TextEvent{"late"});
    EXPECT_EQ(label.text, "aé");
    EXPECT_FALSE(device.record.isTextInputOn);
}

}  // namespace
}  // namespace quelmora
