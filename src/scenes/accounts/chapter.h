#pragma once

namespace tefo {

class SceneTable;

/// The season lead-ins, the farm accounts and the bridge to the meeting.
void add_accounts_scenes(SceneTable& table);

}  // namespace tefo
