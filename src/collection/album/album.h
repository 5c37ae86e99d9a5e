#pragma once

#include <memory>
#include <vector>

#include "platform/support/signal.h"
#include "platform/support/singleton.h"
#include "widgets/cards/card_row_data.h"

namespace quelmora {

/// Fills the selection's Album tab with the cards of one kind of element.
class Album : public Component, public Singleton<Album> {
public:
    /// `subTabs` has a child for each kind, in the order below, whose "Selected" marks the one in use.
    Album(Object& subTabs, Template header) : subTabs(subTabs), header(std::move(header)) {}

    void CreateAlbum() { Open(SubTab::SlimeTypes); }
    void CreateAlbumDeco() { Open(SubTab::Decorations); }
    void CreateAlbumColors() { Open(SubTab::SlimeColors); }

    /// Marks the sub-tab at that index, from 0, as the one in use, without rebuilding the list.
    void ImagesSet(int index);

    /// Turns to the element's sub-tab and, a moment later, glides to its row.
    void ScrollToAlbumCard(const CreateElement& element);

private:
    /// The numbers are stored.
    enum class SubTab { SlimeTypes = 1, Decorations = 2, SlimeColors = 3 };

    void OnStart() override;

    static SubTab SubTabOf(const CreateElement& element);
    void Open(SubTab subTab);
    void Rebuild();
    void AddAlbumCategory(std::string title, std::vector<std::shared_ptr<CardRowData>> cardRows);
    const CardRowData* RowOf(const CreateElement& element) const;
    Routine GlideToRow(const CreateElement* element);

    Handle<Object> subTabs;
    Template header;
    SubTab current = SubTab::SlimeTypes;
    std::vector<std::shared_ptr<CardRowData>> rows;
    Subscription costsChanged;
};

}  // namespace quelmora
