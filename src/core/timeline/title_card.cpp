/*
 * Shows a chapter's picture and writes the matching name over it, both picked by one card name in
 * `choose`. The names are kept as `Words`, so they can follow the language.
 */
#include "core/timeline/title_card.h"

#include <map>

#include "stage/palette.h"

namespace tefo {
namespace {

constexpr Rect kRibbon{300, 836, 1320, 124};
constexpr TextStyle kTitle{.size = 84, .color = palette::kCream, .weight = Weight::heavy};

Words title_of(std::string_view card) {
    const std::map<std::string_view, Words> titles{
        {"w00_05_00", _("Which way this season?")}, {"w00_07_00", _("Setting out")},
        {"w01_06_00", _("At the farm shop")},       {"w01_09_00", _("Off to the meeting")},
        {"w01_09_01", _("Meet and learn")},         {"w01_12_00", _("Ask the market")},
        {"w01_13_00", _("Choosing the crops")},     {"w01_14_00", _("A plan for the season")},
        {"w01_16_00", _("Sun, rain and luck")},     {"w01_17_00", _("Time to plant")},
        {"w01_18_00", _("The harvest is in")},      {"new-season", _("A new season begins")},
    };
    const auto found = titles.find(card);
    // A card that is not in the list gets empty words: its picture is still asked for, and the
    // ribbon stays blank.
    return found == titles.end() ? Words{} : found->second;
}

}  // namespace

TitleCard::TitleCard(const Place& place)
    : Node{place},
      picture_{this->place<Picture>("")},
      title_{this->place<Text>("title", kRibbon.corner(), kRibbon.size(), Words{}, kTitle)} {
    slides = true;
    covers = true;
    veils = true;
    // A new card is hidden, and `choose` does not change that: whoever owns it brings it in, as
    // `Transition` does with a `Look`.
    visible = false;
}

void TitleCard::choose(std::string_view card) {
    picture_.show("cards/" + std::string{card});
    title_.write(title_of(card));
}

}  // namespace tefo
