#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/geometry.h"

namespace tefo {

/// A piece of an outline in absolute coordinates: a move, a line, a cubic curve or a close.
struct Segment {
    char op = 'M';
    std::array<Point, 3> points{};
};
using Outline = std::vector<Segment>;

/// The numbers in an attribute, such as a list of lengths.
std::vector<double> numbers_in(const char* text);
/// The transform that an SVG `transform` attribute gives.
Transform transform_of(const char* text);
Transform own_transform(const pugi::xml_node& node);
/// A path's data as absolute moves, lines and cubic curves; empty if it cannot be read.
Outline outline_of_path(const char* data);
/// The outline of a basic shape, in its own coordinates; empty for anything else.
Outline outline_of_shape(const pugi::xml_node& node);
/// The box around an outline's points and control points, which holds the outline.
Rect bounds_of(const Outline& outline, const Transform& to = {});
/// Appends the outline, moved by `to`, as path data.
void write_outline(std::string& out, const Outline& outline, const Transform& to);

/// An SVG document, with its elements found by their ids.
class SvgDocument {
public:
    explicit SvgDocument(const pugi::xml_document& document);

    /// The element that "#id" names, if there is one.
    pugi::xml_node find(std::string_view reference) const;
    /// The element that a `use` shows.
    pugi::xml_node referenced(const pugi::xml_node& use) const;
    /// The outline of a shape, or of the shape that a `use` shows, in the coordinates of whoever draws it.
    Outline shape_of(const pugi::xml_node& node) const;
    /// The box around the shapes of the clip path that a `clip-path` attribute names, if it has any.
    std::optional<Rect> clip_box(std::string_view reference) const;
    /// For each element with an id that is drawn, the box in the page's coordinates that its drawing can mark, clip
    /// paths and strokes counted.
    std::map<std::string, Rect, std::less<>> inked_boxes() const;

private:
    const pugi::xml_document& document_;
    std::map<std::string, pugi::xml_node, std::less<>> ids_;
};

}  // namespace tefo
