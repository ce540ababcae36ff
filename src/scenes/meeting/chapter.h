#pragma once

namespace tefo {

class SceneTable;

/// The business meeting, with the talks before and after it.
void add_meeting_scenes(SceneTable& table);

}  // namespace tefo
