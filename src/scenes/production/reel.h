#pragma once

#include <array>
#include <string>

#include "platform/random.h"
#include "stage/node.h"

namespace tefo {

/// The picture of mark 1 to 10, about its centre.
std::string mark_art(int mark);

/// One reel of the harvest machine: ten marks in a shuffled order behind a window. Its position is the pay line's
/// centre.
class Reel final : public Node {
public:
    static constexpr int mark_max = 10;

    Reel(const Place& place, Random& random);

    /// Spins up after `delay`, and goes round until it is told to stop. It then rests on `mark`.
    void spin(int mark, Duration delay);
    /// Takes effect when the present turn is over.
    void stop() { stop_f_ = true; }
    /// The mark nearest to the pay line.
    int mark_shown() const;

private:
    void turn(Duration duration, Ease ease);

    std::array<int, mark_max> slot_dt_{};
    Node& slot_card_;
    int stop_place_ = 0;
    bool stop_f_ = false;
};

}  // namespace tefo
