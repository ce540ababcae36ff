#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <fstream>
#include <list>
#include <map>

#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "platform/detail/brush.h"
#include "platform/detail/drawn_patterns.h"
#include "platform/detail/heap.h"
#include "platform/detail/svg_geometry.h"
#include "platform/image.h"
#include "platform/log.h"

namespace tefo {
namespace {

using Svg = Owned<RsvgHandle, g_object_unref>;

Svg parse_svg(const std::string& text) {
    return Svg{rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr)};
}

std::string& folder() {
    static std::string path;
    return path;
}

/// What is kept of an SVG file: enough to place its pictures without drawing them.
struct Sheet {
    std::string path;
    Size page;
    std::map<std::string, Point, std::less<>> origins;
    /// What the groups' drawings can mark, in the page's coordinates, where that could be told. The renderer's own
    /// measure counts neither clips nor, for a straight stroke, where it is: it takes in the page's corner.
    std::map<std::string, Rect, std::less<>> inked;
    /// The drawing with its patterns drawn out, kept for a drawing that has any, as making it takes a while.
    std::string drawn;
};

std::string text_of(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream{path}.rdbuf();
    return text.str();
}

Point translation_of(const pugi::xml_node& element) {
    constexpr std::string_view kTranslate = "translate(";
    const std::string_view transform = element.attribute("transform").value();
    if (!transform.starts_with(kTranslate)) return {};
    // The reading stops at the closing bracket; a translation without its second number has none across.
    std::vector<double> by = numbers_in(transform.data() + kTranslate.size());
    by.resize(2);
    return {by[0], by[1]};
}

void note_origins(const pugi::xml_node& parent, Point origin, Sheet& sheet) {
    for (const pugi::xml_node element : parent.children()) {
        if (std::string_view{element.name()} == "defs") continue;
        const Point own = origin + translation_of(element);
        if (const auto id = element.attribute("id")) sheet.origins.emplace(id.value(), own);
        note_origins(element, own, sheet);
    }
}

const Sheet* find_sheet(std::string_view name) {
    static std::map<std::string, Sheet> sheets;
    const std::string path = fmt::format("{}/{}.svg", folder(), name);
    if (const auto known = sheets.find(path); known != sheets.end()) return &known->second;

    const std::string text = text_of(path);
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return nullptr;
    const pugi::xml_node svg = document.document_element();
    Sheet sheet{path,
                {svg.attribute("width").as_double(), svg.attribute("height").as_double()},
                {},
                SvgDocument{document}.inked_boxes(),
                {}};
    note_origins(svg, {}, sheet);
    if (std::string drawn = draw_out_patterns(text); drawn != text) sheet.drawn = std::move(drawn);
    return &sheets.emplace(path, std::move(sheet)).first->second;
}

Svg load_svg(const Sheet& sheet) {
    return parse_svg(sheet.drawn.empty() ? text_of(sheet.path) : sheet.drawn);
}

/// A sheet of sprites is asked for again and again, so the last few stay parsed: a busy screen such as the market
/// street draws from a dozen. Threads cannot share them, and each of the threads that help to paint a batch would hold
/// its own copies at the same time as the others: those keep fewer.
RsvgHandle* parsed(const Sheet& sheet) {
    constexpr std::size_t kKept = 12;
    constexpr std::size_t kKeptByHelpers = 1;
    thread_local std::list<std::pair<const Sheet*, Svg>> recent;
    const auto found = std::ranges::find(recent, &sheet, [](const auto& entry) { return entry.first; });
    if (found != recent.end()) {
        recent.splice(recent.begin(), recent, found);
    } else {
        recent.emplace_front(&sheet, load_svg(sheet));
        if (recent.size() > (is_short_lived_thread() ? kKeptByHelpers : kKept)) recent.pop_back();
    }
    return recent.front().second.get();
}

class PageImage final : public Image {
public:
    explicit PageImage(const Sheet& sheet) : Image{sheet.path}, sheet_{sheet} {}

    Rect bounds() const override { return Rect::of(sheet_.page); }
    bool paints_on_any_thread() const override { return true; }

