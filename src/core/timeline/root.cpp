#include "core/timeline/root.h"

#include <array>

#include "stage/palette.h"
#include "stage/stage.h"

namespace tefo {
namespace {

constexpr Duration kNoticeTime = 6000_ms;
constexpr Duration kDebugRefresh = 250_ms;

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
    core.on_write_failed = [this](PlayerFile file) {
        show_notice(file == PlayerFile::ranking ? _("The game is saved, but the ranking could not be written.")
                                                : _("Not saved: the file could not be written."));
    };
    stage().on_any_click = [this](Point position) { click_to_continue.speed_control_click(position); };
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

void Root::show_notice(const Words& words) {
    // Between the end button and the help button, covering neither.
    constexpr Size kStrip{1080, 96};
    if (notice_) notice_->remove();
    Box& strip = place<Box>("notice", {250, 14}, kStrip, BoxStyle{palette::kDeepTomato, 28, palette::kCream, 6});
    strip.place<Text>("text", {30, 0}, Size{kStrip.w - 60, kStrip.h}, words, TextStyle{.color = palette::kCream});
    // For its while, what it says matters more than the heading under it.
    strip.veils = true;
    strip.after(kNoticeTime, [&strip] { strip.remove(); });
    notice_ = strip;
}

void Root::on_signal(InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::control_key: KeyDownFunc(); break;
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
