/*
 * Declares one function; users need no definition of SceneTable here.
 */
#pragma once

namespace tefo {

class SceneTable;

void add_market_street(SceneTable& table);

}  // namespace tefo
