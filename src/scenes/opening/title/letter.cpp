/*
 * Shows the letter one page at a time. Each label's frame has `show_page` replace the old page
 * with a new one and then adds that page's own buttons, which lead to the neighbouring labels. The
 * last page ends with the action given by the caller.
 */
#include "scenes/opening/title/letter.h"

#include "stage/picture.h"
#include "ui/buttons.h"
#include "ui/panel.h"

namespace tefo {
namespace {

constexpr Point kBack{130, 800};
constexpr Point kForward{1320, 800};
constexpr double kColumnX = 690;
constexpr double kColumnWidth = 750;

}  // namespace

Letter::Letter(const Place& place, Action finished) : Widget{place} {
    this->place<Picture>("bord", {}, "opening/letter#paper");
    at(1, "a1").run([this] {
        Node& page = show_page("glut", _("Dear farmer,"),
                               _("Every year our valley plants the same crops. At harvest the market is full, and "
                                 "prices fall.\n\nWe work hard, yet little is left. Must it be so?"));
        page.place<PushButton>("male_next1_btn", kForward, button::next(), cue_to("p1", "a2")).beckon();
    });
    at(2, "a2").run([this] {
        Node& page = show_page("ask", _("There is another way."),
                               _("Your farm is your business. Find out what sells, and when, before you "
                                 "plant.\n\nCount your costs, decide as a family, and compare offers."));
        page.place<PushButton>("male_return1_btn", kBack, button::left(), cue_to("p1", "a1"));
        page.place<PushButton>("male_next2_btn", kForward, button::next(), cue_to("p1", "a3")).beckon();
    });
    // The player can go back and come here again, so `finished` is kept and handed to each new
    // button rather than moved into the first.
    at(3, "a3").run([this, finished = std::move(finished)] {
        Node& page = show_page("grow", _("Try it here first."),
                               _("Run a farm for two seasons. Grow your savings and your family’s motivation.\n\nA "
                                 "mistake costs nothing here. I will see you in the field!"));
        // Starts where the body's box ends, at 196 + 464 = 660.
        page.place<Text>("signature", {kColumnX, 660}, Size{kColumnWidth, 60}, _("Your extension officer"),
                         TextStyle{.color = palette::kDeepLake, .align = Align::right});
        page.place<PushButton>("male_return2_btn", kBack, button::left(), cue_to("p1", "a2"));
        // This button is wider than the arrows, so its centre moves 45 to the left, to 1275.
        page.place<PushButton>("begin_btn", kForward - Point{45, 0}, ButtonLook{_("Let’s go!"), {380, 116}}, finished)
            .beckon();
    });
}

Node& Letter::show_page(std::string_view picture, const Words& heading, const Words& body) {
    // There is no page yet when the first one is shown.
    if (page_) page_->remove();
    Node& page = place("");
    page_ = page;
    page.place<Picture>("", {76, 100}, fmt::format("opening/letter#{}", picture));
    page.place<Text>("title", {kColumnX, 88}, Size{kColumnWidth, 96}, heading, heading_style(64, Align::left));
    page.place<Text>("page", {kColumnX, 196}, Size{kColumnWidth, 464}, body,
                     TextStyle{.size = 46, .align = Align::left, .valign = VAlign::top});
    // The labels stand on frames 1 to 3, so the frame is also the page number: "a2" gives "2 / 3".
    // A page moved to another frame would be numbered wrongly.
    page.place<Text>("page1", {660, 764}, Size{200, 72}, fmt::format("{} / 3", frame()),
                     TextStyle{.color = palette::kDeepSoil});
    // Returned so that the caller can hang the buttons on it. They then go when the page goes.
    return page;
}

}  // namespace tefo
