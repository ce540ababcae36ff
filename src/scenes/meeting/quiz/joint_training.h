/*
 * Declares the joint training's entry point, which needs only a reference to SceneTable.
 */
#pragma once

namespace tefo {

class SceneTable;

void add_joint_training(SceneTable& table);

}  // namespace tefo
