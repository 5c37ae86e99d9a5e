/*
 * Builds the rating dialog and the reminder that leads to it. The dialog holds a page of stars, a
 * waiting star, a feedback page and a thank-you page in one body, and the buttons pass each step
 * on to RatingManager. The manager is added last, once the objects of both dialogs exist.
 */
#include "scene/shell/shell_scene.h"

#include "scene/kit/kit.h"
#include "shell/dialogs/rating_manager.h"

namespace quelmora {

namespace {

constexpr int STAR_COUNT = 5;
// Used both for the stars as built and as the manager's second colour, so that the two cannot
// drift apart.
constexpr Color UNLIT_STAR = Color::Rgb(0xD9CBE8);

// Looked up at each call and not kept, because the buttons are built before BuildRatingDialogs
// adds the manager.
RatingManager& Rating() { return RatingManager::Instance(); }

// Shared by the star, feedback and thank-you pages, so their main button stays in one spot from
// page to page.
Placement PageButton() { return Bottom(0, 8, 280, Theme::BUTTON_HEIGHT); }

void BuildStarPage(Object& body) {
    Object& page = Node(body, "RateStarPanel");
    Label(page, "Question", TopBar(10, 90), "How do you like Quelmora?", Theme::HEADING_TEXT);
    Object& stars = Row(page, "RateStars", MiddleBar(10, 96), 6);
    for (int rate = 1; rate <= STAR_COUNT; ++rate) {
        // The handler captures the rate by value, because the loop variable is gone by the time of
        // a click. Star1 reports 1 and Star5 reports 5.
        Object& button =
            Clickable(Node(stars, fmt::format("Star{}", rate), Sized(90, 90)), [rate] { Rating().OnRate(rate); });
        Icon(button, "Star", Fill(), "star", UNLIT_STAR);
    }
    Pill(page, "RateDoneButton", PageButton(), Flavors::YES, "check", "Done", [] { Rating().OnRateDone(); });
}

void BuildFeedbackPage(Object& body) {
    Object& page = PopIn(Node(body, "RateFeedbackPanel"));
    Label(page, "Question", TopBar(10, 70), "What could be better?", Theme::HEADING_TEXT);
    TextField(page, "FeedbackInput", MiddleBar(10, 170), "Tap here and type");
    Pill(page, "FeedbackSendButton", PageButton(), Flavors::YES, "send", "Send", [] { Rating().OnRateFeedback(); });
}

void BuildThanksPage(Object& body) {
    Object& page = PopIn(Node(body, "RateThanksPanel"));
    Pulse(Icon(page, "Heart", Top(0, 20, 170, 170), "heart", Theme::PINK));
    Label(page, "Thanks", MiddleBar(-30, 70), "Thank you!", Theme::TITLE_TEXT);
    Pill(page, "ThanksCloseButton", PageButton(), Flavors::YES, "check", "OK", [] { Rating().RateUsPanelClose(); });
}

void BuildReminder(Object& dialogs) {
    Object& panel = Dialog(dialogs, "RateUsPanel", {540, 480}, "Having fun?");
    Pulse(Icon(BodyOf(panel), "Star", Top(0, 10, 140, 140), "star", Theme::GOLD));
    Label(BodyOf(panel), "Message", Fill(0, 160, 0, 0), "Tell us what you think!");
    ClosesDialog(DialogAnswers(panel, {"LaterButton", Flavors::PLAIN, "clock", "Later", Hides(panel)},
                               {"RateButton", Flavors::YES, "star", "Rate", [close = Hides(panel)] {
                                    // The reminder is hidden before the rating dialog opens, so
                                    // that the two do not stand over each other.
                                    close();
                                    Rating().OpenRatingDialog();
                                }}));
}

}  // namespace

void BuildRatingDialogs(const Stage& stage) {
    Object& panel = Dialog(stage.dialogs, "RatePanel", {560, 520}, "Rate us");
    Object& body = BodyOf(panel);
    BuildStarPage(body);
    Pulse(Icon(body, "RateWaitPanel", Sized(220, 220), "star", Theme::GOLD), 1.15f, 0.6f);
    BuildFeedbackPage(body);
    BuildThanksPage(body);
    DialogClose(panel, "RateCloseButton", [] { Rating().RateUsPanelClose(); });
    BuildReminder(stage.dialogs);
    stage.slime.Add<RatingManager>(Theme::GOLD, UNLIT_STAR);
}

}  // namespace quelmora
