#pragma once

#include "stage/picture.h"
#include "stage/text.h"

namespace tefo {

/// The planting's clock: a hand that goes round in a minute, and the seconds left. Its position is the dial's centre.
class StopWatch final : public Node {
public:
    explicit StopWatch(const Place& place);

    /// Shows the counter, and colours the dial as far as the hand will go.
    void wind(int timer_max_sec);
    void start_timer(Action time_up);

private:
    Picture& allowance_;
    Picture& hari_;
    Box& timers_;
    Text& watch_num_;
    int remaining_ = 0;
    TimerId tick_ = TimerId::none;
};

}  // namespace tefo
