#pragma once

namespace tefo {

class SceneTable;

/// The score, and all that follows it to the credits.
void add_final_result(SceneTable& table);

}  // namespace tefo
