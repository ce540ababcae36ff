#pragma once

namespace tefo {

class Scene;

/// Goes on to the quiz, or past it when all its six answers have been right before.
void go_on_to_training(Scene& from);

}  // namespace tefo
