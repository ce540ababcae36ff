/*
 * Builds a message sheet over a veil and reports when the player closes it. The sheet and its
 * close button share one riser that starts 1000 below and slides up, while the veil stays outside
 * it and covers the screen from the start.
 */
#include "scenes/opening/route/message_board.h"

#include "ui/buttons.h"
#include "ui/layers.h"
#include "ui/panel.h"
#include "ui/portrait.h"

namespace tefo {

MessageBoard::MessageBoard(const Place& place, const Message& message, Action closed) : Node{place} {
    constexpr Size kSheet{1480, 760};
    set_layer(layer::kBoard);
    this->place<Veil>("");
    Node& riser = this->place("", {0, 1000});
    riser.slides = true;
    riser.slide({.y = 0});

    Panel& leader = riser.place<Panel>("leader", {220, 180}, kSheet);
    leader.place<Portrait>("", {56, 84}, message.sender, 190);
    leader.place<Text>("sender", {276, 84}, Size{1080, 70}, message.sender_name,
                       TextStyle{.color = palette::kDeepLake, .align = Align::left});
    leader.place<Text>("title", {276, 156}, Size{1140, 110}, message.subject, heading_style(64, Align::left));
    leader.place<Picture>("", {56, 340}, message.picture, 1.4);
    leader.place<Text>("nm", {604, 296}, Size{826, 416}, message.body, TextStyle{.size = 50, .align = Align::left});

    // The button belongs to the riser, not to the sheet, so the sheet's position is added: 220 +
    // 1450 and 180 + 30 give (1670, 210).
    const Point corner = leader.position() + Point{kSheet.w - 30, 30};
    riser
        .place<PushButton>("mob_batsu_btn", corner, button::close(),
                           [this, closed = std::move(closed)] {
                               remove();
                               closed();
                           })
        .beckon();
}

}  // namespace tefo
