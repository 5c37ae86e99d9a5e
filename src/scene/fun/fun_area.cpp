/*
 * Builds the fun area's menu, a quest card above a grid of four activity cards, and then the
 * screens that the cards lead to. Click handlers look up their game's instance when they run,
 * which lets the cards be built before the games are added to the slime. The guess card is kept so
 * that its badges can be attached to it, while the matching dialogs go on the panel.
 */
#include "scene/fun/fun_area.h"

#include "fun/fun_area.h"
#include "fun/monster/monster_slime.h"
#include "fun/painting/colorize_slime.h"
#include "fun/photo/greenscreen.h"
#include "quests/quest_manager.h"
#include "scene/kit/kit.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/housekeeping.h"

namespace quelmora {

namespace {

// The lower tint multiplies the top colour and lies halfway between the flavor's bottom colour and
// white. A bottom channel of 0.6 gives a tint of 0.8, so the ground darkens less than a button of
// the same flavor.
Object& Ground(Object& card, const Placement& placement, const Flavor& flavor) {
    Object& ground = Shape(card, "Ground", placement, flavor.top, 24);
    ground.Get<Image>().bottomTint = Lerp(flavor.bottom, WHITE, 0.5f);
    return ground;
}

void AddQuestCard(Object& cards) {
    Object& card = Clickable(Card(cards, "QuestButton", Top(0, 0, 592, 230), WHITE),
                             [] { QuestManager::Instance().OnPlayFromFunArea(); });
    Object& ground = Ground(card, Fill(10), Flavors::GOLD);
    Bob(Picture(ground, "Art", Left(14, 0, 220, 180), "gallery/quest_map"), 5);
    Label(ground, "Name", TopRight(16, 16, 320, 100), "Tolli's Slime Quest", Theme::HEADING_TEXT);
    // The badge's own caption stays empty because the word and the number are separate labels,
    // which lets the number change alone.
    Object& level = Badge(ground, "Level", BottomRight(70, 22, 214, 62), Flavors::PLAIN, "", "");
    Label(level, "Word", Left(24, 0, 100, 50), "Level", 32);
    Label(level, "QuestLevelNumber", Right(22, 0, 64, 50), "1", Theme::HEADING_TEXT, Theme::BERRY);
}

Object& AddActivityCard(Object& cards, int index, std::string name, const Flavor& flavor, std::string_view art,
                        std::string caption, ClickHandler onClick) {
    const int row = index / 2;
    // Even indices go left and odd ones right. Index 3 gives row 1, so x is 152 and y is 246 + 276
    // = 522. Both steps, 304 across and 276 down, leave gaps of 16 between cards of 288 by 260,
    // and 246 leaves the same gap below the quest card.
    const Placement place = Top(index % 2 == 0 ? -152 : 152, 246 + 276 * static_cast<float>(row), 288, 260);
    Object& card = Clickable(Card(cards, std::move(name), place, WHITE), std::move(onClick));
    // The ground ends 62 above the card's bottom edge, which leaves room for the name at 6 to 60.
    // The last value runs from 1.6 to 2.2 over the four cards, so their pictures do not bob in
    // step.
    Bob(Picture(Ground(card, Fill(10, 10, 10, 62), flavor), "Art", Fill(8), art), 5,
        1.6f + 0.2f * static_cast<float>(index));
    Label(card, "Name", BottomBar(6, 54, 14), std::move(caption));
    return card;
}

// Signs of a wait between guesses, and of a guess won back. Guesses never run out, so they stay hidden.
void AddGuessWaitSigns(Object& panel, Object& guessCard) {
    Object& badge = Hidden(Badge(guessCard, "GuessAvailBadge", TopRight(-10, -10, 104, 48), Flavors::PINK, "", "NEW"));
    // The badge's text object is renamed from "Caption", so a search for the counter by name finds
    // the text itself.
    CaptionOf(badge).GetObject().name = "GuessAvailableCounter";
    Hidden(Badge(guessCard, "GuessUnavailableIndicator", TopRight(-10, -10, 76, 60), Flavors::PLAIN, "clock", ""));

    Object& waiting = Dialog(panel, "GuessUnavailablePanel", {540, 400}, "Still mixing!");
    Label(BodyOf(waiting), "Message", Top(0, 0, 476, 110), "A new color is on its way. Come back in a little while!");
    Label(BodyOf(waiting), "GuessTimer", Bottom(0, 0, 300, 60), "00:00", Theme::HEADING_TEXT, Theme::BERRY);
    DialogButton(waiting, "OkButton", Flavors::YES, "check", "OK", Hides(waiting));

    Object& awarded = Dialog(panel, "GuessAwardedPanel", {540, 420}, "A new guess!");
    Bob(Picture(BodyOf(awarded), "Art", Top(0, -6, 150, 120), "fun/guess"), 5);
    Label(BodyOf(awarded), "Message", Bottom(0, 0, 476, 76), "A fresh color is ready for you to guess.");
    // The dialog is hidden before the guess starts, so it does not stay open over the game.
    DialogButton(awarded, "OkButton", Flavors::YES, "check", "Let's go", [awarded = Handle(awarded)] {
        awarded->SetActive(false);
        FunArea::Instance().OnGuessClick();
    });
}

}  // namespace

void BuildFunArea(const Stage& stage) {
    Object& panel = Backdrop(stage.screens, "FunAreaPanel", Theme::BLUSH);
    Object& page = Node(panel, "Page", Center(0, 16, 600, 880));
    Ribbon(page, "Title", Top(0, 0, 420, 92), "Fun Area");
    Object& cards = Node(page, "Cards", Fill(0, 100, 0, 0));
    AddQuestCard(cards);
    Object& guessCard = AddActivityCard(cards, 0, "GuessButton", Flavors::SKY, "fun/guess", "Guess the color",
                                        [] { FunArea::Instance().OnGuessClick(); });
    AddActivityCard(cards, 1, "ColorizeButton", Flavors::YES, "fun/paint", "Finger painting",
                    [] { ColorizeSlime::Instance().Init(); });
    AddActivityCard(cards, 2, "MonsterButton", Flavors::PINK, "fun/monster", "Slime monster",
                    [] { MonsterSlime::Instance().Init(); });
    AddActivityCard(cards, 3, "GreenscreenButton", Flavors::NO, "fun/photo", "Photo slime",
                    [] { Greenscreen::Instance().Init(); });
    AddGuessWaitSigns(panel, guessCard);
    stage.managers.Add<FunArea>();
    // Unlike the handlers, these lines fetch their instances and the info panel while building, so
    // those have to be available by now.
    Housekeeping::Instance().Add(panel, Housekeeping::Rule::Shows, stage.infoBar.DeepChild("InfoPanel"));
    Housekeeping::Instance().Add(panel, Housekeeping::Rule::Hides, FingerPanel::Instance().GetObject());

    BuildGuessing(stage);
    BuildPainting(stage);
    BuildMonster(stage);
    BuildPhoto(stage);
    BuildFinishedPicture(stage);
}

}  // namespace quelmora
