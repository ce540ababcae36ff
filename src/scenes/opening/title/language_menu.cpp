/*
 * Offers the languages as buttons and marks the one in force. A press changes the language of the
 * whole title at once and rebuilds the buttons, while saving is left to the action behind OK.
 */
#include "scenes/opening/title/language_menu.h"

#include <array>

#include "ui/buttons.h"
#include "ui/panel.h"

namespace tefo {
namespace {

/// Not in the catalogs: each is shown in its own language, whichever is in force.
struct Choice {
    Language language;
    std::string_view button;
    const char* name;
    const char* heading;
    Point centre;
};

// The columns are centred 265 to either side of 600, the middle of the panel.
constexpr std::array<Choice, 4> kChoices{{
    {Language::en, "lang_btn_e", "English", "Choose your language", {335, 300}},
    {Language::fr, "lang_btn_f", "Français", "Choisissez votre langue", {865, 300}},
    {Language::jp, "lang_btn_j", "日本語", "言語を選んでください", {335, 480}},
    {Language::sp, "lang_btn_s", "Español", "Elija su idioma", {865, 480}},
}};

}  // namespace

LanguageMenu::LanguageMenu(const Place& place, Action confirmed)
    : Widget{place}, choices_{this->place<Panel>("", {}, kSize).place("")} {
    this->place<Picture>("", {130, 124}, "opening/title#globe", 1.7);
    this->place<StateButton>("ok_btn", {kSize.w / 2, 674}, button::ok()).offer(std::move(confirmed));
    show_choice();
}

void LanguageMenu::show_choice() {
    // Only the heading and the language buttons are rebuilt. The globe and OK lie outside this
    // node and stay.
    choices_.remove_children();
    for (const Choice& choice : kChoices) {
        const bool current = choice.language == core().language_mode;
        const ButtonLook look{
            choice.name, {480, 140}, current ? Tone::yes : Tone::calm, current ? "ui/kit#glyph-check" : "", true};
        StateButton& button = choices_.place<StateButton>(choice.button, choice.centre, look, "lang_btn");
        if (current) {
            button.go_to("over");
            // Placed along with the current button, so that the heading is in the same language.
            choices_.place<Text>("title", {200, 74}, Size{kSize.w - 400, 100}, choice.heading, heading_style());
            continue;
        }
        button.offer([this, language = choice.language] {
            sound("p18");
            // Must be set before `show_choice` runs, which reads it to find the button to mark.
            core().language_mode = language;
            // The whole title follows the choice at once, not only the menu.
            off().apply_language();
            show_choice();
        });
    }
}

}  // namespace tefo
