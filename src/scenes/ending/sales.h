#pragma once

namespace tefo {

class SceneTable;

/// The sale of both crops, which ends a season.
void add_sales(SceneTable& table);

}  // namespace tefo
