#include "scenes/planning/crop_card.h"

#include <fmt/format.h>

#include "core/game_state.h"
#include "stage/palette.h"
#include "ui/crops.h"

namespace tefo {
namespace {

/// Tall enough for a name of two lines with room around its letters, a descender of the second line included: the
/// lines sit a little above the plate's middle, since they keep room below them for the letters that descend.
constexpr Rect kNamePlate{-122, 68, 244, 108};
constexpr Rect kNameBox{6, 1, 232, 96};
/// Pressed to choose the crop, so no smaller than a button's caption; a long name takes two close lines.
constexpr TextStyle kNameStyle{.size = 44, .weight = Weight::heavy, .min_size = 44, .line_height = 1.04};

Node& place_name_plate(Node& card) {
    return card.place<Box>("", kNamePlate.corner(), kNamePlate.size(), BoxStyle{palette::kPaper, 20});
}

}  // namespace

CardBack::CardBack(const Place& place)
    : Clip{place},
      crop_on_{this->place<Picture>("crop_on", {}, "planning/cards#glow")},
      sheet_{this->place<Picture>("", {}, "ui/kit#card-back")},
      emblem_{sheet_.place<Picture>("")},
      name_plate_{place_name_plate(sheet_)},
      vote_name_{name_plate_.place<Text>("vote_name", kNameBox.corner(), kNameBox.size(), Words{}, kNameStyle)},
      // The count of YES votes, under the caption of the button that casts them.
      vote_yes_{sheet_.place<Text>("vote_yes", {-96, -124}, Size{192, 52}, _("YES"),
                                   TextStyle{.size = 36, .color = palette::kCream, .weight = Weight::heavy})},
      vote_num_{sheet_.place<Text>("vote_num", {-100, -74}, Size{200, 124}, Words{},
                                   TextStyle{.size = 100, .color = palette::kDeepLeaf, .weight = Weight::heavy})} {
    crop_on_.visible = name_plate_.visible = false;
    const auto look = [this](int frame, std::string_view label, std::string_view emblem) {
        add_label(frame, label);
        add_script(frame, [this, label, emblem] {
            sheet_.visible = label != "off";
            vote_yes_.visible = label == "on2";
            emblem_.show(emblem.empty() ? nullptr : art_image(emblem));
        });
    };
    look(1, "off", {});
    look(2, "on", {});
    look(3, "on2", "planning/cards#voted");
    look(4, "on3", "planning/cards#revote");
}

void CardBack::name_crop(int vegeNo) {
    name_plate_.visible = true;
    vote_name_.write(crop_name(vegeNo));
}

void CardBack::highlight(bool on) {
    crop_on_.set({.alpha = 1, .visible = on && label() != "on2"});
    if (!crop_on_.visible) return;
    crop_on_.tween({.alpha = 0.35}, 700_ms,
                   {.ease = Easing::quadInOut, .repeat = TweenOptions::kForever, .yoyo = true});
}

CropCard::CropCard(const Place& place)
    : Clip{place},
      front_{this->place<Picture>("", {}, "ui/kit#card-front")},
      crop_on{this->place<Picture>("crop_on", {98, -140}, "ui/kit#medal", 0.7)},
      crop_ura{this->place<CardBack>("crop_ura")} {
    crop_on.visible = false;
    // Its foot clear of the name plate.
    Picture& picture = front_.place<Picture>("", {0, -34}).centred();
    picture.set({.scale = 0.66});
    Text& name = place_name_plate(front_).place<Text>("name", kNameBox.corner(), kNameBox.size(), Words{}, kNameStyle);
    for (int vegeNo = 1; vegeNo <= kCropCount; ++vegeNo) {
        add_label(vegeNo + 1, fmt::format("v{}", vegeNo));
        add_script(vegeNo + 1, [&picture, &name, vegeNo] {
            picture.show(crop_art(vegeNo));
            name.write(crop_name(vegeNo));
        });
    }
}

void CropCard::show_crop(int vegeNo) {
    if (is_crop(vegeNo)) go_to(vegeNo + 1);
}

void CropCard::turn(bool face_up) {
    const bool was_face_up = !crop_ura.visible || crop_ura.label() == "off";
    if (face_up == was_face_up) return;
    if (crop_ura.label() == "off") crop_ura.go_to("on");
    crop_ura.visible = !face_up;
    front_.visible = face_up;
    set({.scale_x = 0.1});
    tween({.scale_x = scale_y}, 180_ms);
}

void CropCard::adopt_crop() {
    const double size = crop_on.scale_y;
    crop_on.set({.scale = 2 * size, .visible = true});
    crop_on.tween({.scale = size}, 300_ms, {.ease = Easing::backOut});
}

void CropCard::drop() {
    tween({.y = y + 90, .rotation = 9, .alpha = 0, .visible = false}, Easing::HIDE_DURATION, {.ease = Easing::quadIn});
}

}  // namespace tefo
