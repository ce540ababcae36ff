/*
 * Plays the game with no window and tells a caller what a player could tap or read. Input goes
 * through send and time through wait, both to the game's stage. targets and texts look the other
 * way: they walk the node tree with visit_shown, which hands down the transform and clip gathered
 * so far. texts also paints a frame, because the drawing order tells what lies over the letters.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/timeline/transition.h"
#include "platform/log.h"
#include "platform/snapshot.h"

namespace tefo {
namespace {

// On a phone, documents and storage are one folder; write_document in player.cpp has to choose its
// folder by the same rule.
Setup setup_for(const Driver::Options& options) {
    Setup setup = usual_setup(options.phone, options.seed);
    setup.folders.storage = options.home / "storage";
    setup.folders.documents = options.phone ? options.home / "storage" : options.home / "documents";
    if (!options.data.empty()) setup.folders.install = options.data;
    return setup;
}

/// What the nodes above a node do to it.
struct View {
    Transform to_stage;
    Rect clip = kStage;
    bool transparent = false;
    /// It is masked, parked or on its way, and so may be outside the stage.
    bool moved_on_purpose = false;
    /// It is masked or slides, and so may rest under what is in front of it.
    bool parked = false;
};

// The view is taken by value, so what a node adds to it reaches its children but not its siblings.
// A hidden node, a zero scale or an empty clip ends the whole branch. Zero alpha only marks it:
// texts skips such nodes, targets does not.
template <class Visit>
void visit_shown(Node& node, View view, const Visit& visit) {
    if (!node.visible || node.scale_x == 0 || node.scale_y == 0) return;
    view.to_stage = view.to_stage * node.to_parent();
    if (node.mask) view.clip = view.clip.overlap(view.to_stage(*node.mask));
    view.transparent = view.transparent || node.alpha <= 0;
    view.parked = view.parked || node.mask || node.slides;
    view.moved_on_purpose = view.parked || view.moved_on_purpose || node.stage().clock().is_tweening(&node);
    if (view.clip.empty()) return;
    visit(node, view);
    for (const auto& child : node.children()) visit_shown(*child, view, visit);
}

/// The middle if a tap there reaches the node, otherwise any other point of a grid that does.
std::optional<Point> point_reaching(const Node& node, const Rect& box) {
    // Tried row by row from the middle: for a box at x 100 that is 200 wide, each row asks at 200,
    // 160, 240, 130, 270, 108 and 292.
    constexpr std::array kShares{0.5, 0.3, 0.7, 0.15, 0.85, 0.04, 0.96};
    for (const double down : kShares) {
        for (const double across : kShares) {
            const Point point{std::round(box.x + box.w * across), std::round(box.y + box.h * down)};
            if (node.stage().target_at(point) == &node) return point;
        }
    }
    return {};
}

/// It or a node above it is on its way somewhere.
bool settling(const Node& node) {
    for (const Node* at = &node; at != nullptr; at = at->parent()) {
        if (at->stage().clock().is_settling(at)) return true;
    }
    return false;
}

bool veils(const Node& node) {
    for (const Node* at = &node; at != nullptr; at = at->parent()) {
        if (at->veils) return true;
    }
    return false;
}

/// Something drawn after the words marks over their letters, other than what passes by or hides them on purpose.
bool is_covered(const Frame& frame, const Text& text) {
    // Less than this is a touch at the letters' edge.
    constexpr double kTouch = 2;
    // drawers runs parallel to items: the node at an index drew the item at that index. A text
    // that drew nothing has no entry and counts as uncovered.
    const auto drawn = std::ranges::find(frame.drawers, &text);
    if (drawn == frame.drawers.end() || settling(text)) return false;
    const auto first = static_cast<std::size_t>(drawn - frame.drawers.begin());
    const DrawItem& words = frame.items[first];
    const Rect ink = words.transform(text.block().ink()).overlap(words.clip);
    bool covered = false;
    for (std::size_t above = first + 1; above < frame.items.size(); ++above) {
        const DrawItem& item = frame.items[above];
        const Rect over = item.transform(item.image->inked()).overlap(item.clip).overlap(ink);
        if (item.tint.alpha <= 0 || over.w < kTouch || over.h < kTouch || !marks_within(item, over)) continue;
        const Node& drawer = *frame.drawers[above];
        if (veils(drawer)) return false;
        // The loop goes on after a cover is found, since a veil further up still turns the answer
        // to false.
        covered = covered || !settling(drawer);
    }
    return covered;
}

std::vector<std::string>& told_before_ending() {
    static std::vector<std::string> told;
    return told;
}

}  // namespace

std::vector<std::string> Driver::take_told_before_ending() {
    return std::exchange(told_before_ending(), {});
}

void Driver::SilentHost::tell_before_ending(const std::string& message) {
    told_before_ending().push_back(message);
}

void Driver::SilentHost::play_effect(const std::string& file) {
    if (!std::filesystem::exists(file)) log::error("cannot play " + file);
}

// host_ is declared before game_, so it exists when the game takes it. The cue hook is set once
// the game is built and holds this, so the driver must stay where it was made.
Driver::Driver(const Options& options) : game_{host_, setup_for(options)} {
    off().cues.on_cue = [this](std::string cue) { cues_.push_back(std::move(cue)); };
}

template <class Work>
void Driver::timed(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    work_ms_ += std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

// With on_frame set, 40 ms becomes two display frames, each followed by the callback, and a short
// rest without one. The callback runs outside timed, so its cost stays out of work_ms_.
void Driver::wait(Duration time) {
    constexpr Duration kDisplayFrame{Duration::kTicksPerSecond / 60};
    for (; on_frame && time >= kDisplayFrame; time = time - kDisplayFrame) {
        timed([&] { game_.stage.advance(kDisplayFrame); });
        on_frame();
    }
    timed([&] { game_.stage.advance(time); });
}

void Driver::send(const InputEvent& event) {
    timed([&] { game_.stage.handle(event); });
}

void Driver::tap(Point at) {
    send({InputEvent::Kind::press, at});
    send({InputEvent::Kind::release, at});
    send({InputEvent::Kind::leave});
}

bool Driver::shot(const std::filesystem::path& file) const {
    Frame frame;
    game_.stage.paint(frame);
    return save_snapshot(frame.items, file);
}

bool Driver::game_over() const {
    return off().main.wipe().game_over();
}

// The size told is that of the whole box, but a point is looked for only in the part inside the
// clip. Parents come before their children.
std::vector<Target> Driver::targets(const std::function<bool(std::string_view)>& wanted) const {
    std::vector<Target> targets;
    visit_shown(off(), {}, [&](const Node& node, const View& view) {
        if (!node.has_handler() || (wanted && !wanted(node.path()))) return;
        const Rect box = view.to_stage(node.hit_area ? *node.hit_area : node.bounds());
        const Rect seen = box.overlap(view.clip);
        if (const auto at = seen.empty() ? std::nullopt : point_reaching(node, seen))
            targets.push_back({node.path(), *at, box.size()});
    });
    return targets;
}

std::vector<ShownText> Driver::texts() const {
    Frame frame;
    game_.stage.paint(frame);
    std::vector<ShownText> texts;
    visit_shown(off(), {}, [&](const Node& node, const View& view) {
        const auto* text = dynamic_cast<const Text*>(&node);
        if (text == nullptr || text->words().empty() || view.transparent) return;
        const TextBlock& block = text->block();
        const Rect box = view.to_stage(block.extent());
        // A text that moves or is masked may be out of sight for now and is left out. One that
        // simply lies off the stage is kept, and in_place makes it count as not fitting.
        if (view.moved_on_purpose && box.overlap(view.clip).empty()) return;
        const bool in_place = view.moved_on_purpose || kStage.grown(1).contains(box);
        const bool covered = !view.parked && is_covered(frame, *text);
        texts.push_back({node.path(), block.plain_text(), block.size() * view.to_stage.magnification(),
                         block.fits() && in_place && !covered, covered, block.lines()});
    });
    return texts;
}

}  // namespace tefo
