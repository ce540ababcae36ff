#pragma once

#include "stage/clip.h"
#include "stage/picture.h"
#include "stage/text.h"

namespace tefo {

/// The back of a crop card. Its labels are "off" (away, so that the face shows), "on", "on2" (voted, with its count)
/// and "on3" (waiting for its revote).
class CardBack final : public Clip {
public:
    explicit CardBack(const Place& place);

    /// Writes the crop's name on the back, which is blank until then.
    void name_crop(int vegeNo);
    void write_count(Words count) { vote_num_.write(std::move(count)); }
    /// Makes a card that has not been voted glow, to show that it may be picked.
    void highlight(bool on);

private:
    Picture& crop_on_;
    Node& sheet_;
    Picture& emblem_;
    Node& name_plate_;
    Text& vote_name_;
    Text& vote_yes_;
    Text& vote_num_;
};

/// A playing card with a crop's picture and name, about its centre. Its labels are "v1" to "v10", by crop number.
/// It starts face up.
class CropCard final : public Clip {
    Node& front_;

public:
    static constexpr Size kSize{260, 360};

    explicit CropCard(const Place& place);

    /// The badge of an adopted crop, hidden at first.
    Picture& crop_on;
    CardBack& crop_ura;
    bool votef = false;

    void show_crop(int vegeNo);
    /// Turns the card over with a flick, unless it already lies that way.
    void turn(bool face_up);
    /// Pins the badge on with a little bounce.
    void adopt_crop();
    /// Lets the card slip off the table.
    void drop();
};

}  // namespace tefo
