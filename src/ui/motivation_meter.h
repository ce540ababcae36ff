#pragma once

#include <vector>

#include "ui/widget.h"

namespace tefo {

class Drawer;
class MeterFace;

/// Twenty hearts and a face. A scene runs it when its work is done; the player can open it at any other time.
/// Hosts also send it "in" (open without a run) and "taiki" (back to rest).
class MotivationMeter final : public Widget {
public:
    static constexpr Point kCorner{1606, 8};

    explicit MotivationMeter(const Place& place);

    /// Lights the hearts gained, judges the gain, and then calls `hand_back`.
    void run(Action hand_back);
    /// Moves the face to one of its labels: "me", "smile1", "nom0" and so on.
    void show_face(std::string_view label);
    /// How many hearts are lit.
    int hearts() const { return lit_; }

private:
    void script_rest_and_view();
    void script_run();
    void script_hearts();
    void script_endings();

    void to_mei_btn_S_click();
    void recompute();
    void store_hearts();
    void judge();
    void hand_back();

    void roll(bool open);
    void show_hearts(int lit);
    void light_heart(int number);

    Drawer& drawer_;
    MeterFace& motiva_;
    Node& to_mei_btn_;
    Node& mot_off_;
    std::vector<Picture*> hearts_;
    /// The count on the shut meter and on the open one.
    std::vector<Text*> kaz_;
    int lit_ = 0;

    Action hand_back_;
    /// A scene's run, and not the player's view.
    bool do_act_ = false;
    /// The hearts that the run counts up to, and the motivation gained.
    int mv_ = 0;
    double fueta_f_ = 0;
};

}  // namespace tefo
