/*
 * Keeps what the partners say, and which pictures go with them, in one table that is looked up by
 * number. partner_numbered() finds the entry. partner_art() builds the picture names of the first
 * two pages from the number itself and takes the last one from the entry. A partner's place in the
 * table therefore also decides which trade pictures belong to it.
 */
#include "scenes/meeting/partners.h"

#include <fmt/format.h>

#include "core/game_state.h"

namespace tefo {

// The table is built on the first call and lasts until the program ends, so callers may hold on to
// the reference.
const Partner& partner_numbered(int number) {
    // Moving an entry gives that partner another number, and with it another card and other
    // "offer" and "ask" pictures. An entry too few would still compile and leave a blank partner
    // at the end, while one too many would not compile.
    static const std::array<Partner, kPartnerCount> kPartners{{
        {"partner-seed",
         _("Seed supplier"),
         {_("I sell certified seed. It costs more, but it comes up evenly and yields more."),
          _("Ask which variety suits your land, and check the date. Sprout ten seeds first: eight should come up."),
          _("Now that we have met, you can buy high-quality seed in the shop.")},
         "ui/seed-packets#v15"},
        {"partner-tools",
         _("Tool supplier"),
         {_("I sell hoes, forks and watering cans. The right tool saves days of work."),
          _("Ask who can repair it, and how to keep it sharp. Neighbours can share a costly tool."),
          _("Now that we have met, you can buy farm tools in the shop. They help your crops.")},
         "ui/kit#input-hoe"},
        {"partner-export",
         _("Export agent"),
         {_("I send beans and fruit abroad. The price is high, but I take only large, perfect lots."),
          _("Ask for a written contract first: how much, what grade, and who pays for what is rejected."),
          _("Now that we have met, your market survey will tell you more about export crops.")},
         "planning/survey-steps#notes"},
        {"partner-pesticide",
         _("Pesticide supplier"),
         {_("I sell crop protection. Bring me a sick leaf, and we will find the cause before you spray."),
          _("Ask how long to wait before harvest. Always read the label, and wear gloves and a mask."),
          _("Now that we have met, you can buy pesticide in the shop, against pests and disease.")},
         "ui/kit#input-sprayer"},
        {"partner-bank",
         _("Bank"),
         {_("I keep savings safe, and lend to farmers who can show me their accounts."),
          _("Ask what you must pay back in all, and when. Repayment should fall after the harvest."),
          _("Now that we have met, you manage your money better, and your crops fetch more.")},
         "ui/kit#coin"},
        {"partner-fertiliser",
         _("Fertiliser supplier"),
         {_("I sell fertiliser: one kind for the roots at planting, another for growth later on."),
          _("Ask for a soil test, so that you buy only what is missing. Use your own manure too."),
          _("Now that we have met, you feed your crops better, and the harvest grows.")},
         "ui/kit#input-fertiliser"},
        {"partner-middleman",
         // Not "middle man", which in English reads as one of the Middles.
         _("Crop buyer"),
         {_("I fetch crops from the farm and sell them in town. I pay more for a steady supply."),
          _("Ask my price by the kilo, watch the weighing, and ask another buyer too. I do not mind!"),
          _("Now that we have met, you know how buyers think, and your crops fetch more.")},
         "ui/kit#medal"},
    }};
    // Number 1 is index 0. Number 0 turns into a huge unsigned index, so at() throws for it just
    // as it does for 8.
    return kPartners.at(number - 1);
}

// For partner 3 the pages give "meeting/trades#offer-3", "meeting/trades#ask-3" and then
// "planning/survey-steps#notes". The number is looked up in the table for page 2 alone; for the
// other two it simply becomes part of the name, so callers must pass a valid one.
std::string partner_art(int number, int page) {
    if (page == 2) return std::string{partner_numbered(number).reward_art};
    return fmt::format("meeting/trades#{}-{}", page == 0 ? "offer" : "ask", number);
}

}  // namespace tefo
