#pragma once

namespace tefo {

class SceneTable;

/// The business meeting and the joint training, with the talks around them.
void add_meeting_scenes(SceneTable& table);

}  // namespace tefo
