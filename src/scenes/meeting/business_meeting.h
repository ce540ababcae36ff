/*
 * Declares the function that enters the business meeting in a scene table.
 */
#pragma once

namespace tefo {

class SceneTable;

void add_business_meeting(SceneTable& table);

}  // namespace tefo
