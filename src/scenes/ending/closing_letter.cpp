/*
 * Builds both pages at once and lets two stopped frames show one and hide the other, so turning a
 * page is only a jump between the labels "a1" and "a2". Each page is a node that holds its own
 * text, picture and buttons. The link buttons look up an address for the current language and hand
 * it to the host.
 */
#include "scenes/ending/closing_letter.h"

#include "ui/buttons.h"
#include "ui/panel.h"

namespace tefo {
namespace {

constexpr Point kPaper{250, 30};
constexpr double kPaperScale = 0.96;
constexpr double kTextX = 330;
constexpr double kButtonsY = 792;

}  // namespace

ClosingLetter::ClosingLetter(const Place& place) : Widget{place} {
    this->place<Picture>("letter", kPaper, "opening/letter#paper", kPaperScale);

    Node& first =
        place_page("opening/letter#ask", filled(_("Dear {},"), game().farmers_name),
                   _("Two seasons have gone by. The rain may surprise you, but the market need not.\n\n"
                     "• Ask before you plant.\n• Keep your accounts.\n• Decide as a family.\n• Compare every offer."),
                   660);
    first.place<PushButton>("male_next1_btn", {1570, kButtonsY}, button::right(), cue_to("p1", "a2")).beckon();

    Node& second = place_page("opening/letter#grow", _("Now it is your turn."),
                              _("Here a mistake costs only tefo. Take what worked to your own field, and tell a "
                                "neighbour.\n\nWith warm wishes,\nyour extension officer"),
                              520);
    second.place<PushButton>("male_return2_btn", {385, kButtonsY}, button::left(), cue_to("p1", "a1"));
    Node& url_btn = second.place("url_btn", {0, kButtonsY});
    url_btn.place<PushButton>("url_btn_1", {770, 0}, ButtonLook{_("About the approach"), {560, 116}, Tone::calm},
                              [this] { open(Link::approach); });
    url_btn.place<PushButton>("url_btn_2", {1355, 0}, ButtonLook{_("The handbook"), {560, 116}, Tone::calm},
                              [this] { open(Link::handbook); });

    // Each label stops at once, so a page stays until a button is pressed.
    at(1, "a1").show(first).hide(second);
    at(2, "a2").show(second).hide(first);
    set({.alpha = 0});
    tween({.alpha = 1}, Easing::HIDE_DURATION);
}

// The caller places the page's buttons in the returned node, so that they are shown and hidden
// with the page.
Node& ClosingLetter::place_page(std::string_view art, const Words& heading, const Words& body, double body_height) {
    Node& page = place("");
    page.place<Text>("title", {kTextX, 84}, Size{1300, 96}, heading, heading_style(62, Align::left));
    page.place<Text>("com", {kTextX, 196}, Size{840, body_height}, body,
                     TextStyle{.size = 50, .align = Align::left, .valign = VAlign::top, .weight = Weight::medium});
    page.place<Picture>("", {1200, 206}, art, 0.78);
    return page;
}

void ClosingLetter::open(Link link) const {
    const Setup& setup = off().setup;
    // The lookup can come back empty, and then the player gets a notice in place of the page.
    if (const auto address = link_address(setup.folders.install, setup.assets, link, core().language_mode)) {
        off().host.open_address(*address);
    } else {
        off().show_notice(_("This page cannot be opened."));
    }
}

}  // namespace tefo
