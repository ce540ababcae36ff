#include "core/timeline/transition.h"

#include "core/timeline/root.h"

namespace tefo {

Transition::Transition(const Place& place, Root& off) : Clip{place}, off_{off} {
    int frame = 1;
    for (const char* entry : {"on", "on5", "on3", "on40", "on6", "game_over"}) add_label(++frame, entry);
}

void Transition::choose_card(std::string_view) {}

void Transition::show_second_crop(Clip& sales) {
    sales.after(1000_ms, [&sales] { sales.go_to("in2next"); });
}

void Transition::show_comment(std::string_view) {}

bool Transition::game_over() const {
    return label() == "game_over";
}

}  // namespace tefo
