/*
 * Turns SVG shapes and path data into outlines of absolute moves, lines, cubic curves and closes,
 * and finds from them which part of the page elements with ids can mark. Attribute text is read by
 * `Numbers`, shaped by `outline_of_path` or `outline_of_shape`, and measured by `bounds_of`.
 * `inked_boxes` starts `InkFinder::walk` at the root, which hands transforms and stroke settings
 * down the tree and boxes back up. A box that cannot be told is passed up as none, which is kept
 * apart from an empty box for what marks nothing. References from `use` and clip paths go through
 * the ids that the `SvgDocument` constructor gathers.
 */
#include "platform/detail/svg_geometry.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>

namespace tefo {
namespace {

/// Reads numbers, and the one-digit flags of an arc, from an attribute.
class Numbers {
public:
    // Keeps only a pointer, so the text must end in a null and outlive the reader.
    explicit Numbers(const char* text) : at_{text} {}

    // Takes any run of blanks and commas as one separator. The casts to `unsigned char` matter
    // here and below, since the character tests are undefined for negative values.
    void skip() {
        while (*at_ != 0 && (std::isspace(static_cast<unsigned char>(*at_)) != 0 || *at_ == ',')) ++at_;
    }
    // Looks at a single character past the separators and does not read the number itself.
    bool has_number() {
        skip();
        return *at_ == '-' || *at_ == '+' || *at_ == '.' || std::isdigit(static_cast<unsigned char>(*at_)) != 0;
    }
    // The parser stops at the first character that cannot go on with the number, so "10-5" gives
    // 10 and then -5, and "1.5.5" gives 1.5 and then .5.
    double number() {
        skip();
        char* end = nullptr;
        // Whatever the locale's decimal mark.
        const double value = g_ascii_strtod(at_, &end);
        // Nothing was read: the position stays where it is and the failure is kept for `failed` to
        // tell, as the 0 returned looks like any other.
        if (end == at_) {
            failed_ = true;
            return 0;
        }
        at_ = end;
        return value;
    }
    // Takes exactly one character, as flags may be written without separators: in "0110 5" the two
    // flags are 0 and 1, and the point after them is 10, 5. `number` would take all of "0110" at
    // once.
    double flag() {
        skip();
        if (*at_ != '0' && *at_ != '1') {
            failed_ = true;
            return 0;
        }
        return *at_++ - '0';
    }
    Point point() {
        // Read in a statement of its own, so that x is taken from the text before y.
        const double x = number();
        return {x, number()};
    }
    // Gives a null character, and takes nothing but separators, when no letter comes next;
    // `outline_of_path` then repeats the last command.
    char letter() {
        skip();
        return std::isalpha(static_cast<unsigned char>(*at_)) != 0 ? *at_++ : '\0';
    }
    bool done() {
        skip();
        return *at_ == 0 || failed_;
    }
    bool failed() const { return failed_; }

private:
    const char* at_;
    // Once set it stays set, so a caller may read several values and check once.
    bool failed_ = false;
};

/// Adds an elliptical arc as cubic curves, after the arc's end-point notation.
void add_arc(Outline& outline, Point from, Point radii, double degrees, bool large, bool sweep, Point to) {
    // An arc's radii may be given as negative; only their size counts.
    double rx = std::abs(radii.x);
    double ry = std::abs(radii.y);
    // A flat ellipse is drawn as a straight line, which also keeps the divisions by the radii
    // below from dividing by zero.
    if (rx == 0 || ry == 0) return outline.push_back({'L', {to}});
    // No ellipse is determined by one point, and `denominator` would be zero. This is why
    // `ellipse` needs two arcs for a full turn.
    if (from == to) return;
    const double phi = degrees * std::numbers::pi / 180;
    const double cos = std::cos(phi);
    const double sin = std::sin(phi);
    const Point half = (from - to) * 0.5;
    // Half the chord, turned back by `phi` so that the ellipse's axes lie along x and y.
    const Point p{cos * half.x + sin * half.y, -sin * half.x + cos * half.y};
    // Above 1 the ellipse is too small to reach both ends, and both radii grow by the same ratio
    // until it just does. From 0, 0 to 10, 0 with radii of 1, `p` is -5, 0 and `grow` is 25, so
    // the radii become 5.
    const double grow = (p.x * p.x) / (rx * rx) + (p.y * p.y) / (ry * ry);
    if (grow > 1) {
        rx *= std::sqrt(grow);
        ry *= std::sqrt(grow);
    }
    const double numerator = rx * rx * ry * ry - rx * rx * p.y * p.y - ry * ry * p.x * p.x;
    const double denominator = rx * rx * p.y * p.y + ry * ry * p.x * p.x;
    // After the radii have grown the numerator should be zero, but rounding can leave it just
    // below, and the square root would then not be a number.
    double factor = std::sqrt(std::max(0.0, numerator / denominator));
    // Two ellipses of this size pass through both ends, with centres on either side of the chord;
    // the two flags together choose one.
    if (large == sweep) factor = -factor;
    const Point centre_turned{factor * rx * p.y / ry, -factor * ry * p.x / rx};
    const Point middle = (from + to) * 0.5;
    const Point centre{cos * centre_turned.x - sin * centre_turned.y + middle.x,
                       sin * centre_turned.x + cos * centre_turned.y + middle.y};
    // The signed angle from `u` to `v`, between -pi and pi; neither needs to be of unit length.
    const auto angle = [](Point u, Point v) { return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y); };
    // Both ends as seen from the centre, divided by the radii so that they lie on a unit circle,
    // where angles are the curve's own parameter.
    const Point start{(p.x - centre_turned.x) / rx, (p.y - centre_turned.y) / ry};
    const Point end{(-p.x - centre_turned.x) / rx, (-p.y - centre_turned.y) / ry};
    const double theta = angle({1, 0}, start);
    double delta = angle(start, end);
    // `angle` gives the shorter way round; a full turn is added or taken where that runs against
    // `sweep`. It also settles a half turn, whose sign may come out either way.
    if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
    if (sweep && delta < 0) delta += 2 * std::numbers::pi;