    void paint(const Brush& brush) const override {
        const RsvgRectangle page{0, 0, sheet_.page.w, sheet_.page.h};
        if (const Svg svg = load_svg(sheet_)) rsvg_handle_render_document(svg.get(), brush.cairo, &page, nullptr);
    }

private:
    const Sheet& sheet_;
};

class GroupImage final : public Image {
public:
    GroupImage(const Sheet& sheet, std::string_view id, Point origin)
        : Image{sheet.path + std::string{id}}, sheet_{sheet}, id_{id}, origin_{origin}, inked_{inked_box()} {}

    Rect bounds() const override {
        if (!bounds_) {
            const RsvgRectangle page = whole_page();
            RsvgRectangle ink{};
            if (RsvgHandle* svg = parsed(sheet_)) {
                rsvg_handle_get_geometry_for_layer(svg, id_.c_str(), &page, &ink, nullptr, nullptr);
            }
            bounds_ = Rect{ink.x - origin_.x, ink.y - origin_.y, ink.width, ink.height};
        }
        return *bounds_;
    }

    Rect inked() const override { return inked_ ? *inked_ : bounds(); }

    bool paints_on_any_thread() const override { return true; }

    void paint(const Brush& brush) const override {
        const RsvgRectangle page = whole_page();
        cairo_translate(brush.cairo, -origin_.x, -origin_.y);
        if (RsvgHandle* svg = parsed(sheet_)) rsvg_handle_render_layer(svg, brush.cairo, id_.c_str(), &page, nullptr);
    }

private:
    RsvgRectangle whole_page() const { return {0, 0, sheet_.page.w, sheet_.page.h}; }

    /// Looked up once, as it is asked for in every frame that shows the group.
    std::optional<Rect> inked_box() const {
        const auto box = sheet_.inked.find(std::string_view{id_}.substr(1));
        if (box == sheet_.inked.end()) return std::nullopt;
        const Rect around = box->second.grown(1);
        return Rect{around.x - origin_.x, around.y - origin_.y, around.w, around.h};
    }

    const Sheet& sheet_;
    std::string id_;
    Point origin_;
    std::optional<Rect> inked_;
    mutable std::optional<Rect> bounds_;
};

class MarkupImage final : public Image {
public:
    MarkupImage(std::string document, Rect bounds) : Image{document}, document_{std::move(document)}, bounds_{bounds} {}

    Rect bounds() const override { return bounds_; }

    void paint(const Brush& brush) const override {
        const RsvgRectangle area{bounds_.x, bounds_.y, bounds_.w, bounds_.h};
        const Svg svg = parse_svg(document_);
        if (!svg) return log::error("cannot draw " + document_);
        rsvg_handle_render_document(svg.get(), brush.cairo, &area, nullptr);
    }

private:
    std::string document_;
    Rect bounds_;
};

ImagePtr load_art(std::string_view name) {
    log::trace(fmt::format("picture {}", name));
    const std::size_t hash = name.find('#');
    const Sheet* sheet = find_sheet(name.substr(0, hash));
    if (sheet == nullptr) return nullptr;
    if (hash == std::string_view::npos) return std::make_shared<PageImage>(*sheet);
    const auto group = sheet->origins.find(name.substr(hash + 1));
    if (group == sheet->origins.end()) return nullptr;
    return std::make_shared<GroupImage>(*sheet, name.substr(hash), group->second);
}

}  // namespace

void set_art_folder(const std::string& path) {
    folder() = path;
}

const std::string& art_folder() {
    return folder();
}

ImagePtr art_image(std::string_view name) {
    static std::map<std::string, ImagePtr, std::less<>> images;
    if (const auto known = images.find(name); known != images.end()) return known->second;
    ImagePtr image = load_art(name);
    if (image) {
        images.emplace(name, image);
    } else {
        log::error(fmt::format("cannot read the picture {}", name));
    }
    return image;
}

Point art_origin(std::string_view name) {
    const std::size_t hash = name.find('#');
    const Sheet* sheet = find_sheet(name.substr(0, hash));
    if (sheet == nullptr) return {};
    const auto group = sheet->origins.find(name.substr(hash + 1));
    return group == sheet->origins.end() ? Point{} : group->second;
}

ImagePtr markup_image(const std::string& elements, Rect bounds) {
    return std::make_shared<MarkupImage>(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" stroke-linecap="round")"
                    R"( stroke-linejoin="round">{}</svg>)",
                    bounds.x, bounds.y, bounds.w, bounds.h, elements),
        bounds);
}

}  // namespace tefo
