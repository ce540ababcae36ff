#pragma once

namespace tefo {

class SceneTable;

/// The season lead-ins, the farm accounts and the bridge to the meeting.
void add_accounts_scenes(SceneTable& table);

// Each ends the file that it is named for. In the order of play.
void add_course_lead_in(SceneTable& table);
void add_project_lead_in(SceneTable& table);
void add_company_lead_in(SceneTable& table);
void add_accounts_screen(SceneTable& table);
void add_bridge(SceneTable& table);

}  // namespace tefo