    // At most a quarter turn for each curve, as a cubic follows longer arcs poorly. The small
    // allowance keeps a half turn that rounds to just over two quarters from being cut into three.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9)));
    const double step = delta / pieces;
    // The length of a curve's handles as a share of the tangent, which makes the cubic touch the
    // arc at its middle: about 0.5523 for a quarter turn.
    const double handle = 4.0 / 3.0 * std::tan(step / 4);
    const auto on_ellipse = [&](double t) {
        return Point{centre.x + rx * cos * std::cos(t) - ry * sin * std::sin(t),
                     centre.y + rx * sin * std::cos(t) + ry * cos * std::sin(t)};
    };
    // The derivative of `on_ellipse`, so it points along increasing `t`; a negative `handle` turns
    // it round for arcs that run backwards.
    const auto tangent = [&](double t) {
        return Point{-rx * cos * std::sin(t) - ry * sin * std::cos(t),
                     -rx * sin * std::sin(t) + ry * cos * std::cos(t)};
    };
    for (int piece = 0; piece < pieces; ++piece) {
        const double t0 = theta + step * piece;
        const double t1 = t0 + step;
        // The last piece ends on the very point asked for, so that rounding leaves no gap before
        // the next segment.
        const Point last = piece + 1 == pieces ? to : on_ellipse(t1);
        outline.push_back({'C', {on_ellipse(t0) + tangent(t0) * handle, last - tangent(t1) * handle, last}});
    }
}

// Two half turns, from the rightmost point to the leftmost and back. With a zero radius they
// become lines, so the outline is still not empty and its place is known.
Outline ellipse(Point centre, double rx, double ry) {
    Outline outline{{'M', {Point{centre.x + rx, centre.y}}}};
    add_arc(outline, {centre.x + rx, centre.y}, {rx, ry}, 0, false, true, {centre.x - rx, centre.y});
    add_arc(outline, {centre.x - rx, centre.y}, {rx, ry}, 0, false, true, {centre.x + rx, centre.y});
    outline.push_back({'Z', {}});
    return outline;
}

/// How far a stroke may mark past the outline it follows, as it is inherited.
struct Pen {
    bool strokes = false;
    double width = 1;
    // Views of literals or of the attributes' own text, so a pen must not outlive the document.
    std::string_view join = "miter";
    std::string_view cap = "butt";
    double miter_limit = 4;

