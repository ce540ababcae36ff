#include "scenes/opening/title/file_notice.h"

#include "stage/picture.h"
#include "stage/text.h"
#include "ui/buttons.h"
#include "ui/panel.h"

namespace tefo {
namespace {

constexpr double kWidth = 1150;
constexpr double kTop = 128;
constexpr double kLine = 120;
constexpr double kMargin = 56;

}  // namespace

FileNoticeSheet::FileNoticeSheet(const Place& place, const std::vector<FileNotice>& notices) : Node{place} {
    const double height = kTop + kLine * static_cast<double>(notices.size()) + 30;
    this->place<Panel>("", {}, Size{kWidth, height});
    this->place<Text>("title", {kMargin, 48}, Size{kWidth - 2 * kMargin - 110, 76},
                      _("Something was wrong with the game’s files"), heading_style(48, Align::left));
    double y = kTop;
    for (const FileNotice& notice : notices) {
        this->place<Text>("line", {kMargin, y}, Size{kWidth - 2 * kMargin, kLine}, wording(notice),
                          TextStyle{.size = 36, .align = Align::left, .min_size = 26});
        y += kLine;
    }
    this->place<PushButton>("close_btn", {kWidth - 80, 86}, button::close(), [this] { remove(); });
}

std::string FileNoticeSheet::wording(const FileNotice& notice) {
    using enum FileNotice::Kind;
    switch (notice.kind) {
        case saves_set_aside:
            return filled(_("Your saved games could not be read. The file was kept as {}."), notice.file);
        case ranking_set_aside:
            return filled(_("The ranking could not be read. The file was kept as {}."), notice.file);
        case language_set_aside:
            return filled(_("The chosen language could not be read. The file was kept as {}."), notice.file);
        case unreadable: break;
    }
    const std::string name = data_file_name(notice.file);
    if (notice.line == 0) return filled(_("The file {} cannot be read. The game goes on without it."), name);
    return filled(_("The file {} cannot be read: see its line {}. The game goes on without it."), name, notice.line);
}

}  // namespace tefo
