#pragma once

#include <vector>

#include "core/game_core.h"
#include "stage/node.h"

namespace tefo {

/// A sheet across the top of the title that says what became of a damaged file, or which data file could not be
/// read and where. The player puts it away with its button.
class FileNoticeSheet final : public Node {
public:
    FileNoticeSheet(const Place& place, const std::vector<FileNotice>& notices);

    /// What the sheet says of one notice, in the current language.
    static std::string wording(const FileNotice& notice);
};

}  // namespace tefo