    // An attribute that is absent leaves what was inherited. `walk` takes its pen by value, so a
    // change reaches an element's descendants but not its siblings.
    void take(const pugi::xml_node& node) {
        if (const pugi::xml_attribute stroke = node.attribute("stroke"))
            strokes = stroke.value() != std::string_view{"none"};
        if (const pugi::xml_attribute value = node.attribute("stroke-width")) width = value.as_double();
        if (const pugi::xml_attribute value = node.attribute("stroke-linejoin")) join = value.value();
        if (const pugi::xml_attribute value = node.attribute("stroke-linecap")) cap = value.value();
        if (const pugi::xml_attribute value = node.attribute("stroke-miterlimit")) miter_limit = value.as_double();
    }

    double reach() const {
        if (!strokes) return 0;
        // A mitred corner may stick out by the limit times half the width, others by half the
        // width alone. A width of 2 with the default limit of 4 reaches 4; with round joins and
        // butt ends it reaches 1.
        const double corner = join == "miter" ? std::max(miter_limit, 1.0) : 1;
        // The corner of a square cap lies half the width along the line and half across it, hence
        // the root of 2.
        return width / 2 * std::max(corner, cap == "square" ? std::numbers::sqrt2 : 1.0);
    }
};

bool is_never_drawn(std::string_view tag) {
    constexpr std::array<std::string_view, 13> kTags{
        "defs",     "clipPath", "pattern", "linearGradient", "radialGradient", "title", "desc",
        "metadata", "symbol",   "mask",    "filter",         "style",          "stop"};
    return std::ranges::find(kTags, tag) != kTags.end();
}

/// Finds the boxes that elements' drawings can mark.
class InkFinder {
public:
    InkFinder(const SvgDocument& svg, std::map<std::string, Rect, std::less<>>& boxes) : svg_{svg}, boxes_{boxes} {}

    /// The box that a node's drawing can mark in the page's coordinates; none when it cannot be told. Only the
    /// boxes of the document's own elements are noted, not of what a `use` copies.
    std::optional<Rect> walk(const pugi::xml_node& node, const Transform& to_page, Pen pen, bool noted, int depth) {
        const std::string_view tag = node.name();
        // Returns before anything is noted or walked, so neither such an element nor what it holds
        // gets an entry in `boxes_`.
        if (is_never_drawn(tag) || node.attribute("display").value() == std::string_view{"none"}) return Rect{};
        // Stops a `use` that leads back to itself; the box is then unknown, not empty.
        if (depth > 32) return {};
        pen.take(node);
        const Transform to = to_page * own_transform(node);
        // Stays none for an element that no branch below can measure, which makes the boxes of all
        // the groups around it unknown too.
        std::optional<Rect> box;
        if (tag == "g" || tag == "svg" || tag == "a") {
            box = Rect{};
            for (const pugi::xml_node child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                // Children are walked even once the group's own box is lost, since their ids may
                // still be noted.
                const std::optional<Rect> inner = walk(child, to, pen, noted, depth + 1);
                box = box && inner ? std::optional{joined(*box, *inner)} : std::nullopt;
            }
        } else if (tag == "use") {
            if (const pugi::xml_node target = svg_.referenced(node)) {
                const Point at{node.attribute("x").as_double(), node.attribute("y").as_double()};
                // The target is drawn with the pen of the `use` and moved by its x and y, inside
                // the transform of the `use` itself.
                box = walk(target, to * Transform::shift(at), pen, false, depth + 1);
            }
        } else if (const Outline outline = outline_of_shape(node); !outline.empty()) {
            const Rect around = bounds_of(outline, to);
            // The pen's reach is in the element's own units, so it is scaled as the page shows it.
            // A level line has no height until it is grown here.
            box = around.grown(pen.reach() * to.magnification());
        } else if (tag == "path" &&
                   std::string_view{node.attribute("d").value()}.find_first_not_of(" \t\n") == std::string_view::npos) {
            box = Rect{};
        }
        if (box && !box->empty()) {
            // The clip is measured in the element's own coordinates, so the same transform takes
            // it to the page. Without a usable clip box the whole box is kept, which can only be
            // too large.
            if (const std::optional<Rect> clip = svg_.clip_box(node.attribute("clip-path").value())) {
                box = box->overlap(to(*clip));
                // What is clipped away becomes the plain empty box, which `joined` passes over;
                // its leftover position would otherwise stretch the group's box.
                if (box->empty()) box = Rect{};
            }
        }
        if (noted && node.attribute("id") && box) boxes_.emplace(node.attribute("id").value(), *box);
        return box;
    }

private:
    /// Unlike `Rect::joined`, keeps a box that is a line or a point.
    static Rect joined(const Rect& a, const Rect& b) {
        // The default box stands for nothing marked. A line's box {2, 3, 8, 0} joined with {0, 0,
        // 1, 1} gives {0, 0, 10, 3}.
        if (a == Rect{}) return b;
        if (b == Rect{}) return a;
        const double left = std::min(a.x, b.x);
        const double top = std::min(a.y, b.y);
        return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
    }

