/*
 * Tests the script player on a toy game built here. The toy's buttons and its component write what
 * reaches them into the settings, and the scripts read those back with their expectations. One
 * helper runs a script on a new player and returns what it printed; a test that needs the player
 * afterwards makes its own. Names, positions and numbers in the scene are tied to the scripts
 * below, so they have to change together.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/render/image_codec.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/settings_store.h"
#include "play/player.h"

namespace quelmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// `position` is the centre: a size of 100 by 50 at (0, 300) reaches from -50 to 50 across and from
// 275 to 325 up. As a raycast target the panel catches touches, and so can cover what lies behind
// it.
Object& AddPanel(Object& parent, std::string name, Vec2 size, Vec2 position = {}) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<UiRect>().SetOffsets(position - size / 2.0f, position + size / 2.0f);
    object.Add<Image>().isRaycastTarget = true;
    return object;
}

Object& AddButton(Object& parent, std::string name, Vec2 position, std::function<void()> action) {
    Object& object = AddPanel(parent, std::move(name), {100, 50}, position);
    object.Add<Button>().clicked.Connect(std::move(action));
    return object;
}

/// Notes in the settings what reaches it.
class Toy : public Component {
    void OnStart() override {
        // Goes up by one with every launch, which lets the scripts count restarts.
        Settings().AddInt("Starts", 1);
        NoteNotification("launch");
    }

    void OnPause(bool isPaused) override {
        // Posted on pausing, so a script that has not left the game finds nothing scheduled.
        // Tapping it later yields the type "seven".
        if (isPaused) Device().notifications->Post({.id = 7, .data = {{"type", "seven"}}});
        if (!isPaused) NoteNotification("return");
    }

    void OnUpdate() override {
        if (Input::Instance().WasKeyPressed(Key::Back)) Engine::Instance().Quit();
        for (const Finger& finger : Input::Instance().fingers) {
            // The 8.8 units are twice the 4.4 given to the camera, over a screen 1080 pixels high.
            // The threshold of 0.05 units is thus about 6 pixels of movement in a frame.
            const float unitsPerPixel = 8.8f / 1080;
            if (!finger.startedOverGui && glm::length(finger.ScreenDelta()) * unitsPerPixel > 0.05f) {
                // Counts once per finger and frame, so two fingers moving together add two.
                // Fingers that went down on a control add nothing.
                Settings().AddInt("Stirs", 1);
            }
        }
        SceneObject("Stirred").SetActive(Settings().GetInt("Stirs") >= 500);

        // Like a virtualised row, it is only there while the list is near it.
        SceneObject("Far Row").SetActive(SceneObject("List").Get<ScrollView>().NormalizedPosition().y < 0.2f);
    }

    static void NoteNotification(const std::string& way) {
        // Leaves the setting alone when the game wasn't opened from a notification.
        if (const auto data = Device().notifications->OpenedFrom()) Settings().SetString(way, data->at("type"));
    }
};

void BuildToy(Object& root) {
    Object& eye = root.AddChild("UiCamera");
    eye.localPosition.z = -20;
    Object& canvas = root.AddChild("Canvas");
    canvas.layer = Layer::Interface;
    canvas.Add<Canvas>(eye.Add<Camera>(4.4f, LayerMask{Layer::Interface}), Vec2(540, 1080));
    canvas.Add<Toy>();

    const auto countTap = [] { Settings().AddInt("Taps of Beads", 1); };
    // A hidden button with the same name as the one below and no effect. A tap on the bare name
    // has to pass it over for the count to rise.
    AddButton(canvas, "Water Beads", {0, 400}, [] {}).SetActive(false);
    Object& beads = AddButton(AddPanel(canvas, "Tab.User", {200, 100}, {0, 400}), "Water Beads", {}, countTap);
    // Lies on top of the button, so a tap on the price must still reach the button beneath.
    AddPanel(beads, "Price", {50, 20}).Add<Text>("1,200 gold coins", 10);
    AddButton(canvas, "Throws", {-200, 400}, [] {
        // Throws until a script sets "Harmless", as the monkey test does.
        if (!Settings().HasKey("Harmless")) throw std::runtime_error("thrown on purpose");
    });
    AddButton(canvas, "Complains", {200, 400}, [] { Log::Error("logged on purpose"); });
    AddButton(canvas, "Buried", {0, 300}, countTap);
    // Same place and size as "Buried" but added later, so it lies on top and takes the touches.
    AddPanel(canvas, "Lid", {100, 50}, {0, 300});
    AddPanel(canvas, "Stirred", {1, 1});

    Object& list = AddPanel(canvas, "List", {200, 200}, {0, -400});
    list.Add<ClipRect>();
    list.Add<ScrollView>();
    // The content is 2000 high in a window of 200. Its centre at -900 puts its top edge at 100,
    // level with the top of the list, so the list starts scrolled to the top.
    Object& rows = AddPanel(list, "Rows", {200, 2000}, {0, -900});
    // In the middle of the content, 900 below the middle of the list, so it is off the screen
    // until scrolled to.
    AddButton(rows, "Row", {}, countTap);
    AddButton(rows, "Far Row", {0, -900}, countTap);
}

void StartToy(Engine& engine) {
    engine.linkOpened.Connect([](const std::string& url) { Settings().SetString("Link", url); });
    Scene::Instance().Register("Toy", BuildToy);
    Scene::Instance().Load("Toy");
}

// Returns the printed output when the script succeeds; a failing command throws a ScriptError out
// of here.
std::string Play(std::string_view script) {
    std::ostringstream output;
    Player player({}, StartToy, output);
    player.Run(script);
    player.Finish();
    return output.str();
}

TEST(PlayerTest, EveryKindOfFailureNamesItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"dance now", "unknown command"},
        {"wait soon", "\"soon\" is not a number"},
        {"frames 1 2", "\"2\" is left over"},
        {"tap Nothing", "Nothing does not exist"},
        {"tap Stirred", "Stirred is hidden"},
        {"tap Buried", "Buried is covered by Canvas/Lid"},
        {"tap Row", "Row is off the screen"},
        {"tap Throws", "an exception reached the main loop: thrown on purpose"},
        {"tap Complains", "the game logged an error: logged on purpose"},
        {"until shown Stirred", "still waiting after 120 s"},
        {"scroll-to Nothing", "Nothing does not exist"},
        {"expect hidden Lid", "Canvas/Lid is shown"},
        {"expect text Water Beads 200", "Water Beads says \"1,200 gold coins\""},
        {"expect setting Starts 2", "Starts is \"1\""},
        {"expect setting Unknown 1", "Unknown is not set"},
        {"expect event Rate", "it was sent 0 times"},
        {"expect log purpose", "no line of the log holds that"},
        {"expect scheduled 7", "scheduled are: none"},
        {"expect saved 1", "0 pictures were saved"},
        {"expect shared gift", "nothing was shared"},
        {"include missing.steps", "cannot read"},
    };
    for (const auto& [command, complaint] : cases) {
        const std::string script = "# a comment\n\n" + command + "\nframes 1";
        EXPECT_THAT([&] { Play(script); },
                    ThrowsMessage<ScriptError>(HasSubstr("line 3: " + command + ": " + complaint)));
    }
}

TEST(PlayerTest, FingersReachWhatThePathsName) {
    // The taps run from 10 to 15: the button, its price, the two rows, and finger 3 pressed and
    // lifted by hand. That finger's point, 0.5 across and 0.13 down, is the middle of the button.
    // After 120 stirs, 380 more are needed before "Stirred" appears.
    Play(R"(set-int Taps of Beads 10
            tap Water Beads
            tap Canvas/Tab.User/Price
            expect text Tab.User/Water Beads 1,200 gold coins
            scroll-to Row
            tap Row
            scroll-to Far Row
            tap Far Row
            down 3 0.5 0.13
            up 3
            frames 2
            expect setting Taps of Beads 15
            tap Complains
            expect log on purpose
            stir 1 2
            expect setting Stirs 120
            stir-until shown Stirred)");
}

TEST(PlayerTest, LinksAndNotificationsLaunchTheGameOrBringItBack) {
    // The first tap launches the game, so it is noted under "launch"; the next finds it running
    // and is noted under "return". After a restart the same notification counts as a launch again.
    // The final 4 is the first launch and three restarts.
    Play(R"(tap-notification 400001
            expect setting launch energy
            tap-notification 7
            expect setting return seven
            pause
            open-link first
            expect setting Link first
            restart
            tap-notification 7
            expect setting launch seven
            restart
            open-link second
            expect setting Link second
            back
            expect quit
            restart
            expect setting Starts 4)");
}

TEST(PlayerTest, TheMonkeyOutlivesPausesAndQuits) {
    Player player({}, StartToy);
    // Without "Harmless", a random tap on "Throws" would raise its exception.
    player.Run("set-int Harmless 1\nmonkey 200");
    // More than one start shows that the game was quit and launched again on the way. The tap at
    // the end shows that it can still be played.
    EXPECT_GT(Settings().GetInt("Starts"), 1);
    EXPECT_GT(Settings().GetInt("Taps of Beads"), 0);
    player.Run("tap Water Beads");
}

TEST(PlayerTest, ItReportsControlsFrameTimesAndTheScreen) {
    const TemporaryFolder folder;
    // The subfolder doesn't exist yet, so taking the picture has to create it.
    const std::string shot = folder.Path() / "new folder/shot.png";
    const std::string output = Play("controls\nframe-times\nframes 3\nframe-times\nshot " + shot);
    // Left, top, width and height as fractions of the 540 by 1080 canvas, from the top left. The
    // button spans 220 to 320 across, and 220 / 540 is 0.407; its top is 115 down, and 115 / 1080
    // is 0.106.
    EXPECT_THAT(output, HasSubstr("Canvas/Tab.User/Water Beads 0.407 0.106 0.185 0.046\n"));
    // Covered by the lid, so it isn't listed as a control.
    EXPECT_THAT(output, testing::Not(HasSubstr("Buried")));
    // The second report covers just the 3 frames since the first.
    EXPECT_THAT(output, HasSubstr("frames 3 median "));

    std::ifstream file(shot);
    EXPECT_EQ(ReadImageSize(Bytes(std::istreambuf_iterator<char>(file), {})), glm::ivec2(540, 1080));
}

}  // namespace
}  // namespace quelmora
