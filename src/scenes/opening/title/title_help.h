#pragma once

namespace tefo {

class HelpBoard;

/// Fills the title's help board with its four pages.
void add_title_help(HelpBoard& board);

}  // namespace tefo