    const SvgDocument& svg_;
    std::map<std::string, Rect, std::less<>>& boxes_;
};

}  // namespace

std::vector<double> numbers_in(const char* text) {
    Numbers numbers{text};
    std::vector<double> found;
    while (numbers.has_number()) found.push_back(numbers.number());
    return found;
}

// Multiplies the listed transforms on the right in the order of the text, the same side on which
// `walk` adds a child's. Reading ends at the first place without a pair of brackets in order, with
// what has been gathered so far.
Transform transform_of(const char* text) {
    Transform result;
    std::string_view rest{text};
    while (true) {
        const std::size_t open = rest.find('(');
        const std::size_t close = rest.find(')');
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) return result;
        std::string_view name = rest.substr(0, open);
        // What separates one transform from the next is still in front of the name. The minimum
        // covers a name of separators alone, where the search finds no position.
        name.remove_prefix(std::min(name.find_first_not_of(" ,\t\n"), name.size()));
        // Copied because `numbers_in` needs text that ends in a null, which a view into the middle
        // does not.
        const std::string arguments{rest.substr(open + 1, close - open - 1)};
        rest.remove_prefix(close + 1);
        std::vector<double> v = numbers_in(arguments.c_str());
        // Makes every index below valid, with 0 for what was left out: "translate(5)" moves by 5,
        // 0 and "rotate(90)" turns about the origin.
        v.resize(6);
        if (name == "translate") {
            result = result * Transform::shift({v[0], v[1]});
        } else if (name == "scale") {
            result = result * Transform::scaling(v[0], v[1] == 0 ? v[0] : v[1]);
        } else if (name == "rotate") {
            result = result * Transform::turn(v[0], {v[1], v[2]});
        } else if (name == "matrix") {
            result = result * Transform{v[0], v[1], v[2], v[3], v[4], v[5]};
        }
    }
}

Transform own_transform(const pugi::xml_node& node) {
    return transform_of(node.attribute("transform").value());
}

// Follows the path with a current point, resolving relative and shorthand commands into absolute
// segments. Any error gives an empty outline, never the part read before it.
Outline outline_of_path(const char* data) {
    Outline outline;
    Numbers numbers{data};
    Point current;
    Point start;
    Point last_control;
    char previous = ' ';
    char command = ' ';
    while (!numbers.done()) {
        if (const char letter = numbers.letter()) {
            // Without a letter the last command goes on with further numbers. At the start, or
            // after a close, there is none to go on with.
            command = letter;
        } else if (command == ' ' || command == 'Z' || command == 'z') {
            return {};
        }
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        const Point base = relative ? current : Point{};
        const auto point = [&] { return numbers.point() + base; };
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // A smooth curve mirrors the last control point only straight after a curve of its own
        // kind; otherwise its first control point is the current point.
        const bool smooth_cubic = previous == 'C' || previous == 'S';
        const bool smooth_quadratic = previous == 'Q' || previous == 'T';
        switch (upper) {
            case 'M':
                current = start = point();
                outline.push_back({'M', {current}});
                // Further pairs after a move are lines: "m1 1 2 2" moves to 1, 1 and draws a line
                // to 3, 3.
                command = relative ? 'l' : 'L';
                break;
            case 'L':
                current = point();
                outline.push_back({'L', {current}});
                break;
            case 'H':
                current.x = numbers.number() + base.x;
                outline.push_back({'L', {current}});
                break;
            case 'V':
                current.y = numbers.number() + base.y;
                outline.push_back({'L', {current}});
                break;
            case 'C':
            case 'S': {
                // Must come before the next line, which overwrites the control point that is
                // mirrored here.
                const Point first = upper == 'S' ? (smooth_cubic ? current * 2 - last_control : current) : point();
                last_control = point();
                const Point to = point();
                outline.push_back({'C', {first, last_control, to}});
                current = to;
                break;
            }
            case 'Q':
            case 'T': {
                // Keeps the quadratic's own control point, not those of the cubic made from it, as
                // a following T mirrors this one.
                last_control = upper == 'T' ? (smooth_quadratic ? current * 2 - last_control : current) : point();
                const Point to = point();
                // The same curve as a cubic, whose control points lie two thirds of the way from
                // each end to the quadratic's. From 0, 0 by 3, 3 to 6, 0 they are 2, 2 and 4, 2.
                outline.push_back(
                    {'C', {current + (last_control - current) * (2.0 / 3), to + (last_control - to) * (2.0 / 3), to}});
                current = to;
                break;
            }
            case 'A': {
                const Point radii = numbers.point();
                const double degrees = numbers.number();
                const bool large = numbers.flag() != 0;
                const bool sweep = numbers.flag() != 0;
                const Point to = point();
                add_arc(outline, current, radii, degrees, large, sweep, to);
                current = to;
                break;
            }
            case 'Z':
                outline.push_back({'Z', {}});
                // A relative command after the close counts from the subpath's start.
                current = start;
                break;
            default: return {};
        }
        previous = upper;
        if (numbers.failed()) return {};
    }
    return outline;
}

