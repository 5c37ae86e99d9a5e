/*
 * Builds the lists behind the gallery's tabs and finds slimes by name or uuid. CreateSlimeList
 * merges the saved files and the packaged list into one listing, indexes its entries, and turns
 * each section into a header, sometimes a control, and rows of cells. Taps on the bar and page
 * changes both end in ChangeGroup, which remembers the active tab for the next Show. SelectMenu
 * narrows the view to one or two tabs until the pages scroll or the group changes.
 */
#include "collection/gallery/slime_gallery.h"

#include <algorithm>
#include <utility>

#include "collection/gallery/gallery_slime_row.h"
#include "core/economy/economics.h"
#include "core/storage/slime_storage.h"
#include "core/usage/analytics.h"
#include "core/util/interface.h"
#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/coins/info_panel.h"
#include "shell/experiments/product_tester.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"

namespace quelmora {

namespace {

constexpr std::array ALL_GROUPS{GalleryGroup::User, GalleryGroup::Album, GalleryGroup::Quest, GalleryGroup::Premade};

std::vector<std::string> SavedSlimeNames() {
    std::vector<std::string> names;
    try {
        for (const std::string& file : Device().files->List(SlimeStorage::GetPersistentFilePath())) {
            if (file.ends_with(SlimeStorage::SLIME_ENDING))
                names.push_back(file.substr(0, file.size() - SlimeStorage::SLIME_ENDING.size()));
        }
    } catch (const FileError& error) {
        // The folder is listed once, before the loop body runs, so a failure leaves no names and
        // the built-in slimes can still be shown.
        Log::Warning("Unable to list the saved slimes: {}", error.what());
    }
    return names;
}

SlimeListing ReadListing() {
    const Bytes listFile = GameUtils::ReadFromFile(Device().files->PackagedFolder() + "SlimeList.txt").bytes;
    return ListSlimes(SavedSlimeNames(), AsText(listFile),
                      {.isDeveloper = Device().isDeveloper,
                       .showsYucky = ProductTester::Instance().Test(ProdTestType::ShowYucky) == 1,
                       .readsCosts = Economics::IsCurrencyActive()});
}

}  // namespace

SlimeGallery::SlimeGallery(Templates templates)
    : Singleton<SlimeGallery>(SecondInstance::TakesOver, "Muliple SlimeGallery instances detected"),
      templates(std::move(templates)) {}

// The lists are built this early because the economy prices them, and the last slime is found through them, at start.
void SlimeGallery::OnCreate() {
    for (const char* name : {"ListQuestButton", "SlimeSelectPanel", "CreateButton", "SlimeLockedPanel",
                             "SlimeAvailablePanel", "SlimeAwardedPanel"})
        GameUtils::FindInCanvas(name).SetActive(false);
    slimeSelectPanel = GameUtils::FindInCanvas("SlimeSelectPanel");
    tabScroller = slimeSelectPanel->DeepChild<PagedScroll>("TabScroller");
    bar = slimeSelectPanel->DeepChild<GalleryBar>("GalleryBar");

    bar->tabTapped.Connect([this](Group group) { OnChangeSelectionTab(group); });
    tabScroller->scrolled.Connect([this](Vec2 position) { OnTabScrollChange(position); });
    tabScroller->pageChanged.Connect([this](int page) { ChangeGroup(static_cast<Group>(page), false); });
    CreateSlimeList();
    ChangeGroup(Group::User);
}

Object& SlimeGallery::Tab(Group group) const {
    // Tabs are found by name on each call, so a tab's object must be called "Tab." followed by the
    // text of its group.
    return GameUtils::FindInCanvas("TabScroller").DeepChild("Tab." + ToString(group));
}

void SlimeGallery::Show() {
    slimeSelectPanel->SetActive(true);
    InfoPanel::Instance().InfoPanelShow(true, false, false, false);
    UpdateSlimeUIElements();
    AnalyticsEvent("GalleryShow");
    ChangeGroup(activeGroup);
    // Opening on the player's own tab also takes the path of a tap, which records a "GalleryTab"
    // event besides "GalleryShow".
    if (activeGroup == Group::User) OnChangeSelectionTab(activeGroup);
    shown.Emit();
}

void SlimeGallery::Hide() {
    slimeSelectPanel->SetActive(false);
    hidden.Emit();
}

void SlimeGallery::UpdateSlimeUIElements() {
    for (const Group group : ALL_GROUPS) ListOf(group).Refresh();
}

// Brings back all the tabs, stops their scrolling and marks the group in the bar. A page change
// reported by the scroller passes false, so that the scroller isn't sent to a page it has just
// reached.
void SlimeGallery::ChangeGroup(Group group, bool changeContentScroller) {
    activeGroup = group;
    isOneTabShown = false;
    // The enum's value doubles as the page number, so the pages must follow the enum's order: User
    // is page 0 and Premade page 3.
    if (changeContentScroller) tabScroller->GoToPage(static_cast<int>(group));
    for (const Group each : ALL_GROUPS) {
        Tab(each).SetActive(true);
        Tab(each).Get<ScrollView>().StopMovement();
    }
    bar->ChangeGroup(group);
}

void SlimeGallery::OnChangeSelectionTab(Group group) {
    ChangeGroup(group);
    AnalyticsEvent("GalleryTab", {{"group", ToString(group)}});
}

void SlimeGallery::ShowAfter() {
    // `isOneTabShown` isn't set here, so it is ChangeGroup that brings these tabs back.
    for (const char* tab : {"Tab.User", "Tab.Album", "Tab.Quest"}) GameUtils::FindInCanvas(tab).SetActive(false);
}

// The pages may rest on another tab, as they do when a waiting capsule has opened the album: that one stays in sight.
void SlimeGallery::SelectMenu(int number) {
    const auto inView = static_cast<Group>(tabScroller->Page());
    // One tab stays active if `number` is the page in view, and two if it is not.
    for (const Group each : ALL_GROUPS) Tab(each).SetActive(each == inView);
    GameUtils::FindInCanvas("FunAreaPanel").SetActive(false);
    Object& chosen = Tab(static_cast<Group>(number));
    chosen.localPosition = {-960.5f, 0, 0};
    chosen.SetActive(true);
    isOneTabShown = true;
}

// A page that slides into view is never blank.
void SlimeGallery::OnTabScrollChange(Vec2 position) {
    // The exchange clears the flag, so only the first scroll after SelectMenu switches the tabs
    // on; later ones just move the highlight.
    if (std::exchange(isOneTabShown, false)) {
        for (const Group each : ALL_GROUPS) Tab(each).SetActive(true);
    }
    bar->SetHighlightPos(position.x);
}

void SlimeGallery::OnBeforeChangeSlime(const SlimeUIElement& entry) {
    const SlimeUIElement chosen = entry;  // the cell may be given another entry on the way
    Screens::Instance().DisableMainUI();
    SlimeSwitcher::Instance().OnChangeSlime(chosen, "gallery");
}

void SlimeGallery::CreateSlimeList() {
    listing = ReadListing();
    nameToSlimeDict.clear();
    uuidToSlimeDict.clear();
    for (const SlimeUIElement& entry : listing.entries) {
        // Saved slimes come first in the listing, so a built-in entry replaces a saved one of the
        // same name.
        nameToSlimeDict[entry.name] = entry;
        // Without this test, all slimes that lack a uuid would share one key.
        if (!entry.uuid.empty()) uuidToSlimeDict[entry.uuid] = entry;
    }

    // The lists are emptied because this method can run again and would otherwise add its rows
    // twice. The album is left alone, as no section of the listing belongs to it.
    for (const Group group : {Group::User, Group::Quest, Group::Premade}) ListOf(group).Clear();
    std::vector<std::string> shownNames;
    for (const SlimeSection& section : listing.sections) {
        AddSection(section);
        for (const SlimeUIElement& entry : section.entries) shownNames.push_back(entry.name);
    }
    // The names go in the order of the sections, so the player's own slimes are decoded first and
    // the limited room goes to the earlier sections.
    StartRoutine(icons.Preload(std::move(shownNames)));
    Assets::Instance().ReleaseUnused();
}

void SlimeGallery::AddSection(const SlimeSection& section) {
    FastScroller& list = ListOf(section.group);
    Object& header = list.AddStaticItem(templates.sectionHeader);
    // `at` throws if the header template has no text.
    header.FindDeepChildren<Text>().at(0)->text = section.title;
    auto& icon = header.DeepChild<Image>("Icon");
    icon.texture = section.icon.empty() ? nullptr : Assets::Instance().LoadTexture("UI/" + section.icon);
    icon.GetObject().SetActive(icon.texture != nullptr);

    std::vector<SlimeUIElement> cells = section.entries;
    // The control lies over the first cell, which the empty entry keeps free. Slimes A, B and C
    // thus give the rows [empty, A] and [B, C], and a section without slimes still gets a row for
    // its control. Gifts share the player's tab but get no control, hence the test by title.
    if (section.title == MY_SLIMES_TITLE || section.title == QUEST_SLIMES_TITLE) {
        Object& control =
            list.AddStaticItem(section.group == Group::User ? templates.createButton : templates.listQuestButton);
        // This has to be read before the insertion below, after which `cells` is never empty.
        control.DeepChild("Invitation").SetActive(cells.empty());
        cells.insert(cells.begin(), SlimeUIElement::EmptyElement);
    }
    // Five cells give rows that start at 0, 2 and 4; `std::min` keeps the last one from reaching
    // past the end.
    for (std::size_t first = 0; first < cells.size(); first += GallerySlimeRowData::CELLS) {
        auto row = std::make_shared<GallerySlimeRowData>();
        row->elements.assign(cells.begin() + first,
                             cells.begin() + std::min(first + GallerySlimeRowData::CELLS, cells.size()));
        list.AddDynamicItem(std::move(row));
    }
}

// An unknown name is logged and answered with the default slime through one more call. If the
// default is missing too, that call throws, which also keeps the recursion from going on forever.
SlimeUIElement SlimeGallery::SlimeNameToElement(const std::string& name) {
    if (const auto known = nameToSlimeDict.find(name); known != nameToSlimeDict.end()) return known->second;
    if (name == DEFAULT_SLIME_NAME) throw std::invalid_argument("Unable to load default slime: " + name);
    Log::Error("Unable to change slime: {}", name);
    return SlimeNameToElement(std::string(DEFAULT_SLIME_NAME));
}

int SlimeGallery::GetUserSlimeCount() {
    return static_cast<int>(std::ranges::count_if(listing.entries, &SlimeUIElement::isUser));
}

int SlimeGallery::GetAvailablePremadeSlimeCount() {
    return static_cast<int>(std::ranges::count_if(listing.entries, [](const SlimeUIElement& entry) {
        // Free built-in slimes don't count, only those that have a price and are owned.
        return !entry.isUser && entry.Cost() > 0 && entry.IsPurchased();
    }));
}

int SlimeGallery::GetTotalGalleryCost() const {
    int total = 0;
    // This includes entries that no section shows.
    for (const SlimeUIElement& entry : listing.entries) total += entry.Cost();
    return total;
}

}  // namespace quelmora
