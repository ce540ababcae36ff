/*
 * Turns areas of an SVG that a pattern fills into groups of plain paths. draw_out_patterns parses
 * the text, lists the areas and hands them one by one to draw_out, which edits the tree in place.
 * There a Tiling gathers the tile's shapes, visible_part bounds what can be seen, and Tiling::draw
 * writes the copies that reach into it. Coordinates go from a shape's own to the pattern's by
 * Piece::to_tile, and from those to the area's by patternTransform. An area that draw_out turns
 * down keeps its pattern fill.
 */
#include "platform/detail/drawn_patterns.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ranges>
#include <sstream>
#include <vector>

#include "platform/detail/svg_geometry.h"

namespace tefo {
namespace {

/// The properties that a pattern's shapes take from where the pattern stands, with their defaults.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kInherited{{{"fill", "black"},
                                                                                    {"fill-opacity", "1"},
                                                                                    {"fill-rule", "nonzero"},
                                                                                    {"stroke", "none"},
                                                                                    {"stroke-width", "1"},
                                                                                    {"stroke-opacity", "1"},
                                                                                    {"stroke-linecap", "butt"},
                                                                                    {"stroke-linejoin", "miter"},
                                                                                    {"stroke-miterlimit", "4"},
                                                                                    {"stroke-dasharray", "none"},
                                                                                    {"stroke-dashoffset", "0"}}};
using Style = std::map<std::string, std::string, std::less<>>;

bool is_style(std::string_view name) {
    // Opacity is not among the inherited properties, so it is read from the elements of a tile but
    // not from what encloses the pattern.
    return name == "opacity" || std::ranges::any_of(kInherited, [&](const auto& entry) { return entry.first == name; });
}

void take_style(const pugi::xml_node& node, Style& style) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (is_style(attribute.name())) style[attribute.name()] = attribute.value();
    }
}

/// A shape of a pattern's tile, as it is to be drawn.
struct Piece {
    Outline outline;
    // From the shape's own coordinates to the tile's, before the tile is moved to its row and
    // column.
    Transform to_tile;
    // Holds only what elements within the tile set. The rest comes from Tiling::inherited_, so a
    // property may be missing here.
    Style style;
};

/// The shapes that an element of a tile draws, with what they inherit from it.
void collect(const SvgDocument& svg, const pugi::xml_node& node, const Transform& to, Style style,
             std::vector<Piece>& pieces, int depth = 0) {
    // The depth limit ends a "use" that leads back to itself. An empty node, as from a reference
    // that finds nothing, stops here too.
    if (node.type() != pugi::node_element || depth > 16) return;
    take_style(node, style);
    // The right-hand transform applies first: the element's own, then those of what encloses it.
    const Transform placed = to * own_transform(node);
    const std::string_view tag = node.name();
    if (tag == "g") {
        // Each child gets its own copy of the style, so what one sets does not reach the next.
        for (const pugi::xml_node child : node.children()) collect(svg, child, placed, style, pieces, depth + 1);
    } else if (tag == "use") {
        const Point at{node.attribute("x").as_double(), node.attribute("y").as_double()};
        // The shift stands innermost, as SVG has x and y of a "use" act within its transform.
        collect(svg, svg.referenced(node), placed * Transform::shift(at), style, pieces, depth + 1);
    } else if (Outline outline = outline_of_shape(node); !outline.empty()) {
        pieces.push_back({std::move(outline), placed, std::move(style)});
    }
}

/// What the pattern's shapes inherit where the pattern stands.
Style inherited_by(const pugi::xml_node& pattern) {
    // The pattern first, then what encloses it. The document node is no element, which ends the
    // walk.
    std::vector<pugi::xml_node> line;
    for (pugi::xml_node node = pattern; node && node.type() == pugi::node_element; node = node.parent()) {
        line.push_back(node);
    }
    Style style;
    // Every inherited property gets an entry here, which the lookups of "stroke-width" by at()
    // rely on.
    for (const auto& [name, value] : kInherited) style.emplace(name, value);
    // Outermost first, so that the nearest wins: with red on an enclosing group and blue on the
    // pattern, fill ends as blue.
    for (const pugi::xml_node& node : std::ranges::reverse_view(line)) {
        for (const auto& [name, value] : kInherited) {
            if (const pugi::xml_attribute attribute = node.attribute(std::string{name}.c_str())) {
                style[std::string{name}] = attribute.value();
            }
        }
    }
    return style;
}

