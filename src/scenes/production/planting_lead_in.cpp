/*
 * Plays a short talk between the farmer and the partner, then cuts to the planting game or past
 * it. The scene's label chooses the words, and the crops that the farmer chose also have two
 * variants of the talk on one timeline. script_talk writes the moves that all variants share,
 * counted from a starting frame, and the callers add a few poses and timings of their own
 * afterwards. The last frame of each talk cuts away, so one variant does not run into the next.
 */
#include "scenes/production/planting_lead_in.h"

#include "core/rules/planting.h"
#include "core/rules/quiz.h"
#include "scenes/production/chapter.h"
#include "stage/picture.h"

namespace tefo {

PlantingLeadIn::PlantingLeadIn(const Place& where, SceneLabel label) : Scene{where, kHomestead} {
    // The two figures are member initializers and are placed before this body runs, so the tray
    // comes after them.
    place<Picture>("nae", {960, 1020}, "production/planting#tray");
    place_meter();
    if (label == SceneLabel::p1_17_0) {
        script_own_crops();
    } else if (label == SceneLabel::p1_17_0n) {
        script_given_crops(_("The project says these crops will do well. Into the ground they go!"),
                           _("I wonder who will buy them. Well, first the planting."));
    } else {
        script_given_crops(_("Free seed, and the best there is! This will be a fine field."),
                           _("The company gets the harvest, though, and we still have no price."));
    }
}

void PlantingLeadIn::script_own_crops() {
    // Settled once, while the scene is being built. The talk about a known buyer needs a right
    // answer to the question and a shuukai other than 2.
    const bool planned = game().shuukai != 2 && answered_right(game().quiz_ans, kFirstStepQuestion);
    // Stands on frame 1 ahead of the talk's own actions, so that the other variant can be reached
    // before the first one begins.
    at(1).jump_if([planned] { return !planned; }, "in2");
    script_talk(0, type_line(), _("This time we know who will buy. Let's give every plant its room."));
    at(5).pose(man, "pose1in");

    at(35, "in2");
    // With 34 as the start, this talk takes frames 35 to 66. The first one cuts away on frame 32
    // and never gets here.
    script_talk(34, type_line(), _("The rains will not wait. Straight rows and even gaps, then!"));
    at(39).pose(man, "pose1");
    at(42).pose(man, "pose1in");
    at(63).aplay(2);
}

void PlantingLeadIn::script_given_crops(const Words& opening, const Words& reply) {
    script_talk(0, opening, reply);
    at(5).pose(man, "pose1in");
    at(18).aplay(3);
    at(19).aplay(10);
    // Written after script_talk, which has already given frame 29 a length of 10.
    at(29).aplay(2);
}

void PlantingLeadIn::script_talk(int before, const Words& opening, const Words& reply) {
    at(before + 1).aplay(3).pose(man, "pose1");
    at(before + 2).aplay(30).pose(man, "pose1", "f2").music("p7");
    at(before + 3).aplay(10);
    at(before + 5).aplay(3);
    at(before + 8).aplay(10);
    at(before + 9).aplay(30).pose(man, "pose1_6", "f8").remark(man, opening);
    at(before + 10).face(man2, "f8");
    at(before + 13).aplay(10).face(man, "f2");
    at(before + 14).aplay(30).pose(man2, "pose5", "f2").say(man2.or_else(man), reply);
    at(before + 17).aplay(10).pose(man2, "pose4");
    at(before + 18).aplay(10).pose(man, "pose1", "f2").face(man2, "f2");
    at(before + 20).aplay(1);
    at(before + 28).aplay(10);
    at(before + 29).aplay(10).music("taiki");
    at(before + 32).run([this] {
        // Asks the same question as the planting game does on opening, so a crop without figures
        // goes straight on to the scene after it.
        cut_to(planting_figures(game().use_vegetable[0]) ? SceneLabel::p1_17_1 : SceneLabel::p1_16_0);
    });
}

Words PlantingLeadIn::type_line() const {
    switch (game().farmers_type) {
        case kYouths: return _("Planting day! Watch how fast I go.");
        case kMiddles: return _("Planting day. The school fees grow in this field.");
        case kWomen: return _("Planting day. I have the whole field planned.");
        default: return _("Planting day. These old hands know the way.");
    }
}

void add_planting_lead_in(SceneTable& table) {
    // The label is given twice, first as the key in the table and then as the argument that tells
    // the constructor which words to use.
    for (const SceneLabel label : {SceneLabel::p1_17_0, SceneLabel::p1_17_0n, SceneLabel::p1_17_0c})
        table.add<PlantingLeadIn>(label, label);
}

}  // namespace tefo
