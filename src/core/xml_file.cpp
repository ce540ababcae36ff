/*
 * Parses XML strictly and turns each fault into a `DataError` with a line number. The text is kept
 * beside the document because the line is counted from it.
 */
#include "core/xml_file.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game_data.h"
#include "platform/storage.h"

namespace tefo {

XmlFile::XmlFile(std::string path, std::string text) : path_{std::move(path)}, text_{std::move(text)} {
    // As a fragment, so that whatever stands beside the root element is seen, and refused below.
    const pugi::xml_parse_result parsed = document_.load_buffer(
        text_.data(), text_.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!parsed) reject_at(parsed.offset, parsed.description());
    if (!root()) reject_at(0, "No root element");
    // Default parsing drops comments, the declaration and blank space between nodes, so these do
    // not count as content here.
    for (const pugi::xml_node node : document_.children()) {
        if (node != root()) reject(node, "Content outside the root element");
    }
}

void XmlFile::reject(pugi::xml_node place, std::string_view reason) const {
    reject_at(place.offset_debug(), reason);
}

void XmlFile::reject_at(std::ptrdiff_t offset, std::string_view reason) const {
    const auto place = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
    throw DataError{path_, 1 + static_cast<int>(std::count(text_.begin(), place, '\n')), reason};
}

std::string exact_text(pugi::xml_node element) {
    std::string text;
    // A child element has no value of its own, so "x<b>y</b>z" gives "xz".
    for (const pugi::xml_node piece : element.children()) text += piece.value();
    return valid_utf8(text);
}

}  // namespace tefo
