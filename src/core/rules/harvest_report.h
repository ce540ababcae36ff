#pragma once

namespace tefo {

/// What the farmer has to say about the first crop.
enum class HarvestComment { superb, fine, fair, passable, shabby, good_year, glut, damaged };

/// An event decides before the quality does. Quality 3 has two comments, and `draw`, from 0 to 1, picks one.
HarvestComment harvest_comment(int slot_atari, int quality, double draw);
/// A bumper harvest is bad news: it brings the prices down.
bool is_good_news(HarvestComment comment);
/// Whether the harvest is shown blemished, whatever the event.
constexpr bool looks_poor(int quality) {
    return quality <= 2;
}

}  // namespace tefo
