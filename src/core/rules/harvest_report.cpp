/*
 * Picks the farmer's remark on the harvest from the event first and the quality second, and sorts
 * the remarks into good and bad news.
 */
#include "core/rules/harvest_report.h"

namespace tefo {

using enum HarvestComment;

HarvestComment harvest_comment(int slot_atari, int quality, double draw) {
    if (slot_atari == 2) return good_year;
    if (slot_atari == 3) return glut;
    // Only slot_atari 1, no event, gets past here.
    if (slot_atari >= 4) return damaged;
    if (quality >= 5) return superb;
    if (quality == 4) return fine;
    if (quality == 3) return draw < 0.5 ? fair : passable;
    return shabby;
}

bool is_good_news(HarvestComment comment) {
    return comment != glut && comment != damaged && comment != shabby;
}

}  // namespace tefo
