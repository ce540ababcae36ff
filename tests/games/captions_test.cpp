#include <fmt/format.h>

#include <cctype>
#include <limits>

#include "support/playtest.h"
#include "ui/buttons.h"

namespace tefo {
namespace {

struct Caption {
    std::string words;
    double size = 0;
};

/// Each caption that can be pressed in a game, by scene and path, at the size that it settles to: every text inside
/// something with a live handler. A button that beckons is taken at rest, and one that is on its way in at its
/// fullest.
using Captions = std::map<std::pair<SceneLabel, std::string>, Caption>;

/// Buttons side by side whose captions differ in size, by scene and the path of the first.
using MixedRows = std::map<std::pair<SceneLabel, std::string>, std::string>;

struct Seen {
    Captions captions;
    MixedRows mixed_rows;
};

/// Where the node is on the stage, leaving out the throb of a button that beckons.
Transform at_rest(const Node& node, const Transform& to_stage) {
    const Clock& clock = node.stage().clock();
    if (clock.is_tweening(&node) && !clock.is_settling(&node)) return to_stage * Transform::shift(node.position());
    return to_stage * node.to_parent();
}

bool shown(const Node& node) {
    return node.visible && node.alpha > 0 && node.scale_x != 0 && node.scale_y != 0;
}

/// The texts in a pressable node, and whether any of it is on its way.
void note_words(const Node& node, Transform to_stage, std::vector<std::pair<std::string, Caption>>& words,
                bool& settling) {
    if (!shown(node)) return;
    to_stage = at_rest(node, to_stage);
    settling = settling || node.stage().clock().is_settling(&node);
    if (const auto* text = dynamic_cast<const Text*>(&node); text != nullptr && !text->words().empty())
        words.push_back({node.path(), {text->block().plain_text(), text->block().size() * to_stage.magnification()}});
    for (const auto& child : node.children()) note_words(*child, to_stage, words, settling);
}

struct Pressable {
    std::string path;
    Rect box;
    /// Its smallest caption.
    double size;
};

/// Pressable nodes that stand together: those of one parent, and those whose paths differ only in their numbers.
using Neighbours = std::map<std::string, std::vector<Pressable>>;

/// The path with each run of figures in it as one "#".
std::string numbered_alike(const std::string& path) {
    std::string pattern;
    for (const char letter : path) {
        if (std::isdigit(static_cast<unsigned char>(letter)) == 0) {
            pattern += letter;
        } else if (pattern.empty() || pattern.back() != '#') {
            pattern += '#';
        }
    }
    return pattern;
}

/// The captions in view: of two on one path, the smaller. Pressable nodes that share a parent and stand in one row
/// are noted by parent.
void note_captions(const Node& node, Transform to_stage, bool settling, Neighbours& rows, SceneLabel scene,
                   Captions& look) {
    if (!shown(node)) return;
    const Transform inner = at_rest(node, to_stage);
    settling = settling || node.stage().clock().is_settling(&node);
    if (node.enabled && node.has_handler()) {
        std::vector<std::pair<std::string, Caption>> words;
        bool moving = settling;
        note_words(node, to_stage, words, moving);
        double smallest = std::numeric_limits<double>::max();
        for (const auto& [path, caption] : words) {
            const auto [kept, fresh] = look.try_emplace({scene, path}, caption);
            if (!fresh && caption.size < kept->second.size) kept->second = caption;
            smallest = std::min(smallest, caption.size);
        }
        if (!words.empty() && !moving) {
            const Rect box = inner(node.bounds());
            const Pressable pressable{node.path(), box, smallest};
            rows[fmt::format("{}", static_cast<const void*>(node.parent()))].push_back(pressable);
            rows[numbered_alike(node.path())].push_back(pressable);
        }
        return;
    }
    for (const auto& child : node.children()) note_captions(*child, inner, settling, rows, scene, look);
}

/// Pressable neighbours whose captions differ in size: in one row, level with each other, or alike on one board.
void note_mixed_rows(const Neighbours& rows, SceneLabel scene, MixedRows& mixed) {
    constexpr double kLevel = 2;
    constexpr double kSameSize = 0.5;
    const auto side_by_side = [](const Rect& one, const Rect& other) {
        const bool level = std::abs(one.y + one.h / 2 - other.y - other.h / 2) <= kLevel;
        const bool alike = std::abs(one.w - other.w) <= kLevel && std::abs(one.h - other.h) <= kLevel;
        return level || alike;
    };
    for (const auto& [parent, pressables] : rows) {
        for (const Pressable& one : pressables) {
            for (const Pressable& other : pressables) {
                if (&one == &other || !side_by_side(one.box, other.box) || std::abs(one.size - other.size) <= kSameSize)
                    continue;
                mixed.try_emplace({scene, one.path}, fmt::format("{} at {:.0f} beside {} at {:.0f}", one.path, one.size,
                                                                 other.path, other.size));
            }
        }
    }
}

/// Plays every road from a first start in the language, looking at the captions all along.
Seen captions_on_every_road(const char* language) {
    Seen seen;
    int number = 0;
    for (const Road& road : every_road()) {
        Playtest play{{.language = ""}};
        play.on_look = [&] {
            Captions look;
            Neighbours rows;
            note_captions(play.off(), {}, false, rows, play.scene(), look);
            note_mixed_rows(rows, play.scene(), seen.mixed_rows);
            for (const auto& [key, caption] : look) {
                Caption& kept = seen.captions[key];
                if (caption.size > kept.size) kept = caption;
            }
        };
        play_game(play, {.language = language,
                         .farmers_type = number++ % 4 + 1,
                         .routes = road.routes,
                         .second_season_by_meeting = road.by_meeting});
    }
    return seen;
}

const Seen& english_captions() {
    static const Seen seen = captions_on_every_road("en");
    return seen;
}

class ButtonCaptions : public testing::TestWithParam<const char*> {};

TEST_P(ButtonCaptions, HoldTheirSizeBesideTheirNeighboursAndTheEnglish) {
    // Room is given to the longest language, rather than a caption shrinking to fit.
    constexpr double kSmallest = 44;
    constexpr double kShareOfEnglish = 0.85;
    const Captions& english = english_captions().captions;
    const Seen seen = GetParam() == std::string_view{"en"} ? english_captions() : captions_on_every_road(GetParam());
    const Captions& captions = seen.captions;
    EXPECT_GT(captions.size(), 40U) << "the roads pass many buttons";
    for (const auto& [key, row] : seen.mixed_rows) ADD_FAILURE() << to_text(key.first) << ' ' << row;
    for (const auto& [key, caption] : captions) {
        const auto& [scene, path] = key;
        EXPECT_GE(caption.size, kSmallest - 0.01) << to_text(scene) << ' ' << path << ": " << caption.words;
        if (const auto in_english = english.find(key); in_english != english.end()) {
            EXPECT_GE(caption.size, kShareOfEnglish * in_english->second.size - 0.01)
                << to_text(scene) << ' ' << path << ": " << caption.words << " beside " << in_english->second.words
                << " at " << in_english->second.size;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ButtonCaptions, testing::ValuesIn(kLanguageWords));

}  // namespace
}  // namespace tefo
