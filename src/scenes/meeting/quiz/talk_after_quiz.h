/*
 * Keeps the scene class out of sight: callers can only add it to a table.
 */
#pragma once

namespace tefo {

class SceneTable;

void add_talk_after_quiz(SceneTable& table);

}  // namespace tefo
