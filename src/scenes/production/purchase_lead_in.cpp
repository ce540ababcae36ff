#include "scenes/production/purchase_lead_in.h"

#include "scenes/production/chapter.h"
#include "stage/palette.h"
#include "stage/text.h"
#include "ui/dog.h"

namespace tefo {

PurchaseLeadIn::PurchaseLeadIn(const Place& where, SceneLabel label) : Scene{where, "farm-shop"} {
    place<Text>("shop_name", {1020, 352}, Size{640, 96}, _("Valley Farm Shop"),
                TextStyle{.size = 62, .color = palette::kCream, .weight = Weight::heavy});
    place<Dog>("dog", {980, 1020});
    place_meter();
    if (label == SceneLabel::p1_6_0) {
        script_own_plan();
    } else {
        script_project_list();
    }
}

void PurchaseLeadIn::script_own_plan() {
    at(1).aplay(30).pose(man, "pose4");
    at(2).aplay(3).music("p7");
    at(5).aplay(30);
    at(6).aplay(30).say(man, "pose5", "f2", _("We know what the market wants. Now for the seed!"));
    at(10).aplay(10);
    at(11).aplay(30).say(man, "pose6", "f2", _("Seed for both crops comes first. Then we see what money is left."));
    at(14).aplay(10).pose(man, "pose4tome");
    at(16).aplay(2).face(man, "f2");
    at(27).music("taiki");
    at(30).run([this] { cut_to(SceneLabel::p1_6_1); });
}

void PurchaseLeadIn::script_project_list() {
    at(1).aplay(3).pose(man, "pose1");
    at(2).aplay(30).pose(man, "pose1in", "f2").music("p7");
    at(3).aplay(3);
    at(4).face(man, "f8");
    at(6).aplay(10);
    at(7).aplay(30).say(man, "pose1_5", "f6", _("The project chose our crops, but the seed is ours to pay for."));
    at(9).aplay(10).pose(man, "pose1");
    at(10).aplay(30).say(man, "pose1_7", "f8", _("I know no suppliers here. Let's take what is on the shelf."));
    at(14).aplay(10);
    at(15).aplay(2).face(man, "f2");
    at(26).music("taiki");
    at(29).run([this] { cut_to(SceneLabel::p1_6_1); });
}

void add_purchase_lead_in(SceneTable& table) {
    for (const SceneLabel label : {SceneLabel::p1_6_0, SceneLabel::p1_6_0n}) table.add<PurchaseLeadIn>(label, label);
}

}  // namespace tefo
