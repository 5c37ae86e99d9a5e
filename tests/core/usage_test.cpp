/*
 * Pins down the usage counters together with the date, version and number helpers. The engine
 * tests drive a scripted clock, so days and seconds pass on demand, and read back the recorded
 * events or totals; the others compare results with worked values.
 */
#include <gmock/gmock.h>

#include "core/usage/analytics.h"
#include "core/usage/app_timer.h"
#include "core/usage/installation.h"
#include "core/util/dates.h"
#include "core/util/numbers.h"
#include "platform/settings_store.h"
#include "support/engine_fixture.h"

namespace quelmora {
namespace {

using namespace std::chrono;
using UsageTest = EngineFixture;

TEST_F(UsageTest, EventsCarryTheirCountAndTheDaysSinceTheFirstRun) {
    Root().Add<Installation>();
    AnalyticsEvent("Poke");
    // 47 hours are one full day and a part, and the part is dropped: Days is 1.
    device.SkipWallClock(47 * 3600);
    AnalyticsEvent("Poke", {{"hard", true}});
    EXPECT_EQ(AnalyticsDictToStr(device.record.events.back().data), "hard: True, EventTotal: 2, Days: 1");
    EXPECT_EQ(Settings().GetInt("ACTR-Poke"), 2);
}

TEST_F(UsageTest, OneSectionRunsAtATime) {
    auto& timer = Root().Add<AppTimer>();
    timer.Start(TimerSection::playTime);
    RunSeconds(2);
    timer.Start(TimerSection::questTime);
    RunSeconds(1);
    // Read twice on purpose: taking the totals must neither clear nor add to them.
    timer.GetAnalyticsData();
    const EventData totals = timer.GetAnalyticsData();
    EXPECT_EQ(totals[2].first, "questTime");
    EXPECT_NEAR(std::get<float>(totals[0].second), 2, 0.05);
    EXPECT_NEAR(std::get<float>(totals[2].second), 1, 0.05);

    timer.ResetAll();
    EXPECT_EQ(std::get<float>(timer.GetAnalyticsData()[0].second), 0);
}

TEST(DateTextTest, PacksTheKindAboveTheTicks) {
    const UtcTime epoch{};
    // The ticks count 100 ns steps from the year 1, and the kind sits in the top two bits. Utc
    // adds 2^62; Local sets the sign bit, which makes the number negative.
    for (const auto& [kind, text] : {std::pair{DateKind::Unspecified, "621355968000000000"},
                                     {DateKind::Utc, "5233041986427387904"},
                                     {DateKind::Local, "-8602016068854775808"}}) {
        EXPECT_EQ(GameUtils::DateToStr(epoch, kind), text);
        EXPECT_EQ(GameUtils::StrToDate(text), epoch);
    }
    // The last one is 2^62 - 1: it fits the bits, but its ticks lie past the last date.
    for (const char* text : {"", "12x", "99999999999999999999", "4611686018427387903"}) {
        EXPECT_THROW(GameUtils::StrToDate(text), FormatException) << text;
    }
    EXPECT_EQ(FormatCountdown(29h + 59min + 59s), "29:59:59");
}

TEST(VersionTest, ComparesNumberByNumber) {
    // 80 is more than 9, although "3.80" sorts before "3.9.5" as text. A third part, even 0, ranks
    // above none.
    EXPECT_GT(Version("3.80"), Version("3.9.5"));
    EXPECT_GT(Version("4.0.0"), Version("4.00"));
    EXPECT_EQ(Version("4.00").ToString(), "4.0");
    for (const char* text : {"", "4", "1.2.3.4.5", "1.-2", "a.b", "1."}) EXPECT_FALSE(Version::Parse(text)) << text;
}

TEST(NumbersTest, SmoothingDoesNotDependOnTheFrameRate) {
    // One frame at 30 Hz equals two at 60 Hz: 1 - 0.9 * 0.9 = 0.19.
    EXPECT_NEAR(GameUtils::LerpTimeFactor(0.1f, 60, 1.0f / 30), 0.19, 1e-6);
    EXPECT_NEAR(GameUtils::EaseSigmoid(1, 3, -1), 1, 1e-6);
    EXPECT_EQ(GameUtils::Mod(-1, 360), 359);
}

}  // namespace
}  // namespace quelmora
