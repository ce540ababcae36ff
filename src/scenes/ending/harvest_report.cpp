/*
 * Plays one talk about the harvest in three variants. A `Version` supplies the words and the
 * frames, while the quality of the first crop and the comment drawn for it decide between the good
 * and the bad side of the lines, poses and faces. The constructor books everything, first on fixed
 * frames and then relative to the version's own, and ends with the meter. All three variants leave
 * for the same next scene.
 */
#include "core/rules/harvest_report.h"
#include "scenes/ending/chapter.h"
#include "scenes/ending/harvest_basket.h"
#include "ui/scene.h"

namespace tefo {
namespace {

/// What differs between the three reports: their words, and the frames on which the talk's steps fall.
struct Version {
    Words if_good_news;
    Words if_bad_news;
    Words farmer_looks_ahead;
    Words partner_answers;

    // These three frames must rise and leave room for the steps booked after each. `partner_comes`
    // lies after 9 and uses four more frames, `farmer_rests` uses one more, and `talk_ends`
    // follows: 12 to 16, 18 and 19, then 21 in `own_choice`.
    int partner_comes;
    int farmer_rests;
    int talk_ends;
    /// Only the project's report has this pause, and it lingers less at the end.
    int extra_pause = 0;
    // Gives the partner another face while the farmer looks ahead. When false, the face from the
    // good or bad news stays.
    bool partner_beams = true;
};

Version own_choice() {
    return {.if_good_news = _("All those mornings in the field were worth it."),
            .if_bad_news = _("We can't change the harvest now. We can still sell it well."),
            .farmer_looks_ahead = _("It is not money until it is sold. The middle men come today."),
            .partner_answers = _("Then let's hear every offer before we shake hands."),
            .partner_comes = 12,
            .farmer_rests = 18,
            .talk_ends = 21,
            .partner_beams = false};
}

// The pause at 19 falls between the farmer's line at 16 and the rest at 20.
Version project() {
    return {.if_good_news = _("The project people will be pleased with their crop."),
            .if_bad_news = _("The project never told us what to do about this."),
            .farmer_looks_ahead = _("They told us what to plant. Did they say who would buy it?"),
            .partner_answers = _("Not a word. Let's hope that somebody stops at the gate."),
            .partner_comes = 12,
            .farmer_rests = 20,
            .talk_ends = 25,
            .extra_pause = 19};
}

Version seed_company() {
    return {.if_good_news = _("And to think that the seed cost us nothing!"),
            .if_bad_news = _("Free seed can't promise everything, it seems."),
            .farmer_looks_ahead = _("At least we have a buyer. The company takes every onion."),
            .partner_answers = _("At what price, though? They still have not told us."),
            .partner_comes = 13,
            .farmer_rests = 22,
            .talk_ends = 25};
}

// The value of the comment is the index, so a value added to the enum needs its words in the same
// place; without them `at` throws.
Words words_of(HarvestComment comment) {
    // In the order of `HarvestComment`.
    const std::array words{_("Look at this! The finest crop we have ever grown!"),
                           _("Good size, good colour. The buyers will like this."),
                           _("Not bad at all. An honest, everyday harvest."),
                           _("Some big, some small. It will do, and we can do better."),
                           _("Small and spotted. This will be hard to sell."),
                           _("What a kind season! The baskets just keep filling."),
                           _("A bumper harvest, on every farm in the valley. Prices will tumble!"),
                           _("What a hard season. So much of the crop is lost.")};
    return words.at(static_cast<std::size_t>(comment));
}

/// The farmer and the partner look over the first crop, and the meter shows what the harvest did for them.
class HarvestReport final : public Scene {
    Figure& man = place<Figure>("man", {530, 1000}, cast::kFarmer);
    Figure& man2 = place<Figure>("man2", {1390, 1000}, cast::kPartner, Facing::left);
    // Speaks the partner's lines, with the farmer to fall back on. It must be declared after both
    // figures, as members are set up in the order of declaration.
    Figure& companion = man2.or_else(man);

public:
    HarvestReport(const Place& where, const Version& version) : Scene{where, "harvest-field"} {
        // Taken once for both the comment and the basket, so that the words and the picture speak
        // of the same crop.
        const int quality = game().quality_vegetable[0];
        // Chance plays a part in the comment, so it is drawn once and kept. A second draw could
        // pair the words of one comment with the mood of another.
        const HarvestComment comment = harvest_comment(game().slot_atari, quality, off().decoration.uniform());
        const bool good = is_good_news(comment);
        place<HarvestBasket>("vegi", {960, 1020}, game().use_vegetable[0], quality, 1.12);
        place_meter();

        at(1, "in").aplay(3).pose(man, "pose1").pose(man2, "taiki", "f2");
        at(2).music("p7");
        at(3).aplay(10);
        at(5).aplay(3);
        at(7).face(man2, "f7");
        at(8).aplay(10).pose(man, "pose1in");
        at(9).aplay(30).say(man, "pose1_5", good ? "f8" : "f12", words_of(comment));

        const int comes = version.partner_comes;
        at(comes).aplay(10).pose(man, "pose1").pose(man2, "in");
        at(comes + 1).aplay(30).pose(man2, good ? "pose6" : "pose8", good ? "f2" : "f12");
        // Said by `companion` while the pose goes to `man2`, as the two need not be the same
        // figure.
        at(comes + 1).say(companion, good ? version.if_good_news : version.if_bad_news);
        at(comes + 3).aplay(10);
        at(comes + 4).aplay(30).say(man, "pose1_6", "f2", version.farmer_looks_ahead);
        if (version.partner_beams) at(comes + 4).face(man2, "f7");
        // Zero stands for no pause, and without the test it would book a step on frame 0.
        if (version.extra_pause != 0) at(version.extra_pause).aplay(10);
        at(version.farmer_rests).aplay(10).pose(man, "pose1");
        at(version.farmer_rests + 1).aplay(30).pose(man2, "pose5", "f2").say(companion, version.partner_answers);

        const int end = version.talk_ends;
        at(end).aplay(version.extra_pause != 0 ? 10 : 30).pose(man2, "taiki", "f7").face(man, "f7");
        at(end + 1).aplay(10);
        at(end + 2).face(man, "f2").face(man2, "f2");
        // Leaves the meter eight frames before "in_j". With a talk that ends at 21, it starts at
        // 24, "in_j" is 32 and the scene leaves at 33.
        at(end + 3).aplay(2).run_meter();
        at(end + 11, "in_j").aplay(10).music("taiki");
        at(end + 12).leave_for(SceneLabel::p1_19_1, "", "on40", 2);
    }
};

}  // namespace

// One class serves three labels, and the version handed over with each is all that sets them
// apart.
void add_harvest_report(SceneTable& table) {
    table.add<HarvestReport>(SceneLabel::p1_18_0, own_choice());
    table.add<HarvestReport>(SceneLabel::p1_18_0n, project());
    table.add<HarvestReport>(SceneLabel::p1_18_0c, seed_company());
}

}  // namespace tefo
