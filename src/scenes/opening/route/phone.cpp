/*
 * Lists messages as rows on the phone and counts how many different ones have been read, which
 * tells the scene when the player may go on.
 */
#include "scenes/opening/route/phone.h"

#include "scenes/opening/look.h"
#include "ui/buttons.h"
#include "ui/portrait.h"

namespace tefo {

Phone::Phone(const Place& place) : Node{place}, body_{this->place<Picture>("", {1270, 136}, "opening/phone#phone")} {
    slides = true;
    body_.place<Text>("smaph", {-170, 80}, Size{336, 90}, _("Messages"), kLightWords);
}

void Phone::add(std::string_view name, const Message& message, Action opened) {
    constexpr Size kRow{506, 184};
    // Each row is 184 high with a gap of 22, so the first three stand at y 296, 502 and 708.
    Pressable& button = body_.place<Pressable>(name, {-3, 296 + listed_++ * (kRow.h + 22)});
    Box& row = button.face.place<Box>("", Rect::centred(kRow).corner(), kRow,
                                      BoxStyle{palette::kMaize, 32, palette::kCream, 6});
    row.place<Portrait>("", {20, 22}, message.sender, 140);
    row.place<Text>("sma_name", {176, 12}, Size{314, 160}, message.sender_name,
                    TextStyle{.size = 46, .align = Align::left, .weight = Weight::heavy});
    Picture& check = row.place<Picture>("", {kRow.w - 22, 18}, "opening/phone#unread");
    button.beckon();
    button.on_click = [this, &button, &row, &check, opened = std::move(opened)] {
        // The fill doubles as the unread mark. The first press turns maize into cream and counts;
        // a second press finds cream and does not. `read_` is up to date before `opened` runs.
        if (std::exchange(row.style.fill, palette::kCream) != palette::kCream) ++read_;
        check.show("opening/phone#read");
        button.beckon(false);
        opened();
    };
}

}  // namespace tefo
