#include "scenes/production/chapter.h"

#include "core/timeline/scene_timeline.h"
#include "scenes/production/harvest_event.h"
#include "scenes/production/harvest_intro.h"
#include "scenes/production/planting_game.h"
#include "scenes/production/planting_lead_in.h"
#include "scenes/production/purchase.h"
#include "scenes/production/purchase_lead_in.h"

namespace tefo {

void add_production_scenes(SceneTable& table) {
    using enum SceneLabel;
    for (const SceneLabel label : {p1_6_0, p1_6_0n}) table.add<PurchaseLeadIn>(label, label);
    table.add<Purchase>(p1_6_1);
    for (const SceneLabel label : {p1_17_0, p1_17_0n, p1_17_0c}) table.add<PlantingLeadIn>(label, label);
    table.add<PlantingGame>(p1_17_1);
    table.add<HarvestIntro>(p1_16_0);
    table.add<HarvestEvent>(p1_16_1);
}

}  // namespace tefo
