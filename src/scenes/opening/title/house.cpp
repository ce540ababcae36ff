/*
 * Stacks a house, its lights and two looks of one caption, and lets the timeline's labels choose
 * which of them show.
 */
#include "scenes/opening/title/house.h"

#include "stage/palette.h"
#include "stage/text.h"

namespace tefo {

House::House(const Place& place, std::string_view art, const Words& caption) : Widget{place} {
    constexpr Size kButton{420, 124};
    constexpr Point kButtonCentre{0, 66};
    this->place<Picture>("house", {}, fmt::format("opening/title#{}-house", art));
    Picture& lights = this->place<Picture>("", {}, fmt::format("opening/title#{}-lights", art));

    // Shares its place, size and caption with the button, so that nothing shifts when one replaces
    // the other.
    Box& withdrawn = this->place<Box>("", kButtonCentre + Rect::centred(kButton).corner(), kButton,
                                      BoxStyle{{0xE3D8BC}, 40, palette::kPaper, 6});
    withdrawn.place<Text>("btn_name", {14, 0}, Size{kButton.w - 28, kButton.h}, caption,
                          TextStyle{.size = 52, .color = {0x6B5B4B}, .weight = Weight::heavy});
    PushButton& button = this->place<PushButton>("tomei_house_btn", kButtonCentre, ButtonLook{caption, kButton},
                                                 [this] { on_choose(); });
    // Measured from the button's centre: it reaches 400 up over the house, so a press on the house
    // counts too.
    button.hit_area = Rect{-216, -400, 432, 470};

    // Each label sets all three parts, so they can follow in any order.
    at(1, "a1").show(withdrawn).hide(button).hide(lights);
    at(2, "a2").hide(withdrawn).show(button).hide(lights);
    at(3, "a3").hide(withdrawn).show(button).show(lights);
}

}  // namespace tefo
