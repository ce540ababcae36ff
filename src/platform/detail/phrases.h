#pragma once

#include <pango/pango.h>

#include <string>

namespace tefo {

/// Japanese may wrap after almost any character, even within a word. This forbids that within each phrase: a word with
/// the particles and endings that follow it. False when the text has no Japanese.
bool keep_phrases_whole(const std::string& text, PangoAttrList* attributes);

}  // namespace tefo
