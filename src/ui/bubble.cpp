#include "ui/bubble.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/timeline/root.h"
#include "stage/painter.h"
#include "ui/layers.h"

namespace tefo {
namespace {

constexpr TextStyle kSpeech{.size = 54, .align = Align::left, .min_size = 42};
constexpr double kPadX = 48;
constexpr double kPadY = 26;
constexpr double kMarkRoom = 60;
constexpr double kCorner = 56;
constexpr double kTailLength = 52;
constexpr double kLongestTail = 130;
constexpr double kTailHalfWidth = 28;
constexpr double kWidest = 1180;
constexpr double kTallest = 3 * 70;
/// Left of the meters; the end and help buttons are kept clear of as faces are.
constexpr Rect kRoom{24, 16, 1552, 1040};
constexpr std::array kControls{Rect{0, 0, 250, 136}, Rect{1362, 0, 230, 128}};

/// The narrowest box in which the words take no more lines than they must, so that the lines are evenly filled.
Size box_for(const std::string& words) {
    const auto widest = lay_out_text(words, {kWidest, kTallest}, kSpeech);
    const double height = widest->extent().h;
    TextStyle settled = kSpeech;
    settled.size = settled.min_size = widest->size();
    double fits = widest->extent().w;
    if (height > widest->size() * 2) {
        for (double too_narrow = fits / 2; fits - too_narrow > 60;) {
            const double width = (fits + too_narrow) / 2;
            const auto tried = lay_out_text(words, {width, height}, settled);
            (tried->fits() && tried->splits_phrases() == widest->splits_phrases() ? fits : too_narrow) = width;
        }
    }
    return {std::ceil(fits) + 2, height};
}

/// A Japanese line that needs two rows reads best broken at the pause nearest its middle, if both halves then fit.
std::string broken_at_pause(const std::string& words) {
    constexpr auto kRowLength = static_cast<std::size_t>(kWidest / kSpeech.size);
    const std::size_t length = count_characters(words);
    if (length <= kRowLength || words.find('\n') != std::string::npos) return words;
    // A first row of a word or two would look worse than a break elsewhere.
    std::size_t longer_half = std::min(kRowLength + 1, length * 3 / 4 + 1);
    std::string best = words;
    for (const std::string_view pause : {"。", "！", "？", "…", "、"}) {
        for (auto at = words.find(pause); at != std::string::npos; at = words.find(pause, at + 1)) {
            const std::string first = words.substr(0, at + pause.size());
            const std::string second = words.substr(first.size());
            const std::size_t longer = std::max(count_characters(first), count_characters(second));
            if (longer >= longer_half || second.starts_with("」") || second.starts_with("…")) continue;
            longer_half = longer;
            best = fmt::format("{}\n{}", first, second);
        }
    }
    return best;
}

void collect_obstacles(const Node& node, std::vector<Rect>& obstacles) {
    if (!node.visible) return;
    if (const auto* figure = dynamic_cast<const Figure*>(&node); figure != nullptr && figure->is_on_stage()) {
        obstacles.push_back(figure->head().grown(10));
    }
    if (const auto* kept = dynamic_cast<const KeepClear*>(&node)) obstacles.push_back(kept->to_stage()(kept->area));
    for (const auto& child : node.children()) collect_obstacles(*child, obstacles);
}

Point nearest_in(const Rect& rect, Point to) {
    return {std::clamp(to.x, rect.x, std::max(rect.x, rect.right())),
            std::clamp(to.y, rect.y, std::max(rect.y, rect.bottom()))};
}

/// The place that covers least and is nearest to hanging just over the speaker's head.
Rect place_for(Size size, const Rect& head, const std::vector<Rect>& obstacles) {
    constexpr double kStep = 16;
    const Point wished{(head.centre().x * 2 + kRoom.centre().x) / 3 - size.w / 2, head.y - kTailLength - size.h};
    Rect best{kRoom.x, kRoom.y, size.w, size.h};
    double least = std::numeric_limits<double>::max();
    for (int row = 0; kRoom.y + row * kStep + size.h <= kRoom.bottom(); ++row) {
        for (int column = 0; kRoom.x + column * kStep + size.w <= kRoom.right(); ++column) {
            const Rect tried{kRoom.x + column * kStep, kRoom.y + row * kStep, size.w, size.h};
            const Point reach = nearest_in(tried.grown(-kCorner), head.centre()) - head.centre();
            double cost = std::abs(tried.x - wished.x) / 2 + std::abs(tried.y - wished.y) + std::abs(reach.x);
            for (const Rect& obstacle : obstacles) {
                if (const Rect covered = tried.overlap(obstacle); !covered.empty())
                    cost += 400 + covered.w * covered.h / 4;
            }
            if (cost < least) {
                least = cost;
                best = tried;
            }
        }
    }
    return best;
}

/// A tail from the side that faces the head, which is given in the bubble's own coordinates.
std::string tail_path(const Rect& body, const Rect& head) {
    const bool upright = head.y >= body.bottom() - 10 || head.bottom() <= body.y + 10;
    const Rect core = body.grown(-std::min(kCorner, body.h / 2));
    Point root = nearest_in(core, head.centre());
    Point across{0, kTailHalfWidth};
    Point aim = nearest_in(head, root);
    if (upright) {
        const double lean = head.centre().x < body.centre().x ? 40 : -40;
        root = {std::clamp(head.centre().x + lean, core.x + kTailHalfWidth, core.right() - kTailHalfWidth),
                head.y > body.y ? body.bottom() - 4 : body.y + 4};
        aim = {head.centre().x, head.y > body.y ? head.y - 8 : head.bottom() + 8};
        across = {kTailHalfWidth, 0};
    } else {
        root.x = head.x > body.x ? body.right() - 10 : body.x + 10;
    }
    const Point way = aim - root;
    const double length = std::max(1.0, std::hypot(way.x, way.y));
    const Point tip = root + way * (std::clamp(length, kTailLength, kLongestTail) / length);
    const Point waist = root + (tip - root) * 0.45;
    return fmt::format("M{:.0f} {:.0f}Q{:.0f} {:.0f} {:.0f} {:.0f}Q{:.0f} {:.0f} {:.0f} {:.0f}Z", root.x - across.x,
                       root.y - across.y, waist.x - across.x / 3, waist.y - across.y / 3, tip.x, tip.y,
                       waist.x + across.x / 2, waist.y + across.y / 2, root.x + across.x, root.y + across.y);
}

ImagePtr bubble_image(Size size, const Rect& head) {
    const Rect body = Rect::of(size);
    const Rect tail_room = body.joined(head).overlap(body.grown(kLongestTail + 24));
    return markup_image(fmt::format(R"(<defs><g id="b"><rect width="{}" height="{}" rx="{}"/><path d="{}"/></g></defs>
        <use href="#b" y="15" fill="#3B2A20" fill-opacity=".2"/>
        <use href="#b" fill="#2F8FA6" stroke="#2F8FA6" stroke-width="12"/><use href="#b" fill="#FFF6E3"/>)",
                                    size.w, size.h, kCorner, tail_path(body, head)),
                        body.grown(24).joined(tail_room));
}

}  // namespace

