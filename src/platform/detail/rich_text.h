#pragma once

#include <pango/pango.h>

#include <string>

#include "platform/detail/brush.h"

namespace tefo {

struct StyledText {
    std::string text;
    Owned<PangoAttrList, pango_attr_list_unref> attributes{pango_attr_list_new()};
};

/// Reads `<br>`, `<b>` and `<font color="#RRGGBB" size="40" spacing="12">`, with the sizes multiplied by `scale`.
/// Text whose markup is anything else, or is not closed, comes back as it stands.
StyledText read_rich_text(const std::string& markup, double scale);

}  // namespace tefo
