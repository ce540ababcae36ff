/*
 * Writes the introduction's script for each farmer type as plain data: who speaks or moves, at
 * which frame, in what pose and with which words. household_of picks a builder by farmers_type,
 * and the builder returns a new Household made from the GameState it is given. Nothing is played
 * here; shared frame numbers are what tie lines, entrances and gestures together. They count on
 * through the family, assets and motivation parts, so a line put in early means moving the frames
 * after it. The name and money must be in the GameState before the call.
 */
#include "scenes/opening/introduction/households.h"

#include "stage/text.h"

namespace tefo {
namespace {

using enum Member;

// The farmer goes back to "taiki" at frame 20, one frame before his wife speaks at 21. The asset
// part opens at 28 and its first line comes three frames later, at 31; the motivation part opens
// at 48 and speaks four frames later, at 52. The other builders keep the same two gaps. The second
// to fourth asset lines must stay in the order of the farm's tiles: land, crops, money.
Household youths(const GameState& game) {
    return {
        .greeting = filled(_("Hello! I am {}, and this is my very first farm."), game.farmers_name),
        .children = {},
        .family =
            {
                {15, man, "pose6", _("This is my wife. We married last year, and we have big plans.")},
                {21, man2, "pose5", _("Big plans and a small purse! Our friends all left for the city.")},
            },
        .asset_frame = 28,
        .assets =
            {
                {31, man, "pose1_5", _("We stayed. Let me show you what we have.")},
                {35, man, "pose1_6", _("One small plot from my father. I know every stone in it.")},
                {39, man, "pose1_6", _("It holds two crops a season. So far we have copied the neighbours.")},
                {43, man, "pose1_5", filled(_("And we have {} tefo. I counted it twice."), game.money)},
            },
        .motivation_frame = 48,
        .motivation =
            {
                {52, man2, "pose6", _("We have something else, too. These hearts show our motivation."), "nom0"},
                {57, man, "pose1_5", _("The keener we are, the more we learn from everything we do."), "nom0"},
                {65, man, "pose7", _("When a whole season’s work sells for nothing, my heart sinks."), "sad0", "f6"},
                {71, man, "pose6", _("But we are young. One good idea, and we are up again."), "nom0"},
                {76, man2, "pose5", _("Then let’s find that idea! How many hearts do we start with?"), "smile0"},
            },
        .meter_frame = 86,
        .gestures = {{20, man, "taiki", "f1", true}, {48, man2, "in"}},
    };
}

// Children come in before the words that point to them: the two eldest at 20 and 21 for the line
// at 22, the youngest at 32 for the line at 33. Move a line without its entrance and the farmer
// may speak of a child who is not there yet. The empty pose at 22 keeps him in "pose1b" from frame
// 15. The youngest's gesture at 38 falls on the partner's line about all three, and ends at 43,
// before the assets open at 46.
Household middles(const GameState& game) {
    return {
        .greeting = filled(_("Welcome. I am {}. I have farmed here for twenty years."), game.farmers_name),
        .children = {{20, man3, "child-1"}, {21, man4, "child-2"}, {32, man5, "child-3"}},
        .family =
            {
                {15, man, "pose1b", _("This is my wife. Nothing on this farm escapes her eye.")},
                {22, man, "", _("Here come our two eldest. Both are top of their class.")},
                {26, man, "pose4", _("I am proud of them, until the school fees fall due.")},
                {33, man, "pose6", _("And our youngest starts school next year. That makes three fees.")},
                {38, man2, "pose5", _("All three will finish school. This farm must see to it.")},
            },
        .asset_frame = 46,
        .assets =
            {
                {49, man, "pose5", _("So, here is what we have to work with.")},
                {54, man, "pose4tome", _("Two good fields. We eat the maize and sell the vegetables.")},
                {58, man, "pose6", _("Two crops a season. I grow them well, yet they earn little.")},
                {62, man, "pose5", filled(_("We have {} tefo. With five at the table, it goes fast."), game.money)},
            },
        .motivation_frame = 67,
        .motivation =
            {
                {71, man2, "pose4", _("Money is not everything. These hearts show the family’s motivation."), "nom0"},
                {76, man, "pose7", _("Last year the buyer named his price, and I nearly fell over!"), "shock0", "f6"},
                {81, man, "pose4tome", _("For weeks I had no wish to pick up the hoe."), "sad0"},
                {86, man, "pose6", _("At our age we know it: without motivation, no lesson sticks."), "nom0"},
                {91, man2, "pose1b", _("No more long faces, then! Let’s count our hearts."), "smile0", "f6"},
            },
        .meter_frame = 100,
        .gestures = {{38, man5, "pose5", "f2"}, {43, man5, "in"}},
    };
}

// The three children enter on frames 20, 21 and 22, in time for the line about them at 23. The
// partner takes a pose at 14, one frame before the farmer's first line, and does not speak until
// 70. This motivation part ends with a line at 104, and the meter's frame is ten later, at 114. A
// line added at the end means moving meter_frame too, so that it still comes after the words.
Household women(const GameState& game) {
    return {
        .greeting = filled(_("Come in, come in! I am {}, and I run this farm."), game.farmers_name),
        .children = {{20, man3, "child-4"}, {21, man4, "child-5"}, {22, man5, "child-6"}},
        .family =
            {
                {15, man, "pose1b", _("My husband takes work in town when he can find it.")},
                {23, man, "pose5", _("Our three children help after school. Mostly they help with eating.")},
                {27, man, "pose4", _("I fetch water, cook, weed and sell. I am up before the hens.")},
                {33, man, "pose5", _("I cannot work any harder. So I must work more cleverly.")},
            },
        .asset_frame = 41,
        .assets =
            {
                {44, man, "pose5", _("Look, this is everything we own.")},
                {48, man, "pose4tome", _("A garden by the house. I dug every bed myself.")},
                {52, man, "pose6", _("Two crops a season, the same ones my mother grew.")},
                {56, man, "pose5", filled(_("And {} tefo, in a pot that only I can find."), game.money)},
            },
        .motivation_frame = 61,
        .motivation =
            {
                {65, man, "pose5", _("These hearts are our motivation. They keep the farm going."), "nom0"},
                {70, man2, "pose7", _("I lose heart when we carry the baskets home unsold."), "sad0"},
                {76, man2, "pose5", _("And when I am told what to do, I only half listen."), "nom0"},
                {82, man, "pose5", _("But remember the day we chose the water tank together?"), "smile0"},
                {88, man, "pose6", _("We women know it: what you choose yourself, you work for gladly."), "nom0"},
                {93, man, "pose4", _("You sang all the way home. Badly, but you sang!"), "smile0", "f6"},
                {99, man2, "pose6", _("It is a long time since I had a reason to sing."), "sad0"},
                {104, man2, "pose5", _("This year, let’s decide together. How many hearts have we got?"), "nom0"},
            },
        .meter_frame = 114,
        .gestures = {{14, man2, "pose4"}},
    };
}

// The farmer speaks the family part and his wife the assets. The pause before the meter is 4 here,
// while the other builders leave it out and keep the default of 3. Named fields must stand in the
// order the struct declares them, so the pause goes before meter_frame. The gesture at 114 has an
// empty pose: it sets only the farmer's face, two frames before the meter at 116.
Household seniors(const GameState& game) {
    return {
        .greeting = filled(_("Good day. I am {}. I was farming before that road was built."), game.farmers_name),
        .children = {},
        .family =
            {
                {15, man, "pose1b", _("My wife and I have brought in forty harvests together.")},
                {21, man, "pose1b", _("The children have grown and gone. The two of us need little.")},
                {27, man, "pose4", _("Many have come here with new ideas. I am still waiting to be impressed.")},
            },
        .asset_frame = 35,
        .assets =
            {
                {38, man2, "pose6", _("He will talk all day. I had better show you the farm.")},
                {42, man2, "pose4", _("This was his grandfather’s land. We have fed the soil well.")},
                {46, man2, "pose6", _("Two crops a season. We could plant them with our eyes shut.")},
                {50, man2, "pose5", filled(_("We have put by {} tefo, one coin at a time."), game.money)},
            },
        .motivation_frame = 55,
        .motivation =
            {
                {59, man, "pose4", _("And these hearts? Motivation, they call it. Hm."), "nom0"},
                {64, man2, "pose7", _("Ours has worn thin. Every year is just like the last."), "sad0"},
                {69, man2, "pose2", _("But how it leaps when the grandchildren come to stay!"), "smile0", "f4"},
                {76, man2, "pose0", _("Goodness! They come at harvest, and the roof still leaks!"), "shock0"},
                {82, man, "pose5", _("A new roof… Now that would be worth a good season."), "smile0"},
                {89, man2, "pose6", _("You see? With a goal in mind, even you would learn something."), "nom0"},
                {94, man2, "pose5", _("The more hearts we have, the more each lesson gives us."), "nom0"},
                {101, man, "pose6", _("We seniors are slow to catch fire. But we burn a long time."), "nom0"},
                {107, man2, "pose2", _("Then let’s see if there is a spark left!"), "smile0"},
            },
        .pause_before_meter = 4,
        .meter_frame = 116,
        .gestures = {{55, man2, "in"}, {114, man, "", "f2"}},
    };
}

}  // namespace

// Youths are the default, so a farmers_type with no case here still gets a whole script. The
// poses, faces, moods and children's names in the result are string views. They stay valid after
// the return because the builders fill them from literals; a view of a string made inside a
// builder would be left dangling.
Household household_of(const GameState& game) {
    switch (game.farmers_type) {
        case kMiddles: return middles(game);
        case kWomen: return women(game);
        case kSeniors: return seniors(game);
        default: return youths(game);
    }
}

}  // namespace tefo
