#pragma once

#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "platform/catalog.h"

namespace tefo {

/// The people of an introduction, by their instance names: the farmer, the partner and three children.
enum class Member : int { man, man2, man3, man4, man5 };

/// One spoken line of an introduction.
struct Beat {
    int frame;
    Member speaker;
    /// Empty to keep the pose.
    std::string_view pose;
    Words words;
    /// The face that the motivation meter pulls meanwhile.
    std::string_view mood = {};
    std::string_view face = "f2";
};

struct Entrance {
    int frame;
    Member child;
    std::string_view who;
};

/// A move that comes with no line of its own.
struct Gesture {
    int frame;
    Member member;
    /// Empty to keep the pose.
    std::string_view pose;
    std::string_view face = "f1";
    /// Its frame passes in half the usual time.
    bool brisk = false;
};

/// What one farmer type's introduction has of its own. The frames are those of its three parts.
struct Household {
    Words greeting;
    std::vector<Entrance> children;
    std::vector<Beat> family;
    int asset_frame;
    /// The panel, then its land, its crops and its money.
    std::vector<Beat> assets;
    int motivation_frame;
    std::vector<Beat> motivation;
    /// Thirds of a second between the last line and the meter's run.
    int pause_before_meter = 3;
    int meter_frame;
    std::vector<Gesture> gestures;
};

/// With the farmer's name and money filled in.
Household household_of(const GameState& game);

}  // namespace tefo
