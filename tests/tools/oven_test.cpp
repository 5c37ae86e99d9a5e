/*
 * Bakes small files in a temporary folder and checks which jobs run, what is left in the output
 * and how failures are reported. Every bake uses a new plan and a new oven on the same output
 * folder, so what one run knows of the last must outlive the oven object.
 */
#include <gtest/gtest.h>

#include "bake/disk.h"
#include "bake/oven.h"
#include "bake/plan.h"
#include "play/device/temporary_folder.h"

namespace quelmora {
namespace {

namespace fs = std::filesystem;

class OvenTest : public testing::Test {
protected:
    void Author(const char* name, std::string_view text) { WriteFile(content / name, AsBytes(text)); }

    /// Copies every source, and fails on an empty one.
    Oven::Result Bake() {
        Plan plan;
        for (const Path& file : FilesUnder(content)) {
            // The job runs after the loop has moved on, so it holds its own copy of the path.
            // Outputs take the bare file name, so sources must have different names even in
            // different folders.
            plan.Add(file.filename(), {file}, [file] {
                if (fs::is_empty(file)) throw std::runtime_error("empty");
                return ReadFile(file);
            });
        }
        return Oven(output).Bake(plan.jobs);
    }

    // The two paths below are made from this one, so it must be declared first.
    const TemporaryFolder root;
    const Path content = root.Path() / "content";
    const Path output = root.Path() / "assets";
};

TEST_F(OvenTest, RunsOnlyJobsWhoseContentChangedOrWhoseOutputIsGone) {
    Author("a", "one");
    Author("b", "two");
    EXPECT_EQ(Bake().jobsRun, 2);

    // The file is written anew with the same text, so a newer file time alone mustn't cause a run.
    Author("a", "one");
    EXPECT_EQ(Bake().jobsRun, 0);

    Author("b", "three");
    EXPECT_EQ(Bake().jobsRun, 1);
    EXPECT_EQ(AsText(ReadFile(output / "b")), "three");

    // The source is unchanged here; the missing output is reason enough, and "b" stays as it is.
    fs::remove(output / "a");
    EXPECT_EQ(Bake().jobsRun, 1);
}

TEST_F(OvenTest, RemovesWhatItNoLongerMakesAndNothingElse) {
    Author("a", "one");
    WriteFile(output / "foreign", AsBytes("mine"));
    Bake();
    fs::remove(content / "a");
    Bake();
    // The whole listing is compared, so any record the oven keeps for itself mustn't appear in it
    // either.
    EXPECT_EQ(FilesUnder(output), std::vector{output / "foreign"});
}

TEST_F(OvenTest, AFailedJobIsReportedEveryTimeAndHoldsUpNoOther) {
    Author("bad", "");
    Author("good", "one");
    EXPECT_EQ(Bake().errors, std::vector<std::string>{"bad: empty"});
    // Nothing has changed since the first run, yet the failed job is tried again, where a finished
    // one would be skipped.
    EXPECT_EQ(Bake().errors.size(), 1u);
    EXPECT_TRUE(fs::exists(output / "good"));
}

}  // namespace
}  // namespace quelmora
