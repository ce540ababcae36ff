/*
 * Declares the call that adds the planning lead-in to a scene table.
 */
#pragma once

namespace tefo {

class SceneTable;

void add_plan_lead_in(SceneTable& table);

}  // namespace tefo
