#pragma once

#include <map>

#include "scenes/opening/title/slot_tile.h"
#include "stage/text.h"
#include "ui/buttons.h"
#include "ui/widget.h"

namespace tefo {

/// The twenty save slots, over the title. On "continue" the player resumes a game; on "delete" the player gives one
/// up, after a question ("conf"), to make room for the new game. "taiki" hides it.
class SlotMenu final : public Widget {
public:
    explicit SlotMenu(const Place& place);

private:
    void open(const Words& heading);
    void put_file();
    void choose(int No);
    void ask();
    void delete_chosen();

    Node& sheet_;
    Text& heading_;
    Node& grid_;
    Node& legend_;
    Node& question_;
    StateButton& ok_btn1;
    StateButton& ok_btn2;
    std::map<int, SlotTile*> tiles_;
    int sel_file_no = -1;
};

}  // namespace tefo