GoOnMark::GoOnMark(const Place& place, const Node& holder) : Node{place}, holder_{holder} {}

void GoOnMark::paint(Painter& painter) const {
    if (!root_of(*this).click_to_continue.waits_on(holder_)) return;
    painter.draw(mark_, Transform::shift({6 * std::sin(now().seconds() * 6), 0}));
    painter.redraw_after(thirtieths(1));
}

Bubble::Bubble(const Place& place, const Figure& speaker, const Words& words) : Node{place} {
    set_layer(layer::kBubble);
    // What is said is read in front of the scene, over whatever it hides for the while.
    veils = true;
    const std::string rows = broken_at_pause(words.str());
    const Size box = box_for(rows);
    const Size size{box.w + 2 * kPadX + kMarkRoom, box.h + 2 * kPadY};

    // Laid out as if the scene stood in its place, so that one that is sliding in or out takes its bubble along.
    const Node& scene = root_of(*this).main.scene();
    std::vector<Rect> obstacles{kControls.begin(), kControls.end()};
    collect_obstacles(scene, obstacles);
    const Transform to_scene = Transform::shift(scene.position() * -1);
    for (std::size_t i = kControls.size(); i < obstacles.size(); ++i) obstacles[i] = to_scene(obstacles[i]);
    const Rect head = to_scene(speaker.head());
    // The speaker's chest, under the head: a bubble too tall to hang above it goes to one side instead.
    obstacles.push_back(Rect{head.x - head.w / 4, head.bottom(), head.w * 1.5, head.h * 2});
    const Rect body = place_for(size, head, obstacles);

    const Transform to_parent = (to_scene * parent()->to_stage()).inverse();
    const Point corner = to_parent(body.corner());
    set({.x = corner.x, .y = corner.y, .scale = to_parent.magnification(), .alpha = 0, .visible = false});
    this->place<Picture>("", {}, bubble_image(size, Transform::shift(body.corner() * -1)(head)));
    this->place<Text>("nm", {kPadX, kPadY - 2}, box, rows, kSpeech);
    this->place<GoOnMark>("", {size.w - 58, size.h - 56}, *this);
    after(ClickToContinue::fuki_wait, [this] {
        set({.alpha = 0.4, .visible = true});
        tween({.alpha = 1}, 100_ms);
    });
}

}  // namespace tefo
