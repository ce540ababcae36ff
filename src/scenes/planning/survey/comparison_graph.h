/*
 * Declares one function; the forward declaration spares includers the table's header.
 */
#pragma once

namespace tefo {

class SceneTable;

void add_comparison_graph(SceneTable& table);

}  // namespace tefo