Outline outline_of_shape(const pugi::xml_node& node) {
    const std::string_view tag = node.name();
    const auto number = [&](const char* name) { return node.attribute(name).as_double(); };
    if (tag == "path") return outline_of_path(node.attribute("d").value());
    if (tag == "circle") return ellipse({number("cx"), number("cy")}, number("r"), number("r"));
    if (tag == "ellipse") return ellipse({number("cx"), number("cy")}, number("rx"), number("ry"));
    if (tag == "rect") {
        const double x = number("x");
        const double y = number("y");
        const double w = number("width");
        const double h = number("height");
        const bool has_rx = node.attribute("rx") != nullptr;
        const bool has_ry = node.attribute("ry") != nullptr;
        // Either radius stands in for the other when that is absent, and none may pass half the
        // side: an rx of 20 on a width of 10 becomes 5.
        const double rx = std::min(has_rx ? number("rx") : number("ry"), w / 2);
        const double ry = std::min(has_ry ? number("ry") : number("rx"), h / 2);
        if (rx <= 0 || ry <= 0) {
            return {{'M', {Point{x, y}}},
                    {'L', {Point{x + w, y}}},
                    {'L', {Point{x + w, y + h}}},
                    {'L', {Point{x, y + h}}},
                    {'Z', {}}};
        }
        // Goes through path text to share the arc code. The numbers are written so that they read
        // back exactly. A 10 by 6 rectangle at the origin with radii of 2 starts "M2 0H8A2 2 0 0 1
        // 10 2V4".
        const std::string d = fmt::format(
            "M{} {}H{}A{} {} 0 0 1 {} {}V{}A{} {} 0 0 1 {} {}H{}A{} {} 0 0 1 {} {}V{}A{} "
            "{} 0 0 1 {} {}Z",
            x + rx, y, x + w - rx, rx, ry, x + w, y + ry, y + h - ry, rx, ry, x + w - rx, y + h, x + rx, rx, ry, x,
            y + h - ry, y + ry, rx, ry, x + rx, y);
        return outline_of_path(d.c_str());
    }
    if (tag == "line") {
        return {{'M', {Point{number("x1"), number("y1")}}}, {'L', {Point{number("x2"), number("y2")}}}};
    }
    if (tag == "polyline" || tag == "polygon") {
        Numbers numbers{node.attribute("points").value()};
        Outline outline;
        while (numbers.has_number()) outline.push_back({outline.empty() ? 'M' : 'L', {numbers.point()}});
        if (tag == "polygon" && !outline.empty()) outline.push_back({'Z', {}});
        return outline;
    }
    return {};
}

// Boxes the control points, not the curve itself. A cubic stays within the hull of its points, so
// the box is never too small but may be too large: controls at a height of 10 over ends at 0 give
// 10, though the curve reaches 7.5.
Rect bounds_of(const Outline& outline, const Transform& to) {
    constexpr double kFar = std::numeric_limits<double>::infinity();
    double left = kFar;
    double top = kFar;
    double right = -kFar;
    double bottom = -kFar;
    for (const Segment& segment : outline) {
        const int count = segment.op == 'C' ? 3 : segment.op == 'Z' ? 0 : 1;
        for (int index = 0; index < count; ++index) {
            const Point p = to(segment.points.at(index));
            left = std::min(left, p.x);
            top = std::min(top, p.y);
            right = std::max(right, p.x);
            bottom = std::max(bottom, p.y);
        }
    }
    // Still infinite, the edges show that there was no point at all. A single point gives a box
    // without size at its place.
    return left > right ? Rect{} : Rect{left, top, right - left, bottom - top};
}

