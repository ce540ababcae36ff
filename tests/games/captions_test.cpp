#include <fmt/format.h>

#include "support/playtest.h"
#include "ui/buttons.h"

namespace tefo {
namespace {

struct Caption {
    std::string words;
    double size = 0;
};

/// Each button caption of a game, by scene and path, at the size that it settles to. A button that grows or shrinks
/// as it is pressed or beckons is taken at rest, and one that is on its way in at its fullest.
using Captions = std::map<std::pair<SceneLabel, std::string>, Caption>;

const Text* caption_of(const Node& node) {
    if (const auto* text = dynamic_cast<const Text*>(&node); text != nullptr && node.name() == "btn_name") return text;
    for (const auto& child : node.children()) {
        if (const Text* found = caption_of(*child)) return found;
    }
    return nullptr;
}

/// The captions in view, by scene and path: of two buttons on one path, the smaller.
void note_captions(const Node& node, Transform to_stage, SceneLabel scene, Captions& look) {
    if (!node.visible || node.alpha == 0 || node.scale_x == 0 || node.scale_y == 0) return;
    if (dynamic_cast<const PushButton*>(&node) != nullptr) {
        const Text* caption = caption_of(node);
        if (caption == nullptr || caption->words().empty()) return;
        const Caption shown{caption->block().plain_text(), caption->block().size() * to_stage.magnification()};
        const auto [kept, fresh] = look.try_emplace({scene, node.path()}, shown);
        if (!fresh && shown.size < kept->second.size) kept->second = shown;
        return;
    }
    to_stage = to_stage * node.to_parent();
    for (const auto& child : node.children()) note_captions(*child, to_stage, scene, look);
}

/// Plays every road from a first start in the language, looking at the captions all along.
Captions captions_on_every_road(const char* language) {
    Captions seen;
    int number = 0;
    for (const Road& road : every_road()) {
        Playtest play{{.language = ""}};
        play.on_look = [&] {
            Captions look;
            note_captions(play.off(), {}, play.scene(), look);
            for (const auto& [key, caption] : look) {
                Caption& kept = seen[key];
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

const Captions& english_captions() {
    static const Captions captions = captions_on_every_road("en");
    return captions;
}

class ButtonCaptions : public testing::TestWithParam<const char*> {};

TEST_P(ButtonCaptions, HoldTheirSizeBesideTheirNeighboursAndTheEnglish) {
    // Room is given to the longest language, rather than a caption shrinking to fit.
    constexpr double kSmallest = 44;
    constexpr double kShareOfEnglish = 0.85;
    const Captions& english = english_captions();
    const Captions captions = GetParam() == std::string_view{"en"} ? english : captions_on_every_road(GetParam());
    EXPECT_GT(captions.size(), 40U) << "the roads pass many buttons";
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
