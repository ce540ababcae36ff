#pragma once

#include "stage/picture.h"

namespace tefo {

/// The six numbered markers of the quiz, and the line that grows from one to the next. Its top left is its position.
class ProgressCounter final : public Node {
public:
    explicit ProgressCounter(const Place& place);

    void light(int qno);
    /// Draws the line on from question `qno` to the next marker.
    void pass(int qno, Action arrived);

private:
    Box& line_;
    std::vector<Node*> unlit_markers_;
    std::vector<Node*> lit_markers_;
};

}  // namespace tefo
