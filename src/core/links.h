#pragma once

#include <optional>
#include <string>

#include "core/language.h"

namespace tefo {

/// What the closing letter can open in the browser.
enum class Link { approach, handbook };

/// The address that `xml/links.xml` of the folder `data` sets for a link: one of the web, or a page in `web/` of the
/// folder `assets` as a file address. Anything else is logged and gives nothing, so that a changed settings file
/// cannot make the game start a program.
std::optional<std::string> link_address(const std::string& data, const std::string& assets, Link link,
                                        Language language);

}  // namespace tefo
