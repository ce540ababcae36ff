/*
 * Builds a sheet with a heading and, for each notice, a sentence above the name of its file. The
 * height follows from the number of notices, and `wording` chooses the sentence.
 */
#include "scenes/opening/title/file_notice.h"

#include "stage/picture.h"
#include "stage/text.h"
#include "ui/buttons.h"
#include "ui/layers.h"
#include "ui/panel.h"

namespace tefo {
namespace {

constexpr double kWidth = 1060;
constexpr double kTop = 148;
constexpr double kSentence = 92;
constexpr double kFileLine = 48;
constexpr double kGap = 18;
constexpr double kMargin = 56;

}  // namespace

FileNoticeSheet::FileNoticeSheet(const Place& place, const std::vector<FileNotice>& notices) : Node{place} {
    set_layer(layer::kNotice);
    // A sheet over the title, which hides it on purpose.
    veils = true;
    // Each notice takes 92 + 48 + 18 = 158. One notice gives a height of 148 + 158 + 20 = 326, and
    // two give 484.
    const double height = kTop + (kSentence + kFileLine + kGap) * static_cast<double>(notices.size()) + 20;
    this->place<Panel>("", {}, Size{kWidth, height});
    // The further 110 ends the heading at x 894, short of the close button, which is centred at
    // 980.
    this->place<Text>("title", {kMargin, 48}, Size{kWidth - 2 * kMargin - 110, 76},
                      _("Something was wrong with the game’s files"), heading_style(48, Align::left));
    double y = kTop;
    for (const FileNotice& notice : notices) {
        // Set at the bottom of its box, so that a short sentence still stands close to its file
        // name.
        this->place<Text>("line", {kMargin, y}, Size{kWidth - 2 * kMargin, kSentence}, wording(notice),
                          TextStyle{.size = 36, .align = Align::left, .valign = VAlign::bottom, .min_size = 26});
        // Data files as a trainer who edits them knows them; the player's own files in full, to be found.
        const std::string file =
            notice.kind == FileNotice::Kind::unreadable ? data_file_name(notice.file) : notice.file;
        this->place<Text>("file", {kMargin, y + kSentence}, Size{kWidth - 2 * kMargin, kFileLine}, file,
                          TextStyle{.size = 32, .color = palette::kDeepLake, .align = Align::left, .min_size = 20});
        // The same step as in `height`, and the two must change together. The second notice starts
        // at 148 + 158 = 306.
        y += kSentence + kFileLine + kGap;
    }
    this->place<PushButton>("close_btn", {kWidth - 80, 86}, button::close(), [this] { remove(); });
}

std::string FileNoticeSheet::wording(const FileNotice& notice) {
    using enum FileNotice::Kind;
    switch (notice.kind) {
        case saves_set_aside: return _("Your saved games could not be read. They were kept in this file:").str();
        case ranking_set_aside: return _("The ranking could not be read. It was kept in this file:").str();
        case language_set_aside: return _("The chosen language could not be read. It was kept in this file:").str();
        case saves_left_damaged:
            return _("Your saved games cannot be read, and are left untouched in this file:").str();
        case ranking_left_damaged: return _("The ranking cannot be read, and is left untouched in this file:").str();
        // Goes on to the two sentences below the switch. A new kind without a case of its own
        // would end up there too.
        case unreadable: break;
    }
    if (notice.line == 0) return _("This file cannot be read, so the game goes on without it:").str();
    return filled(_("This file cannot be read at its line {}, so the game goes on without it:"), notice.line);
}

}  // namespace tefo
