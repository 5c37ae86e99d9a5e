/*
 * Script commands that check the game's state: each returns quietly if its condition holds and
 * otherwise fails with what was found instead. They read what is on the screen, the settings, the
 * log, the files and the device's record of events, shares, photos and notifications. Where a name
 * and a value both may hold blanks, the check tries the possible splits and passes if one of them
 * fits.
 */
#include <algorithm>
#include <cctype>
#include <regex>

#include "platform/files.h"
#include "platform/settings_store.h"
#include "play/commands/commands.h"
#include "play/screen.h"
#include "play/script_error.h"

namespace quelmora {

namespace {

/// Whether the character belongs to a word or to a number such as "1,200".
bool IsInWord(const std::string& text, std::size_t at) {
    // Places outside the text read as 0, which belongs to no word. That covers the place before
    // the first character too, whose index wraps to a huge number. The cast matters because the
    // character tests don't accept negative values.
    const auto character = [&text](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    if (character(at) == ',' || character(at) == '.') {
        // A comma or period counts only between digits: "200" isn't found in "1,200", but "Done"
        // is found in "Done."
        return std::isdigit(character(at - 1)) && std::isdigit(character(at + 1));
    }
    return std::isalnum(character(at));
}

/// As whole words, so that "200" isn't found in "1200"; line breaks count as blanks.
bool Says(const std::string& shown, const std::string& wanted) {
    const std::string text = std::regex_replace(shown, std::regex("\\s*\n\\s*"), " ");
    // An empty string would be found in any text, so it is taken to mean that the text must be
    // empty.
    if (wanted.empty()) return text.empty();
    // A rejected match doesn't end the search: in "1200 200" the one at 1 fails because a digit
    // precedes it, and the one at 5 passes.
    for (std::size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1)) {
        if (!IsInWord(text, at - 1) && !IsInWord(text, at + wanted.size())) return true;
    }
    return false;
}

void ExpectText(Stage&, Arguments& args) {
    // "Title Level 5" is tried as Title saying "Level 5", then as "Title Level" saying "5", and
    // last as the whole path saying nothing.
    const auto readings = args.NamesAndValues();
    std::string complaint;
    for (const auto& [path, wanted] : readings) {
        Object* object = FindShown(path);
        if (!object) continue;
        const std::optional<std::string> text = ShownText(*object);
        if (text && Says(*text, wanted)) return;
        complaint = text ? fmt::format("{} says \"{}\"", path, *text) : path + " shows no text";
    }
    // No reading named anything on the screen. Shown is the check behind "expect shown", so it
    // fails here with its own message for the shortest path.
    if (complaint.empty()) Shown(readings.front().first);
    Fail("{}", complaint);
}

// A key that holds another type reads as the fallback, which tells the types apart.
std::string SettingAsText(const std::string& key) {
    const SettingsStore& store = Settings();
    // An integer reads the same with either fallback. A stored 1.5 gives 0 and then 1 here, and so
    // goes on to the test for floats.
    if (store.GetInt(key, 0) == store.GetInt(key, 1)) return std::to_string(store.GetInt(key));
    if (store.GetFloat(key, 0) == store.GetFloat(key, 1)) return fmt::format("{}", store.GetFloat(key));
    return store.GetString(key);
}

void ExpectSetting(Stage&, Arguments& args) {
    const auto readings = args.NamesAndValues();
    std::string complaint;
    for (const auto& [key, wanted] : readings) {
        // Unset keys are passed over, so a complaint can only come from a key that exists, and the
        // one with the longest name is kept.
        if (!Settings().HasKey(key)) continue;
        if (SettingAsText(key) == wanted) return;
        complaint = fmt::format("{} is \"{}\"", key, SettingAsText(key));
    }
    if (!complaint.empty()) Fail("{}", complaint);
    // With none of the keys set, a wanted 0 still passes, so "expect setting Coins 0" holds before
    // Coins is first stored.
    const bool wantsZero = std::ranges::any_of(readings, [](const auto& reading) { return reading.second == "0"; });
    if (!wantsZero) Fail("{} is not set", readings.front().first);
}

Command ExpectEvent(bool isWanted) {
    return {[isWanted](Stage& stage, Arguments& args) {
        // One count serves both commands: "expect event" needs at least one of that name, "expect
        // no-event" none.
        const auto count = std::ranges::count(stage.game.device.record.events, args.Rest(), &SentEvent::name);
        if ((count > 0) != isWanted) Fail("it was sent {} times", count);
    }};
}

void ExpectHidden(Stage&, Arguments& args) {
    if (const Object* object = FindShown(args.Rest())) Fail("{} is shown", PathOf(*object));
}

void ExpectLog(Stage& stage, Arguments& args) {
    if (!stage.log.Expect(args.Rest())) Fail("no line of the log holds that");
}

void ExpectShared(Stage& stage, Arguments& args) {
    const std::string wanted = args.RestOrNothing();
    const std::vector<ShareRequest>& shares = stage.game.device.record.shares;
    // This has to come before back(), which needs an element.
    if (shares.empty()) Fail("nothing was shared");
    // Only the last share counts. Its parts are joined with blanks, so the wanted text may run
    // from one into the next; an empty one matches whatever was shared.
    const std::string shared = fmt::format("{} {} {}", shares.back().subject, shares.back().text, shares.back().file);
    if (shared.find(wanted) == std::string::npos) Fail("the last share was \"{}\"", shared);
}

void ExpectSaved(Stage& stage, Arguments& args) {
    const auto count = std::ssize(stage.game.device.record.photos);
    if (count != args.Integer()) Fail("{} pictures were saved", count);
}

void ExpectScheduled(Stage& stage, Arguments& args) {
    const auto& scheduled = stage.game.device.record.scheduled;
    if (scheduled.contains(args.Integer())) return;
    std::string ids;
    // The identifiers are listed, so that the message shows which ones a script could have meant.
    for (const auto& [id, notification] : scheduled) ids += fmt::format(" {}", id);
    Fail("scheduled are:{}", ids.empty() ? " none" : ids);
}

void ExpectUnscheduled(Stage& stage, Arguments& args) {
    if (stage.game.device.record.scheduled.contains(args.Integer())) Fail("it is scheduled");
}

void ExpectFiles(Stage&, Arguments& args) {
    // The count is split off the end before Rest takes the folder, whose name may therefore hold
    // blanks.
    const int wanted = args.Last().Integer();
    const Files& files = *Device().files;
    const auto count = std::ssize(files.List(files.PersistentFolder() + args.Rest()));
    if (count != wanted) Fail("it holds {} files", count);
}

void ExpectQuit(Stage& stage, Arguments&) {
    if (!stage.game.HasQuit()) Fail("the game is still running");
}

}  // namespace

// These entries leave startsGame at true, "expect quit" included.
Commands ExpectCommands() {
    return {
        {"expect shown", {[](Stage&, Arguments& args) { Shown(args.Rest()); }}},
        {"expect hidden", {ExpectHidden}},
        {"expect text", {ExpectText}},
        {"expect setting", {ExpectSetting}},
        {"expect event", ExpectEvent(true)},
        {"expect no-event", ExpectEvent(false)},
        {"expect log", {ExpectLog}},
        {"expect shared", {ExpectShared}},
        {"expect saved", {ExpectSaved}},
        {"expect scheduled", {ExpectScheduled}},
        {"expect unscheduled", {ExpectUnscheduled}},
        {"expect files", {ExpectFiles}},
        {"expect quit", {ExpectQuit}},
    };
}

}  // namespace quelmora