// Compares exactly: a curve, or a point off the corners of the bounding box, rules the outline
// out.
bool is_rectangle(const Outline& outline) {
    const Rect box = bounds_of(outline);
    return std::ranges::all_of(outline, [&](const Segment& segment) {
        if (segment.op == 'Z') return true;
        if (segment.op == 'C') return false;
        const Point p = segment.points[0];
        return (p.x == box.x || p.x == box.right()) && (p.y == box.y || p.y == box.bottom());
    });
}

// Takes a single length or a list: "4 2" by 0.5 gives "2 1". A value in which no number is found
// comes back as it is.
std::string scaled_length(const std::string& value, double factor) {
    std::string out;
    for (const double length : numbers_in(value.c_str())) {
        fmt::format_to(std::back_inserter(out), "{}{:.6g}", out.empty() ? "" : " ", length * factor);
    }
    return out.empty() ? value : out;
}

/// A tile is often a motif and copies of it. Then the copies of each of its shapes are drawn in one go, which the order
/// of drawing allows as the copies stand apart. The period is the motif's count of shapes, or all of them.
std::size_t period_of(const std::vector<Piece>& pieces) {
    // The shifts may differ, as that is what sets copies of a motif apart.
    const auto same_scale = [](const Transform& a, const Transform& b) {
        return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d;
    };
    for (std::size_t period = 1; period < pieces.size(); ++period) {
        // Only a divisor of the count can be a period: of six shapes, 1, 2 and 3 are tried.
        if (pieces.size() % period != 0) continue;
        bool repeats = true;
        for (std::size_t index = period; index < pieces.size() && repeats; ++index) {
            const Piece& piece = pieces[index];
            const Piece& model = pieces[index % period];
            // Only style and scale must match, as they go to the shared path. Each outline is
            // written from its own points, so a matching count is enough.
            repeats = piece.style == model.style && same_scale(piece.to_tile, model.to_tile) &&
                      piece.outline.size() == model.outline.size();
        }
        if (repeats) return period;
    }
    return pieces.size();
}

/// What can be seen of an area: within its own shape, and within the nearest clip if that stands in the same
/// coordinates. `covers_clip` tells whether the area is a rectangle that covers all of that clip.
Rect visible_part(const SvgDocument& document, const pugi::xml_node& area, const Outline& shape, bool& covers_clip) {
    Rect seen = bounds_of(shape);
    covers_clip = false;
    for (pugi::xml_node node = area; node && node.type() == pugi::node_element; node = node.parent()) {
        if (node != area) {
            // Looked at before the node's transform, since a clip stands in the coordinates inside
            // that transform. What lies above a transform is in others, so the walk ends there.
            if (const auto box = document.clip_box(node.attribute("clip-path").value())) {
                covers_clip = is_rectangle(shape) && seen.contains(*box);
                return seen.overlap(*box);
            }
        }
        if (node.attribute("transform")) break;
    }
    return seen;
}

/// The pattern's tiles, and how each shape's strokes reach past its outline.
class Tiling {
public:
    Tiling(const SvgDocument& document, const pugi::xml_node& pattern)
        : inherited_{inherited_by(pattern)},
          size_{pattern.attribute("width").as_double(), pattern.attribute("height").as_double()},
          origin_{pattern.attribute("x").as_double(), pattern.attribute("y").as_double()} {
        // Only the children are collected. The pattern's own attributes are already in inherited_.
        for (const pugi::xml_node child : pattern.children()) collect(document, child, {}, {}, pieces_);
    }

    const Style& inherited() const { return inherited_; }

