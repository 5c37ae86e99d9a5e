/*
 * Checks the desktop storage classes against a real temporary folder, so the outcomes come from
 * the file system itself. The fixture opens DiskFiles on that folder; a test puts raw text there,
 * lets the class under test work on the same files, then reads back what is on disk. Failures are
 * provoked for real too, with dangling links, withdrawn rights and a size limit set in a child
 * process. Time in the analytics test comes from a virtual clock, which makes the logged stamp
 * predictable.
 */
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/desktop/storage/analytics_log.h"
#include "platform/desktop/storage/config_file.h"
#include "platform/desktop/storage/disk_files.h"
#include "platform/desktop/storage/file_remote_config.h"
#include "platform/desktop/storage/picture_folder.h"
#include "play/device/temporary_folder.h"
#include "play/device/virtual_clock.h"

namespace quelmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Storage : testing::Test {
    void Put(const std::string& name, std::string_view text) { files.Write(root + name, AsBytes(text)); }
    std::string Get(const std::string& name) const { return std::string(AsText(files.Read(root + name))); }

    // The order of these members matters: files takes the folder's path and root is asked of
    // files, so each must be built after the one above it.
    TemporaryFolder folder;
    DiskFiles files{folder.Path(), folder.Path()};
    const std::string root = files.PersistentFolder();
};

TEST_F(Storage, ListsOnlyFilesInOrderAndTakesTheLongestNames) {
    // 255 bytes is the usual limit for one file name on Linux. A write that went through a
    // neighbouring file named by adding a suffix would fail at this length.
    const std::string longest(255, 'z');
    // Written in reverse, so the sorted list below can't simply be the order of creation.
    for (const std::string& name : {longest, std::string("b"), std::string("a")}) Put(name, "");
    files.CreateFolder(root + "folder");

    EXPECT_THAT(files.List(root), ElementsAre("a", "b", longest));
    EXPECT_THAT(files.List(root + "missing"), ElementsAre());
    EXPECT_NO_THROW(files.Remove(root + "missing"));
    EXPECT_THROW(Get("missing"), FileError);
    EXPECT_THROW(Get("folder"), FileError);
}

TEST_F(Storage, ListsEveryEntryOnlyOfAFolderOfItsOwn) {
    namespace fs = std::filesystem;
    Put("b", "");
    files.CreateFolder(root + "folder");
    // The link dangles: its target is never created, yet the entry itself must be listed.
    fs::create_symlink(root + "nowhere", root + "a");
    fs::create_directory_symlink(root + "folder", root + "linked");
    EXPECT_THAT(files.ListEveryEntry(root), ElementsAre("a", "b", "folder", "linked"));
    EXPECT_THAT(files.ListEveryEntry(root + "folder/"), ElementsAre());

    // The slash in "linked/" makes the system follow the link to a real folder, so the refusal has
    // to hold for that spelling as well.
    for (const char* notAFolder : {"linked", "linked/", "a", "b", "missing"})
        EXPECT_THROW(files.ListEveryEntry(root + notAFolder), FileError) << notAFolder;
    if (geteuid() != 0) {  // nothing is out of reach of the superuser
        fs::permissions(root + "folder", fs::perms::none);
        EXPECT_THROW(files.ListEveryEntry(root + "folder"), FileError);
        // Gives the rights back so that later clean-up can enter the folder.
        fs::permissions(root + "folder", fs::perms::owner_all);
    }
}

TEST_F(Storage, AWriteThatFailsOrDiesHalfwayLeavesTheOldFile) {
    Put("slime", "old");
    // Runs in the child process of EXPECT_EXIT, so the limits and the signal handler don't reach
    // the other tests. With SIG_IGN the write past 1000 bytes returns an error, which surfaces as
    // FileError and exit code 7; with SIG_DFL the signal kills the child in mid-write.
    const auto writePastSizeLimit = [&](sighandler_t onLimit) {
        const rlimit size{1000, 1000};
        const rlimit noCoreDump{};
        setrlimit(RLIMIT_FSIZE, &size);
        setrlimit(RLIMIT_CORE, &noCoreDump);
        std::signal(SIGXFSZ, onLimit);
        try {
            Put("slime", std::string(5000, 'n'));
        } catch (const FileError&) {
            // Ends the child at once, without destructors or exit handlers, so it doesn't clean up
            // what the parent still uses.
            _exit(7);
        }
    };

    EXPECT_EXIT(writePastSizeLimit(SIG_IGN), testing::ExitedWithCode(7), "");
    EXPECT_EXIT(writePastSizeLimit(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Get("slime"), "old");
    // No half-written neighbour may show up in the list, even though the killed child had no
    // chance to tidy up.
    EXPECT_THAT(files.List(root), ElementsAre("slime"));
}

TEST_F(Storage, ConfigOverridesOnlyWhatItNames) {
    Put("config.json", R"({"advertGameId": "42", "showInterstitials": true})");
    const AppConfig config = ReadConfigFile(files, root + "config.json");
    EXPECT_EQ(config.advertGameId, "42");
    EXPECT_TRUE(config.showInterstitials);
    // A missing file throws nothing and yields the defaults, which serve here as the measure for a
    // setting the first file left out.
    EXPECT_EQ(config.giftPageUrl, ReadConfigFile(files, root + "missing.json").giftPageUrl);
}

TEST_F(Storage, ABadConfigIsExplained) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"giftPageURL": "x"})", R"(no setting "giftPageURL")"},
        {R"({"advertGameId": 42})", R"("advertGameId" must be a string)"},
        {R"({"advertTestMode": "yes"})", R"("advertTestMode" must be a boolean)"},
        {"[]", "one JSON object"},
        {"{\n,", "line 2"},
    };
    for (const auto& [text, message] : cases) {
        Put("config.json", text);
        EXPECT_THAT([&] { ReadConfigFile(files, root + "config.json"); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("config.json"), HasSubstr(message))));
    }
}

