#pragma once

namespace tefo {

class SceneTable;

/// The business meeting and the quiz of the joint training, with the talks around them.
void add_meeting_scenes(SceneTable& table);

// Each ends the file that it is named for. In the order of play.
void add_meeting_talks(SceneTable& table);
void add_business_meeting(SceneTable& table);
void add_joint_training(SceneTable& table);
void add_talk_after_quiz(SceneTable& table);

}  // namespace tefo
