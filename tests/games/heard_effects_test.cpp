#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "playtest/random_player.h"
#include "support/playtest.h"

namespace tefo {
namespace {

using Pieces = std::set<std::string>;
using Heard = std::map<std::string, Pieces>;

const std::filesystem::path kSound = std::filesystem::path{TEFO_SOURCE_DIR} / "sound";
constexpr Duration kPieceFade = 400_ms;
constexpr Duration kEffectFade = 100_ms;

/// How long an effect plays: the sample count of its Ogg file's last page, at 44.1 kHz.
Duration effect_length(const std::string& cue) {
    std::ifstream file{kSound / "effects" / (cue + ".ogg"), std::ios::binary};
    const std::string bytes{std::istreambuf_iterator<char>{file}, {}};
    const std::size_t page = bytes.rfind("OggS");
    if (page == std::string::npos || page + 14 > bytes.size()) return {};
    std::uint64_t frames = 0;
    for (int at = 7; at >= 0; --at) frames = frames << 8U | static_cast<unsigned char>(bytes[page + 6 + at]);
    return seconds(static_cast<double>(frames) / 44100);
}

/// Listens to a game as its player would, and tells which pieces of music sound while each effect does: the one
/// playing when it starts, one that starts before it has died away, and one that is still fading out.
class Listener {
public:
    explicit Listener(Player& player) : player_{player}, shown_{std::move(player.off().cues.on_cue)} {
        player.off().cues.on_cue = [this](std::string cue) {
            hear(cue);
            if (shown_) shown_(std::move(cue));
        };
        player.on_frame = [this] {
            // Stopping every sound is not a cue; it shows as music that has ended without one.
            if (!piece_.empty() && player_.music().empty()) {
                end_piece();
                stops_.push_back(player_.stage().clock().now());
            }
        };
    }

    void add_to(Heard& heard) {
        end_piece();
        for (const auto& [cue, start] : effects_) {
            Duration end = start + effect_length(cue);
            if (const auto stop = std::ranges::upper_bound(stops_, start); stop != stops_.end()) {
                end = std::min(end, *stop + kEffectFade);
            }
            Pieces& pieces = heard[cue];
            for (const auto& [piece, from, to] : music_) {
                if (from < end && start < to + kPieceFade) pieces.insert(piece);
            }
        }
    }

private:
    struct Played {
        std::string piece;
        Duration from;
        Duration to;
    };

    void hear(const std::string& cue) {
        const Duration now = player_.stage().clock().now();
        const auto [channel, name] = std::pair{cue.substr(0, cue.find(':')), cue.substr(cue.find(':') + 1)};
        if (channel == "sound") {
            if (std::filesystem::exists(kSound / "effects" / (name + ".ogg"))) effects_.emplace_back(name, now);
        } else if (name != piece_) {
            end_piece();
            if (std::filesystem::exists(kSound / "music" / (name + ".ogg"))) {
                piece_ = name;
                since_ = now;
            }
        }
    }

    void end_piece() {
        if (!piece_.empty()) music_.push_back({piece_, since_, player_.stage().clock().now()});
        piece_.clear();
    }

    Player& player_;
    std::function<void(std::string)> shown_;
    std::string piece_;
    Duration since_;
    std::vector<std::pair<std::string, Duration>> effects_;
    std::vector<Played> music_;
    std::vector<Duration> stops_;
};

/// The pieces that each recipe says its effect is heard under; an effect whose recipe says nothing may be heard under
/// any.
std::map<std::string, Pieces> declared_pieces() {
    std::map<std::string, Pieces> declared;
    std::ifstream recipes{kSound / "effects.txt"};
    std::string cue;
    for (std::string line; std::getline(recipes, line);) {
        std::istringstream words{line};
        std::string first;
        words >> first;
        if (line.empty() || line.starts_with('#') || line.find(" = ") != std::string::npos) continue;
        if (!line.starts_with(' ')) {
            cue = first;
        } else if (first == "under") {
            Pieces& pieces = declared[cue];
            for (std::string piece; words >> piece;) pieces.insert(piece);
        }
    }
    return declared;
}

TEST(HeardEffects, NoEffectSoundsUnderAPieceThatItsRecipeDoesNotList) {
    Heard heard;
    auto listen = [&heard](Playtest& play, const std::function<void()>& game) {
        play.on_look = {};
        Listener listener{play};
        game();
        listener.add_to(heard);
    };
    std::vector<Plan> plans;
    for (const Road& road : every_road()) {
        const auto number = static_cast<int>(plans.size());
        plans.push_back({.language = kLanguageWords.at(number % 4),
                         .farmers_type = number % 4 + 1,
                         .routes = road.routes,
                         .second_season_by_meeting = road.by_meeting,
                         .wrong_first_answer = number == 5,
                         .cowpea_first = number == 7});
    }
    // Short of money: the money meter's warning.
    plans.push_back({.routes = {2, 2}, .spendthrift = true});
    for (std::size_t at = 0; at < plans.size(); ++at) {
        Playtest play{{.language = "", .phone = at % 3 == 1}};
        listen(play, [&] { play_game(play, plans[at]); });
    }
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Playtest play{{.language = kLanguageWords.at(seed % 4), .phone = seed % 3 == 0, .seed = seed}};
        listen(play, [&] { play_at_random(play, seed); });
    }

    const auto declared = declared_pieces();
    std::vector<std::string> unlisted;
    for (const auto& [effect, pieces] : heard) {
        const auto listed = declared.find(effect);
        if (listed == declared.end()) continue;
        for (const std::string& piece : pieces) {
            if (!listed->second.contains(piece)) unlisted.push_back(fmt::format("{} under {}", effect, piece));
        }
    }
    EXPECT_THAT(unlisted, testing::IsEmpty());
    // The games do hear the music: the talk over the crop vote, and the motivation meter wherever it opens.
    EXPECT_THAT(heard["p54"], testing::Contains("p12"));
    EXPECT_GT(heard["p8"].size(), 5U);
}

}  // namespace
}  // namespace tefo
