#pragma once

#include "ui/scene.h"

namespace tefo {

class Text;

/// Presents, placard by placard, the seven things that can befall a harvest.
class HarvestIntro final : public Scene {
public:
    explicit HarvestIntro(const Place& where);

private:
    void script_board();
    void script_placards();
    void script_caption(int frame, const Words& words);

    Node& kanban = place("kanban");
    Text* obj_name = nullptr;
};

}  // namespace tefo
