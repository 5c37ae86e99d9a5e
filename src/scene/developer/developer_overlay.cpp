/*
 * Builds the developer tools on the topmost layer: a panel for saving and loading slimes, a debug
 * panel with readings, log and tools, and a frame that imitates a screen with a notch. On a device
 * not marked as a developer's, BuildDeveloperOverlay returns at once and neither the panels nor
 * their managers exist. The controls call DebugPanel and DeveloperTools; the skip button instead
 * sets a shared switch for as long as it is held.
 */
#include "scene/developer/developer_overlay.h"

#include "app/developer/debug_panel.h"
#include "app/developer/developer_tools.h"
#include "collection/pictures/image_get.h"
#include "core/util/developer_keys.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "platform/platform.h"
#include "scene/kit/kit.h"
#include "shell/fitters/notch_simulation.h"

namespace quelmora {

namespace {

constexpr Color ALERT_RED = Color::Rgb(0xC4122F);

/// Skips for as long as it is held.
class SkipHold : public Component, public PressHandler {
    void OnPointerDown(const PointerEvent&) override { DeveloperSwitches::Instance().skipPressed = true; }
    void OnPointerUp(const PointerEvent&) override { DeveloperSwitches::Instance().skipPressed = false; }
    // If the button is disabled under the finger, no release may follow, and the switch would stay
    // on; so disabling counts as letting go.
    void OnDisable() override { OnPointerUp({}); }
};

Object& Tool(Object& parent, std::string name, std::string_view icon, std::string text, ClickHandler onClick = {}) {
    return Pill(parent, std::move(name), Sized(260, 76), Flavors::PLAIN, icon, std::move(text), std::move(onClick));
}

void BuildGalleryTest(Object& panel, Object& tools) {
    Object& test = Hidden(Node(panel, "GalleryTestPanel", MiddleBar(-260, 80)));
    int third = 0;
    for (const char* action : {"Screenshot", "Pick image", "Pick video"})
        Headline(test, action, Cell(third++, 3), action, 28);
    test.Add<ImageGet>();
    Tool(tools, "GalleryTestButton", "photo", "Gallery test",
         [test = Handle(test)] { test->SetActive(!test->IsActive()); });
}

void BuildDebugPanel(Object& parent) {
    Object& panel = Node(parent, "DebugPanel");
    // A tab at the left edge, below the gallery's first row and the badge of its first cell.
    RoundButton(panel, "DebugOpenButton", Left(-24, -120, 76, 76), Flavors::GRAPE, "eye",
                [] { DebugPanel::Instance().Open(); });
    Label(Hidden(Shape(panel, "DebugAlert", TopBar(0, 32), ALERT_RED)), "Text", Fill(8, 0), "", Theme::SMALL_TEXT,
          WHITE);

    // Under the alert, and clear of the save panel even on the shortest screen.
    Object& info = Card(panel, "DebugInfoPanel", TopLeft(8, 40, 300, 580));
    // Four labels of 30, five pills of 76 and eight gaps of 6 make 120 + 380 + 48 = 548 of the 580
    // units. Another pill with its gap needs 82 and would not fit.
    Object& tools = Column(info, "Tools", Fill(), 6);
    for (const char* name : {"FPSLabel", "MEMLabel", "TierLabel", "TimeLabel"}) Label(tools, name, Sized(260, 30), "");
    Tool(tools, "UnlockAllButton", "lock", "Unlock all", DebugPanel::UnlockAllCards);
    Tool(tools, "SkipButton", "next", "Hold to skip").Add<SkipHold>();
    Tool(tools, "LogButton", "info", "Log", [] { DebugPanel::Instance().ToggleLog(); });
    // Called between the other tools because its button takes its place in the column by the order
    // of creation.
    BuildGalleryTest(panel, tools);
    Tool(tools, "DebugCloseButton", "close", "Close", [] { DebugPanel::Instance().Close(); });

    // Stands beside its parent: the right edge lies 316 units beyond the info panel's and the
    // width is 308, which leaves a gap of 8. As a child it is hidden along with that panel.
    Object& log = Card(info, "LogPanel", Right(-316, 0, 308, 580));
    Label(ContentOf(VerticalList(log, "LogScrollRect", Fill(16))), "LogText", Sized(270, 540), "", Theme::SMALL_TEXT);
    panel.Add<DebugPanel>();
}

void BuildSavePanel(Object& parent) {
    Object& panel = Hidden(Card(parent, "SavePanel", Bottom(0, Stage::MENU_HEIGHT + 20, 580, 320)));
    const Handle field = TextField(panel, "FilenameInput", TopBar(24, 80, 24), "Slime name").Get<TextInput>();
    // Wraps an action so that the typed name is handed over first and the action then works with
    // it. An empty field hands over nothing, and the action still runs.
    const auto withTypedName = [field](void (*action)()) {
        return [field, action] {
            if (!field->text.empty()) DeveloperTools::OnFilenameInputEndEdit(field->text);
            action();
        };
    };
    Object& files = Row(panel, "Files", TopBar(122, 76));
    Tool(files, "LoadButton", "jar", "Load", withTypedName(DeveloperTools::OnLoad));
    Tool(files, "SaveSlimeButton", "save", "Save", withTypedName(DeveloperTools::OnSave));

    Label(panel, "SquishName", BottomLeft(24, 36, 130, 48), "Squish");
    // Starts at 580 - 24 - 390 = 166, which is 12 units to the right of the label's end at 24 +
    // 130 = 154.
    auto& squish =
        StopsFingers(ProgressBar(panel, "SquishSlider", BottomRight(24, 22, 390, Theme::TOUCH_SIZE))).Get<Slider>();
    // The bar is used for input here, so its slider is switched to accept dragging.
    squish.interactable = true;
    squish.changed.Connect(DeveloperTools::OnSquishChange);
}

void BuildNotchFrame(Object& parent) {
    Object& frame = Hidden(Node(parent, "DebugiPhoneXBorder"));
    // Begins 30 units above the screen's top, as much as its corner radius, so the upper edge
    // looks straight and 88 - 30 = 58 units show.
    Shape(frame, "Notch", Top(0, -30, 360, 88), BLACK, 30);
    Shape(frame, "HomeBar", Bottom(0, 16, 230, 9), BLACK, FULLY_ROUND);
}

}  // namespace

void BuildDeveloperOverlay(const Stage& stage) {
    if (!Device().isDeveloper) return;
    BuildSavePanel(stage.topmost);
    BuildDebugPanel(stage.topmost);
    BuildNotchFrame(stage.topmost);
    stage.managers.Add<DeveloperTools>();
    stage.managers.Add<NotchSimulation>();
}

}  // namespace quelmora
