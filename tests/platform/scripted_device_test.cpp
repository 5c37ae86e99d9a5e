/*
 * Checks the scripted device: drawing without a display, what a restart keeps, file faults and
 * adverts timed by its clock. Device() reaches the services of the device that the test has set
 * up, and Wait moves time on for them.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "platform/adverts.h"
#include "platform/files.h"
#include "platform/remote_config.h"
#include "platform/settings_store.h"
#include "play/device/scripted_device.h"

namespace quelmora {
namespace {

// The clock jumps first and a single poll follows, so the services see the whole wait as one step.
void Wait(double seconds) {
    Device().clock->SleepUntil(Device().clock->RealTime() + seconds);
    Device().Poll();
}

TEST(ScriptedDevice, DrawsWithDepthAndNoDisplay) {
    const ScriptedDevice device({.screenSize = {90, 160}});
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_GE(depthBits, 16);

    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Bytes corner(4);
    glReadPixels(89, 159, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    EXPECT_EQ(corner, (Bytes{0, 255, 0, 255}));
}

TEST(ScriptedDevice, RestartKeepsSettingsWallClockAndRemoteValues) {
    ScriptedDevice device({.hasGraphics = false});
    Settings().SetInt("coins", 7);
    device.SetRemote("flag", "true");
    device.SkipWallClock(58);
    Wait(2);

    device.Restart();
    EXPECT_EQ(Settings().GetInt("coins"), 7);
    EXPECT_TRUE(Device().remote->GetBool("flag", false));
    // Skipping 58 seconds and waiting 2 makes the minute; the real time starts again from 0.
    EXPECT_EQ(Device().clock->UtcNow(), ScriptedDevice::FIRST_START + std::chrono::minutes(1));
    EXPECT_EQ(Device().clock->RealTime(), 0);
}

TEST(ScriptedDevice, FailsOnlyTheChosenFileOperation) {
    ScriptedDevice device({.hasGraphics = false});
    Files& files = *Device().files;
    const std::string path = files.PersistentFolder() + "note";
    // The second operation fails, so the first write's text must survive, and the removal after it
    // goes through.
    device.answers.fileFault = FileFault{.countdown = 2};

    files.Write(path, AsBytes("one"));
    EXPECT_THROW(files.Write(path, AsBytes("two")), FileError);
    EXPECT_EQ(AsText(files.Read(path)), "one");
    EXPECT_NO_THROW(files.Remove(path));
}

TEST(HouseAdverts, FinishesAfterFiveWatchedSecondsUnlessSkipped) {
    const ScriptedDevice device({.hasGraphics = false});
    Adverts& adverts = *Device().adverts;
    std::vector<AdResult> results;
    adverts.finished.Connect([&](const std::string&, AdResult result) { results.push_back(result); });
    adverts.Initialize("1000001", true);

    adverts.Show("video");
    EXPECT_FALSE(adverts.SecondsLeft());

    adverts.Show("rewardedVideo");
    Wait(2);
    Device().SetPaused(true);
    Wait(60);
    Device().SetPaused(false);
    // The 60 paused seconds don't count: 5 less the 2 watched leaves 3.
    EXPECT_EQ(adverts.SecondsLeft(), 3);
    Wait(3);

    adverts.Show("rewardedVideo");
    adverts.Skip();
    // A skipped advert must not finish later as well, even after 10 more seconds.
    Wait(1);
    Wait(9);
    EXPECT_EQ(results, (std::vector{AdResult::Finished, AdResult::Skipped}));
}

}  // namespace
}  // namespace quelmora
