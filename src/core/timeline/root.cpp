#include "core/timeline/root.h"

#include <fmt/core.h>

#include <array>

#include "stage/palette.h"
#include "stage/stage.h"

namespace tefo {
namespace {

constexpr Duration kNoticeTime = 6000_ms;
constexpr Duration kDebugRefresh = 250_ms;
constexpr Duration kLockPoll = 10_ms;
/// Above all that a scene shows, notices included.
constexpr int kInputGuardLayer = 1000;

/// What the player is told of a write that failed, and the file that it names, if any.
std::pair<Words, std::string> failed_write(PlayerFile file, const FileError& error) {
    using enum FileError::Reason;
    // The ranking's own words say that the game itself was saved.
    if (file == PlayerFile::ranking) {
        // Only a game saved as finished is ranked, and such a game is ranked when it is next continued.
        return {
            _("Saved, but the ranking could not be written. The score will be entered when you continue this game."),
            ""};
    }
    if (dynamic_cast<const SlotsFull*>(&error) != nullptr) {
        return {_("Not saved: every slot holds another game. Delete one from the title to make room."), ""};
    }
    switch (error.reason()) {
        case held_by_another_copy:
            return {_("Not saved: another copy of Tefo is writing the same files. Try again in a moment."), ""};
        case cannot_lock:
            return {_("Not saved: the file that keeps other copies of Tefo from writing at the same time cannot be "
                      "used:"),
                    error.culprit()};
        case name_taken:
            return {_("Not saved: this is in the way. Move it elsewhere, then try again:"), error.culprit()};
        case unwritable: break;
    }
    return {_("Not saved: the file could not be written."), ""};
}

}  // namespace

Root::Root(const Place& place, Host& machine, Setup run, SceneTable scenes)
    : Node{place},
      host{machine},
      setup{std::move(run)},
      random{setup.seed},
      decoration{~setup.seed},
      core{setup.folders, random},
      cues{host, setup.assets + "/sound"},
      click_to_continue{cues},
      main{this->place<SceneTimeline>("", {}, *this, std::move(scenes))},
      textArea{this->place<TextArea>("textArea", {250, 140}, Size{1420, 780}, 24)} {
    set_art_folder(setup.assets + "/art");
    // The trainer's panel of figures lies over the scene, which it hides on purpose.
    textArea.veils = true;
    core.on_write_failed = [this](PlayerFile file, const FileError& error) {
        const auto [words, named] = failed_write(file, error);
        show_notice(words, named);
    };
    core.on_saved_elsewhere = [this](int own, int saved_in) {
        show_notice(filled(_("Saved in slot {}: another window saved in slot {} meanwhile."), saved_in, own));
    };
    stage().on_any_click = [this](Point position) {
        if (waiting_.empty()) click_to_continue.speed_control_click(position);
    };
    stage().on_signal = [this](InputEvent::Kind kind) { on_signal(kind); };
}

void Root::init_tefo() {
    try {
        core.init_tefo();
    } catch (const DataError& error) {
        // Started from the desktop's menu, the player would see the game vanish and never know why.
        apply_language();
        const std::string file = data_file_name(error.file());
        host.tell_before_ending(
            error.line() == 0
                ? filled(_("Tefo cannot start: the file {} cannot be read."), file)
                : filled(_("Tefo cannot start: the file {} cannot be read (see its line {})."), file, error.line()));
        throw;
    }
    apply_language();
    show_debug_panel(false);
}

void Root::apply_language() {
    constexpr std::array kLocales{"en", "fr", "ja", "es"};
    use_catalog(setup.locale, kLocales.at(static_cast<std::size_t>(core.language_mode)));
}

bool Root::continue_game(int slot) {
    const std::optional<SceneLabel> label = core.continue_game(slot);
    if (label) {
        main.go_to(*label);
    } else {
        show_notice(_("This saved game is damaged and cannot be continued."));
    }
    return label.has_value();
}

void Root::show_notice(const Words& words, const std::string& file) {
    // Between the end button and the help button, covering neither.
    constexpr Size kStrip{1080, 96};
    constexpr double kFileLine = 44;
    if (notice_) notice_->remove();
    const Size size{kStrip.w, kStrip.h + (file.empty() ? 0 : kFileLine)};
    Box& strip = place<Box>("notice", {250, 14}, size, BoxStyle{palette::kDeepTomato, 28, palette::kCream, 6});
    // Clear of the rim; what does not fit one line takes two, in smaller letters.
    constexpr Size kInset{30, 10};
    strip.place<Text>("text", {kInset.w, kInset.h}, Size{kStrip.w - 2 * kInset.w, kStrip.h - 2 * kInset.h}, words,
                      TextStyle{.color = palette::kCream, .min_size = 28, .line_height = 1.1});
    // Named in full, to be found.
    if (!file.empty()) {
        strip.place<Text>("file", {kInset.w, kStrip.h - 8}, Size{kStrip.w - 2 * kInset.w, kFileLine}, file,
                          TextStyle{.size = 30, .color = palette::kCream, .weight = Weight::medium, .min_size = 18});
    }
    // For its while, what it says matters more than the heading under it.
    strip.veils = true;
    strip.after(kNoticeTime, [&strip] { strip.remove(); });
    notice_ = strip;
}

void Root::when_files_free(const Node& owner, Action write) {
    waiting_.push_back({owner.life(), std::move(write)});
    if (waiting_.size() > 1 || try_waiting_writes()) return;
    waiting_since_ = now();
    Node& guard = place("");
    guard.hit_area = kStage;
    guard.covers = true;
    guard.set_layer(kInputGuardLayer);
    input_guard_ = guard;
    guard.every(kLockPoll, [this] {
        if (!try_waiting_writes() && now() - waiting_since_ < milliseconds(FileLock::kPatience.count())) return;
        input_guard_->remove();
        if (waiting_.empty()) return;
        waiting_.clear();
        core.report_failed_write(
            PlayerFile::game,
            FileError{fmt::format("{}/tefo: cannot be written: another copy of the game is writing in it",
                                  setup.folders.documents),
                      FileError::Reason::held_by_another_copy});
    });
}

bool Root::try_waiting_writes() {
    std::vector<FileLock> held;
    try {
        std::optional<std::vector<FileLock>> free = core.try_hold_files();
        if (!free) return false;
        held = std::move(*free);
    } catch (const FileError&) {
        // A folder that cannot be locked at all is not worth waiting for: each write fails on it, and says why.
    }
    for (const Waiting& waiting : std::exchange(waiting_, {})) {
        if (!waiting.owner.expired()) waiting.write();
    }
    return true;
}

void Root::on_signal(InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::control_key:
            if (waiting_.empty()) KeyDownFunc();
            break;
        case InputEvent::Kind::activate: host.set_volume(1); break;
        case InputEvent::Kind::deactivate: host.set_volume(0); break;
        case InputEvent::Kind::close: host.quit(); break;
        default: break;
    }
}

void Root::KeyDownFunc() {
    if (!textArea.visible) core.calc_tefo_skill(false);
    show_debug_panel(!textArea.visible);
}

void Root::show_debug_panel(bool shown) {
    textArea.visible = shown;
    main.offer_stepping(shown);
    cancel(debug_refresh_);
    if (!shown) return;
    const auto refresh = [this] { textArea.write(core.debug_text()); };
    refresh();
    debug_refresh_ = every(kDebugRefresh, refresh);
}

Root& root_of(const Node& node) {
    // The root is the top's only child; a node that is still being constructed already knows its parent.
    Node* above = node.parent();
    while (above->parent()->parent() != nullptr) above = above->parent();
    return static_cast<Root&>(*above);  // NOLINT(cppcoreguidelines-pro-type-static-cast-downcast)
}

}  // namespace tefo