    /// Adds the copies of the tile's shapes that reach into `wanted`, in the pattern's coordinates, to `tiles`.
    void draw(pugi::xml_node tiles, const Rect& wanted) const {
        // The box of everything that one tile draws, strokes included, which may reach past the
        // tile's edges.
        Rect drawn;
        for (const Piece& piece : pieces_)
            drawn = drawn.joined(bounds_of(piece.outline, piece.to_tile).grown(reach(piece)));
        // Columns whose drawing may reach into `wanted`. With tiles 20 wide from 0, a drawing from
        // -2 to 22 and `wanted` from 0 to 100, they run from floor(-1.1) = -2 to ceil(5.1) = 6.
        // The division needs empty() to have been ruled out.
        const int left = static_cast<int>(std::floor((wanted.x - origin_.x - drawn.right()) / size_.w));
        const int right = static_cast<int>(std::ceil((wanted.right() - origin_.x - drawn.x) / size_.w));
        const int top = static_cast<int>(std::floor((wanted.y - origin_.y - drawn.bottom()) / size_.h));
        const int bottom = static_cast<int>(std::ceil((wanted.bottom() - origin_.y - drawn.y) / size_.h));
        const std::size_t period = period_of(pieces_);
        for (std::size_t first = 0; first < period; ++first) {
            std::string data;
            // Of six shapes with period 2, the first path takes shapes 0, 2 and 4, and the second
            // 1, 3 and 5.
            for (std::size_t same = first; same < pieces_.size(); same += period) {
                const Piece& piece = pieces_[same];
                for (int row = top; row <= bottom; ++row) {
                    for (int column = left; column <= right; ++column) {
                        const Point corner{origin_.x + column * size_.w, origin_.y + row * size_.h};
                        const Transform to = Transform::shift(corner) * piece.to_tile;
                        // The range was worked out for the whole tile, so each shape is checked
                        // again by itself.
                        if (!bounds_of(piece.outline, to).grown(reach(piece)).overlap(wanted).empty()) {
                            write_outline(data, piece.outline, to);
                        }
                    }
                }
            }
            if (!data.empty()) add_path(tiles, pieces_[first], data);
        }
    }

    bool empty() const { return pieces_.empty() || size_.w <= 0 || size_.h <= 0; }

private:
    // Half the stroke's width as scaled, and one more as a margin: width 3 at magnification 2
    // gives 4.
    double reach(const Piece& piece) const {
        const auto width = piece.style.find("stroke-width");
        const std::string& value = width == piece.style.end() ? inherited_.at("stroke-width") : width->second;
        const std::vector<double> widths = numbers_in(value.c_str());
        return (widths.empty() ? 1 : widths.front()) * piece.to_tile.magnification() / 2 + 1;
    }

    /// A path of the piece's style, its lengths scaled as its shapes are.
    void add_path(pugi::xml_node tiles, const Piece& piece, const std::string& data) const {
        pugi::xml_node path = tiles.append_child("path");
        path.append_attribute("d") = data.c_str();
        const Transform& to = piece.to_tile;
        // The outlines are written already transformed, so the path has no transform to scale its
        // strokes. The square root of the determinant evens out unequal scales: 2 by 0.5 gives 1.
        const double factor = std::sqrt(std::abs(to.a * to.d - to.b * to.c));
        const bool scaled = std::abs(factor - 1) > 1e-9;
        for (const auto& [name, value] : piece.style) {
            const bool length = name == "stroke-width" || name == "stroke-dasharray" || name == "stroke-dashoffset";
            path.append_attribute(name.c_str()) = (length && scaled ? scaled_length(value, factor) : value).c_str();
        }
        // The inherited width stands unscaled on the enclosing group, so a scaled piece needs its
        // own.
        if (scaled && !piece.style.contains("stroke-width")) {
            path.append_attribute("stroke-width") = scaled_length(inherited_.at("stroke-width"), factor).c_str();
        }
    }

    Style inherited_;
    Size size_;
    Point origin_;
    std::vector<Piece> pieces_;
};

