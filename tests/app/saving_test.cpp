#include <cstdlib>
#include <fstream>

#include <sys/wait.h>

#include "collection/gallery/slime_gallery.h"
#include "core/storage/slime_storage.h"
#include "engine/render/image_codec.h"
#include "platform/desktop/storage/disk_files.h"
#include "play/sample_gift.h"
#include "quests/levels/quest_data.h"
#include "support/errands.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

namespace fs = std::filesystem;

struct Saving {
    const char* name;
    std::string (*script)();  ///< from the selection
};

void PrintTo(const Saving& saving, std::ostream* out) { *out << saving.name; }

const Saving SAVINGS[] = {
    {"Creation", [] { return std::string("include steps/mix-a-slime.play\ntap CreateDoneButton"); }},
    {"Gift", [] { return "open-link " + SampleGiftLink("gold", "newGift") + "\ninclude steps/open-gift.play"; }},
    {"QuestResult", [] { return std::string("include steps/win-first-level.play"); }},
    {"Delete",
     [] {
         return std::string(
             "scroll-to Slime-Doomed\ntap Slime-Doomed/DeleteButton\nwait 0.5\ntap SlimeDeletePanel/YesButton");
     }},
};

/// Runs what saves with a fault in its first file operation, then in its second and so on, each time in a new copy of
/// a folder with earlier slimes.
class SavingTest : public testing::TestWithParam<Saving> {
protected:
    SavingTest() {
        Player player({.dataFolder = earlier.Path()});
        player.Run("set-int OnBoardComplete 1\nwait 1");
        // The gift gives way to the quest's own slime, which has the same identifier.
        keptUuids = {"kept", QuestData::Instance().levels.front().uuid};
        PlantSlime("Kept", keptUuids[0]);
        PlantSlime("Doomed", "doomed");
        player.Run("set-text slimeName " + PlantSlime("Gift", keptUuids[1], false));
        script = GetParam().script();
        player.Finish();
    }

    /// `play` returns whether the fault went off.
    void ForEachOperation(std::string_view effect,
                          const std::function<bool(const fs::path&, const std::string&)>& play) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(fmt::format("operation {}", n));
            const TemporaryFolder data;
            fs::copy(earlier.Path(), data.Path(), fs::copy_options::recursive);
            if (!play(data.Path(), fmt::format("wait 1.5\nanswer disk {} {}\n{}\nwait 1", effect, n, script))) {
                ASSERT_GT(n, 2) << "too little was saved";
                return;
            }
            ExpectNothingLost(data.Path());
        }
    }

    void ExpectNothingLost(const fs::path& folder) const {
        Player player({.dataFolder = folder});
        player.Run("wait 1\nexpect shown SlimeSelectPanel");
        for (const std::string& uuid : keptUuids) EXPECT_TRUE(SlimeGallery::Instance().SlimeUuidExists(uuid)) << uuid;

        const Files& files = *Device().files;
        for (const std::string& file : files.List(SlimeStorage::GetPersistentFilePath())) {
            const std::string name = fs::path(file).stem();
            EXPECT_NO_THROW(SlimeStorage::GetSlimeData(name)) << file;
            EXPECT_TRUE(files.Exists(SlimeStorage::GetPersistentIconFname(name))) << file;
        }
        for (const std::string& file : files.List(SlimeStorage::GetPersistentIconPath())) {
            EXPECT_NO_THROW(DecodeImage(files.Read(SlimeStorage::GetPersistentIconPath() + file))) << file;
            EXPECT_TRUE(files.Exists(SlimeStorage::GetPersistentFname(fs::path(file).stem().string()))) << file;
        }
        // Nor does anything half-written stay once the game has started again.
        for (const fs::path& searched : {folder, fs::path(SlimeStorage::GetPersistentFilePath()),
                                         fs::path(SlimeStorage::GetPersistentIconPath())}) {
            for (const fs::directory_entry& entry : fs::directory_iterator(searched))
                EXPECT_FALSE(entry.path().filename().string().starts_with(".unfinished-")) << entry.path();
        }
        player.Finish();
    }

    TemporaryFolder earlier;
    std::vector<std::string> keptUuids;
    std::string script;
};

TEST_P(SavingTest, NothingIsLostWhenAFileOperationFails) {
    ForEachOperation("fail", [](const fs::path& folder, const std::string& script) {
        Player player({.dataFolder = folder});
        player.SetScriptFolder(TestData("../scripts"));
        player.Run(script);
        const bool hasFailed = !player.GetDevice().answers.fileFault;
        if (hasFailed) player.Run("expect log Scripted disk failure\ngo-home");
        player.Finish();
        return hasFailed;
    });
}

TEST_P(SavingTest, NothingIsLostWhenTheProcessIsKilled) {
    ForEachOperation("kill", [](const fs::path& folder, const std::string& script) {
        std::ofstream(folder / "save.play") << script;
        const fs::path program = DiskFiles::DefaultPackagedFolder().replace_filename("quelmora-play");
        const int status =
            std::system(fmt::format("cd '{0}' && exec '{1}' --data '{2}' '{2}/save.play'",
                                    fs::path(TestData("../scripts")).string(), program.string(), folder.string())
                            .c_str());
        const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(wasKilled || status == 0);
        return wasKilled;
    });
}

INSTANTIATE_TEST_SUITE_P(Each, SavingTest, testing::ValuesIn(SAVINGS),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quelmora
