/*
 * Registers the quiz's scenes by calling the function that each one provides.
 */
#include "scenes/meeting/quiz/chapter.h"

#include "scenes/meeting/quiz/joint_training.h"
#include "scenes/meeting/quiz/talk_after_quiz.h"

namespace tefo {

void add_quiz_scenes(SceneTable& table) {
    add_joint_training(table);
    add_talk_after_quiz(table);
}

}  // namespace tefo
