#pragma once

#include "scenes/planning/choice/table_scene.h"

namespace tefo {

/// The project has chosen the two crops, and its worker asks the household to agree. A no only brings the question
/// back. The first answer alone sets the scene's motivation.
class Agreement final : public TableScene {
public:
    explicit Agreement(const Place& where);

private:
    void script_offer();
    void script_yes();
    void script_no();
    void script_close();

    /// Begins a frame on which the project worker speaks and the others listen.
    Script present(int frame, Words words);
    Action show_badges(bool shown);
    void answer(bool yes);

    CropCard& crop1_;
    CropCard& crop2_;
    /// An answer has been given.
    bool hantei_f_ = false;
};

}  // namespace tefo
