/*
 * Parses markup as XML and walks the tree, gathering plain text and, for each styled element,
 * Pango attributes over the bytes that its children added. One failure anywhere discards the
 * partial result and gives the markup back unstyled.
 */
#include "platform/detail/rich_text.h"

#include <pugixml.hpp>
#include <string_view>

namespace tefo {
namespace {

bool append_children(const pugi::xml_node& parent, double scale, int depth, StyledText& out) {
    constexpr int kDeepest = 16;
    constexpr double kLargest = 400;
    if (depth > kDeepest) return false;
    for (const pugi::xml_node node : parent.children()) {
        const std::string_view tag = node.name();
        const auto start = static_cast<guint>(out.text.size());
        out.text += tag == "br" ? "\n" : node.value();
        if (tag.empty() || tag == "br") continue;
        if ((tag != "b" && tag != "font") || !append_children(node, scale, depth + 1, out)) return false;

        const auto apply = [&](PangoAttribute* attribute) {
            attribute->start_index = start;
            attribute->end_index = static_cast<guint>(out.text.size());
            // Children are done before their parent, so the parent's attribute must go in front of
            // theirs at the same start, for Pango lets the later one win. Text in a size of 20
            // directly within a size of 40 thus comes out at 20.
            pango_attr_list_insert_before(out.attributes.get(), attribute);
        };
        if (tag == "b") apply(pango_attr_weight_new(PANGO_WEIGHT_ULTRABOLD));
        if (PangoColor color; pango_color_parse(&color, node.attribute("color").value()) != FALSE) {
            apply(pango_attr_foreground_new(color.red, color.green, color.blue));
        }
        // A missing size reads as 0 and is passed over, as is one of 400 or more, tested before
        // scaling. Neither makes the markup fail.
        if (const double size = node.attribute("size").as_double(); size > 0 && size < kLargest) {
            apply(pango_attr_size_new_absolute(pango_units_from_double(size * scale)));
        }
        if (const double spacing = node.attribute("spacing").as_double(); spacing > 0 && spacing < kLargest) {
            apply(pango_attr_letter_spacing_new(static_cast<int>(pango_units_from_double(spacing * scale))));
        }
    }
    return true;
}

}  // namespace

StyledText read_rich_text(const std::string& markup, double scale) {
    std::string xml = "<text>" + markup + "</text>";
    for (std::size_t at = xml.find("<br>"); at != std::string::npos; at = xml.find("<br>", at)) xml.insert(at + 3, "/");

    pugi::xml_document document;
    StyledText styled;
    // By default the parser drops text that is nothing but white space, and with it the space
    // between two bold words.
    if (document.load_string(xml.c_str(), pugi::parse_default | pugi::parse_ws_pcdata) &&
        append_children(document.document_element(), scale, 0, styled)) {
        return styled;
    }
    return StyledText{markup};
}

}  // namespace tefo
