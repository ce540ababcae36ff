#pragma once

#include <vector>

#include "ui/buttons.h"
#include "ui/figure.h"
#include "ui/scene.h"

namespace tefo {

/// Four cards rise, one for each farmer type. The one that is pressed lifts and offers its OK.
class TypeSelection final : public Scene {
public:
    explicit TypeSelection(const Place& where);

private:
    struct Card {
        Pressable& button;
        Box& glow;
        Figure& farmer;
        StateButton& ok_btn;
    };

    Card place_card(int type, const Words& info);
    void raise_cards();
    void choose(int type);

    std::vector<Card> cards_;
};

}  // namespace tefo