TEST_F(Storage, RemoteValuesAreAnnouncedToALateListenerAndReadAgainOnResume) {
    Put("remote_config.json", R"({"EnergyActive": 1, "flag": true})");
    FileRemoteConfig remote(files);
    // Nobody is connected yet, so this announcement must be kept until the next Poll, which raises
    // updates to 1.
    remote.Poll();
    int updates = 0;
    remote.updated.Connect([&] { ++updates; });
    remote.Poll();
    EXPECT_EQ(updates, 1);
    // A boolean doesn't count as an integer, so the caller's fallback comes back.
    EXPECT_EQ(remote.GetInt("flag", -1), -1);

    // The first text replaces the whole set: updates goes from 1 to 2 and "flag" is gone. The
    // second can't be parsed, so the earlier values stay and updates remains 2.
    for (const char* text : {R"({"EnergyActive": 0})", "{ torn"}) {
        Put("remote_config.json", text);
        remote.OnPause(false);
        remote.Poll();
        EXPECT_EQ(updates, 2);
        EXPECT_EQ(remote.GetInt("EnergyActive", -1), 0);
        EXPECT_FALSE(remote.HasKey("flag"));
    }
}

TEST_F(Storage, AnalyticsStayBoundedAndKeepTheNewestEvents) {
    const VirtualClock clock({});
    AnalyticsLog log(root, clock, 1000);
    for (int count = 1; count <= 200; ++count) {
        // The label holds a line break, which must be escaped to keep one event on one line, and a
        // byte that is not valid UTF-8, which the JSON library refuses to write by default.
        ASSERT_EQ(log.Send("Stir", {{"count", count}, {"label", "two\nlines \xFF"}}), AnalyticsResult::Ok);
    }

    EXPECT_THAT(files.List(root), ElementsAre("analytics.jsonl", "analytics.old.jsonl"));
    for (const std::string& name : files.List(root)) EXPECT_LE(Get(name).size(), 1000u);
    nlohmann::json last;
    std::ifstream lines(root + "analytics.jsonl");
    // Parsing throws on a torn line, so the loop also proves that the current file holds whole
    // events; last ends up as the newest.
    for (std::string line; std::getline(lines, line);) last = nlohmann::json::parse(line);
    EXPECT_EQ(last["event"], "Stir");
    EXPECT_EQ(last["time"], "1970-01-01T00:00:00Z");
    EXPECT_EQ(last["data"]["count"], 200);

    EXPECT_EQ(AnalyticsLog(root + "missing", clock).Send("Stir", {}), AnalyticsResult::WriteFailed);
}

TEST_F(Storage, PicturesNeverOverwriteNorLeaveTheirAlbum) {
    const PictureFolder pictures(files, root);
    EXPECT_EQ(pictures.Save(AsBytes("first"), "Album", "Image.png"), root + "Album/Image.png");
    // The extension follows from the bytes, not the name: unrecognised content becomes ".png", and
    // as Image.png is taken, a number is added.
    EXPECT_EQ(pictures.Save(AsBytes("second"), "Album", "Image"), root + "Album/Image (2).png");
    // FF D8 opens a JPEG, so ".png" is replaced by ".jpg"; that name is free and needs no number.
    EXPECT_EQ(pictures.Save(AsBytes("\xFF\xD8"), "Album", "Image.png"), root + "Album/Image.jpg");
    EXPECT_EQ(Get("Album/Image.png"), "first");

    // A slash turns into "_" and a name with a leading dot gets "_" in front: "../up" becomes
    // ".._up", then "_.._up".
    EXPECT_EQ(pictures.Save(AsBytes("x"), "..", "../up"), root + "_../_.._up.png");
    Put("Blocked", "a file, not a folder");
    EXPECT_EQ(pictures.Save(AsBytes("x"), "Blocked", "Image"), "");
}

}  // namespace
}  // namespace quelmora
