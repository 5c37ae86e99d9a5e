#pragma once

#include "core/record/slime_recipe_data.h"
#include "creation/choices/choice_lists.h"
#include "creation/choices/expanded_grid.h"
#include "creation/create_state.h"
#include "creation/finish_panels.h"
#include "creation/greenscreen_entry.h"
#include "creation/locks/element_gate.h"
#include "creation/stirs/deco_color_panel.h"
#include "creation/stirs/deco_stir.h"
#include "creation/stirs/stir_stage.h"
#include "platform/support/singleton.h"

namespace quelmora {

class CanisterHolder;

/// Leads the player through making a slime: a base, a colour and up to two decorations, each stirred in by hand.
class SlimeCreator : public Component, public Singleton<SlimeCreator> {
public:
    using State = CreateState;

    static constexpr int MAX_DECOS = 2;

    struct Templates {
        ChoiceLists::ButtonTemplates elementButtons;
        Template gridSection;
        Template jarButton;
    };

    SlimeCreator(Object& mainPanel, Templates templates);

    State GetState() const { return state; }
    bool IsActive() const { return state != State::Inactive; }
    static int GetCompletedCreationCount();

    /// What every "create" control does.
    void OnCreateStart();
    /// The opening itself, which keeps the element to scroll to.
    void OnCreateAfterAd();
    /// That element's list scrolls to it when its step comes. Set it after `OnCreateStart`.
    void ScrollTo(const CreateElement* element) { lists.scrollTo = element; }

    // The buttons of the lists.
    void OnCreateProto(CreateElementButton& button);
    void OnCreateColor(CreateElementButton& button);
    void OnCreateChildren(CreateElementButton& button);
    // The same choices by element, which must cost nothing. Each closes the grid.
    void OnCreateProto(const CreateElement& element);
    void OnCreateColor(const CreateElement& element);
    void OnCreateChildren(const CreateElement& element);
    /// A card of the grid: a base slime, a colour or a decoration.
    void OnChooseElement(const CreateElement& element);
    /// A base is always stirred in from its own slime file.
    [[noreturn]] static void OnCreateProtoNoOverride(std::string_view protoName);
    void OnExpandSelection();
    void OnExpandSelectionHide() { StartRoutine(grid.ExpandedSelectionHide()); }

    // The panel of a decoration's colour sets.
    void OnChangeChildColor(CreateElementButton& colorButton);
    void OnCreateChildColorDone();
    void OnCancelChildColor();
    /// The colours are given to the pieces when the decoration is stirred in, so there is nothing to do yet.
    static void SetDecorationColor() {}

    void OnCanisterSelected(const CanisterHolder& holder);
    /// Saves the slime and plays with it. When it can't be saved, the player may try again.
    void OnCreateDone();

    /// Asks first.
    void OnCreateCancel();
    void OnCreateCancelConfirm();
    /// Leaves for the quest that unlocks an element.
    void GotoQuest();
    /// After a moment, puts every tab of the selection but the player's own away and leaves as the back key does.
    void DisableOtherAll() { StartRoutine(DisableOtherAllCR()); }

    void OnInitApp();
    void OnFingerUp() const;
    /// Throws the lists' buttons away, so that they are built again with the elements' present prices.
    void RefreshData();

    ElementGate gate;
    FinishPanels finishPanels;
    GreenscreenEntry greenscreen;
    /// Scales the length of the colour and decoration stirs.
    float stirDurationFactor = 1;

    /// The creation has closed, and the player wants to play a quest.
    Signal<> questWanted;
    /// The selection's other tabs are put away: the back key's way to the selection follows.
    Signal<> leaveWanted;
    /// Returns true when a developer's shortcut has taken the place of a creation.
    std::function<bool()> runDeveloperShortcut = [] { return false; };

private:
    friend class GreenscreenEntry;

    void OnStart() override;
    void OnUpdate() override;

    void SetState(State next);
    /// Shows the choices of that state, and hides those of the others.
    void ShowChoicesOf(State shown);
    void ResetPanels();
    /// Brings the lists, their locks and their marks up to date with the catalogue.
    void UpdateChoices();
    Routine UpdateChoicesNextFrame();
    static void PutOutEmptyBowl();

    Routine StirProto(const CreateElementProto& proto);
    Routine StirColor(Color color);
    Routine StirDeco(DecoChoice choice);
    void FinishStirring();
    void ShowLabelSelection();

    bool OnCreateFinalize();
    /// Leaves without saving. `callback` may be empty.
    void CreateFinalize(std::function<void()> callback);
    Routine CreateFinalizeCR(std::function<void()> callback);
    void Close();
    Routine DisableOtherAllCR();

    Object& mainPanel;
    DecoColorPanel& decoColorPanel;
    ChoiceLists lists;
    ExpandedGrid grid;
    StirStage stage;

    State state = State::Inactive;
    float timer = 0;  ///< seconds in this state
    SlimeRecipeData recipeData;
    DecoChoice selectedDeco;
    Subscription costChanges;
};

}  // namespace quelmora
