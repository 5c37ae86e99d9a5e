#pragma once

#include <map>

#include "collection/gallery/gallery_bar.h"
#include "collection/gallery/icon_cache.h"
#include "engine/ui/controls/paged_scroll.h"
#include "slime/slime_directory.h"
#include "widgets/lists/fast_scroller.h"

namespace quelmora {

/// The slime selection with its four tabs, and the directory of every slime that the game knows.
class SlimeGallery : public Component, public Singleton<SlimeGallery>, public SlimeDirectory {
public:
    using Group = GalleryGroup;
    using Singleton<SlimeGallery>::Exists;
    using Singleton<SlimeGallery>::Instance;

    struct Templates {
        Template sectionHeader;

        // These have no height: they lie over the first row of their section, whose first cell is left empty.
        // Their child "Invitation" takes the second cell while the section has no slimes.
        Template createButton;
        Template listQuestButton;
    };

    explicit SlimeGallery(Templates templates);

    void Show();
    void Hide();
    bool IsGalleryActive() const { return slimeSelectPanel->IsShown(); }

    void ChangeGroup(Group group, bool changeContentScroller = true);
    Group ActiveGroup() const { return activeGroup; }

    /// The tab's object carries its scroll view.
    Object& Tab(Group group) const;
    FastScroller& ListOf(Group group) const { return Tab(group).DeepChild<FastScroller>("SlimeGrid"); }
    void UpdateSlimeUIElements();
    void UpdatePremade() { ListOf(Group::Premade).Refresh(); }

    /// Leaves the built-in slimes as the only tab in sight.
    static void ShowAfter();

    /// Leaves one tab, in its place, and the tab of the page in view, as the game opens. The others come back once
    /// the pages move.
    void SelectMenu(int number);

    /// A cell was chosen.
    static void OnBeforeChangeSlime(const SlimeUIElement& entry);

    /// The tab pages were scrolled: from 0 at the first page to 1 at the last.
    void OnTabScrollChange(Vec2 position);

    // The gallery neither jumps to its edges nor sorts by category.
    static void ScrollToEdge() {}
    static void OnChangeCategory(int /*category*/) {}

    void CreateSlimeList() override;
    SlimeUIElement SlimeNameToElement(const std::string& name) override;
    TexturePtr GetSlimeImage(const std::string& name) override { return icons.Get(name); }
    int GetUserSlimeCount() override;
    int GetAvailablePremadeSlimeCount() override;

    bool SlimeUuidExists(const std::string& uuid) const { return uuidToSlimeDict.contains(uuid); }
    SlimeUIElement GetSlimeUIFromUuid(const std::string& uuid) const { return uuidToSlimeDict.at(uuid); }
    const std::vector<SlimeUIElement>& Entries() const { return listing.entries; }
    int GetTotalGalleryCost() const;
    bool HasLocalUserSlimes() const { return listing.hasLocalUserSlimes; }

    Signal<> shown;
    Signal<> hidden;

private:
    void OnCreate() override;

    void OnChangeSelectionTab(Group group);
    void AddSection(const SlimeSection& section);

    Templates templates;
    Handle<Object> slimeSelectPanel;
    Handle<PagedScroll> tabScroller;
    Handle<GalleryBar> bar;
    Group activeGroup = Group::User;
    bool isOneTabShown = false;

    SlimeListing listing;
    std::map<std::string, SlimeUIElement> nameToSlimeDict;
    std::map<std::string, SlimeUIElement> uuidToSlimeDict;
    IconCache icons;
};

}  // namespace quelmora