/// Draws out one area that a pattern fills, unless the pattern is of a kind that this does not draw.
void draw_out(const SvgDocument& document, pugi::xml_node area, const pugi::xml_node& pattern, int serial) {
    // These would need other units, a scaled tile or another pattern's content. The area is then
    // left untouched, as nothing has been changed yet.
    if (pattern.attribute("patternUnits").value() != std::string_view{"userSpaceOnUse"} ||
        pattern.attribute("viewBox") || pattern.attribute("patternContentUnits") || pattern.attribute("href")) {
        return;
    }
    const Tiling tiling{document, pattern};
    const Outline shape = document.shape_of(area);
    if (tiling.empty() || shape.empty()) return;
    bool covers_clip = false;
    const Rect seen = visible_part(document, area, shape, covers_clip);

    pugi::xml_node parent = area.parent();
    // Put in the area's place, so that the order of painting stays the same.
    pugi::xml_node group = parent.insert_child_before("g", area);
    for (const char* name : {"id", "transform", "opacity"}) {
        if (const pugi::xml_attribute attribute = area.attribute(name))
            group.append_attribute(name) = attribute.value();
    }
    // Where the area covers the enclosing clip, that clip already cuts the tiles and another would
    // change nothing.
    if (!covers_clip) {
        const std::string id = fmt::format("drawn-pattern-{}", serial);
        pugi::xml_node clip = parent.insert_child_before("clipPath", group);
        clip.append_attribute("id") = id.c_str();
        pugi::xml_node outline = clip.append_copy(area);
        // The group now carries the id and the transform. Left on the copy, the id would occur
        // twice and the transform would apply twice.
        for (const char* name : {"id", "fill", "transform", "opacity"}) outline.remove_attribute(name);
        group.append_attribute("clip-path") = fmt::format("url(#{})", id).c_str();
    }
    pugi::xml_node tiles = group.append_child("g");
    const Transform lattice = transform_of(pattern.attribute("patternTransform").value());
    if (pattern.attribute("patternTransform")) {
        tiles.append_attribute("transform") =
            fmt::format("matrix({} {} {} {} {} {})", lattice.a, lattice.b, lattice.c, lattice.d, lattice.tx, lattice.ty)
                .c_str();
    }
    // Set on the group, so that the paths need name only what their tile changes, and take none of
    // these from around the area.
    for (const auto& [name, value] : tiling.inherited()) tiles.append_attribute(name.c_str()) = value.c_str();
    // `seen` is in the area's coordinates, and the inverse brings it into the pattern's, where the
    // tiles are laid.
    tiling.draw(tiles, lattice.inverse()(seen));
    // Comes last, as the group and the clip are copied from the area.
    parent.remove_child(area);
}

}  // namespace

std::string draw_out_patterns(std::string_view svg) {
    if (svg.find("<pattern") == std::string_view::npos) return std::string{svg};
    pugi::xml_document document;
    if (!document.load_buffer(svg.data(), svg.size(), pugi::parse_default)) return std::string{svg};
    const SvgDocument drawing{document};

    // Listed before any is drawn out, since that adds and removes nodes.
    std::vector<std::pair<pugi::xml_node, pugi::xml_node>> areas;
    for (const pugi::xpath_node& found : document.select_nodes("//*[starts-with(@fill, 'url(#')]")) {
        const std::string_view fill = found.node().attribute("fill").value();
        // The hash stays in: "url(#dots)" gives "#dots".
        const std::string id{fill.substr(4, fill.find(')') - 4)};
        const pugi::xml_node target = drawing.find(id);
        if (target && std::string_view{target.name()} == "pattern") areas.emplace_back(found.node(), target);
    }
    // Returns the text itself rather than writing the tree out again.
    if (areas.empty()) return std::string{svg};
    int serial = 0;
    // The number goes up for areas left alone too, as it only has to differ between clips.
    for (const auto& [area, pattern] : areas) draw_out(drawing, area, pattern, ++serial);

    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace tefo