void write_outline(std::string& out, const Outline& outline, const Transform& to) {
    for (const Segment& segment : outline) {
        out += segment.op;
        const int count = segment.op == 'C' ? 3 : segment.op == 'Z' ? 0 : 1;
        for (int index = 0; index < count; ++index) {
            const Point p = to(segment.points.at(index));
            fmt::format_to(std::back_inserter(out), "{}{:.6g} {:.6g}", index == 0 ? "" : " ", p.x, p.y);
        }
    }
}

SvgDocument::SvgDocument(const pugi::xml_document& document) : document_{document} {
    for (const pugi::xpath_node& found : document.select_nodes("//*[@id]")) {
        // The first element found with an id keeps it. The nodes are handles into the document,
        // which must outlive this object.
        ids_.emplace(found.node().attribute("id").value(), found.node());
    }
}

pugi::xml_node SvgDocument::find(std::string_view reference) const {
    // Only references within the document are followed; others give a null node, which tests as
    // false.
    if (!reference.starts_with('#')) return {};
    const auto found = ids_.find(reference.substr(1));
    return found == ids_.end() ? pugi::xml_node{} : found->second;
}

pugi::xml_node SvgDocument::referenced(const pugi::xml_node& use) const {
    const pugi::xml_attribute href = use.attribute("href");
    // `href` wins where both are present. With neither, the empty value finds nothing.
    return find(href ? href.value() : use.attribute("xlink:href").value());
}

Outline SvgDocument::shape_of(const pugi::xml_node& node) const {
    if (std::string_view{node.name()} != "use") return outline_of_shape(node);
    const pugi::xml_node target = referenced(node);
    if (!target) return {};
    // The target's own transform and the offset of the `use` are included, but not the transform
    // of the `use`, which `clip_box` applies.
    const Transform to =
        Transform::shift({node.attribute("x").as_double(), node.attribute("y").as_double()}) * own_transform(target);
    Outline outline = outline_of_shape(target);
    for (Segment& segment : outline) {
        for (Point& p : segment.points) p = to(p);
    }
    return outline;
}

std::optional<Rect> SvgDocument::clip_box(std::string_view reference) const {
    if (!reference.starts_with("url(#") || !reference.ends_with(')')) return {};
    // Cuts "url(" and ")" but keeps the hash that `find` expects: "url(#a)" has 7 characters, and
    // 2 from the fifth give "#a".
    const pugi::xml_node clip = find(reference.substr(4, reference.size() - 5));
    // Such units are shares of the clipped element's box, which is not known here, so no clip is
    // reported.
    if (!clip || clip.attribute("clipPathUnits").value() == std::string_view{"objectBoundingBox"}) return {};
    Rect box;
    for (const pugi::xml_node child : clip.children()) {
        if (child.type() == pugi::node_element) box = box.joined(bounds_of(shape_of(child), own_transform(child)));
    }
    return box.empty() ? std::nullopt : std::optional{box};
}

std::map<std::string, Rect, std::less<>> SvgDocument::inked_boxes() const {
    std::map<std::string, Rect, std::less<>> boxes;
    const pugi::xml_node root = document_.document_element();
    // Only where the page's coordinates are the drawing's own.
    if (const pugi::xml_attribute view = root.attribute("viewBox")) {
        const std::vector<double> box = numbers_in(view.value());
        // The view box must be 0, 0 and the drawing's width and height. With "0 0 64 48" on a 640
        // by 480 drawing the map comes back empty.
        if (box !=
            std::vector<double>{0, 0, root.attribute("width").as_double(), root.attribute("height").as_double()}) {
            return {};
        }
    }
    // The root's own result is not needed, as the boxes are noted on the way. An id missing from
    // the map has no known box.
    InkFinder{*this, boxes}.walk(root, {}, {}, true, 0);
    return boxes;
}

}  // namespace tefo
