#include "platform/detail/screen.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/detail/canvas.h"
#include "platform/log.h"

namespace tefo {
namespace {

using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

/// Cairo's pixels have their opacity multiplied in, which keeps edges free of fringes when they are sampled.
SDL_BlendMode premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect whole_pixels(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w), static_cast<int>(rect.h)};
}

class GpuCanvas final : public Canvas {
public:
    explicit GpuCanvas(SDL_Renderer* renderer) : renderer_{renderer} {}

private:
    std::shared_ptr<void> keep(Surface pixels) override {
        Owned<SDL_Texture, SDL_DestroyTexture> texture{SDL_CreateTexture(
            renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, cairo_image_surface_get_width(pixels.get()),
            cairo_image_surface_get_height(pixels.get()))};
        if (!texture) {
            log::error(std::string{"cannot keep a picture on the GPU: "} + SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(texture.get(), nullptr, cairo_image_surface_get_data(pixels.get()),
                          cairo_image_surface_get_stride(pixels.get()));
        SDL_SetTextureBlendMode(texture.get(), premultiplied());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    void fill(const Rect& shape, const Transform& to_screen, Color color, const Rect& clip) override {
        quad(nullptr, shape, to_screen, color, clip);
    }

    void copy(const Placement& placement, Color tint, const Rect& clip) override {
        if (auto* texture = static_cast<SDL_Texture*>(placement.raster->store.get())) {
            quad(texture, placement.raster->inked, placement.to_screen, tint, clip);
        }
    }

    void quad(SDL_Texture* texture, const Rect& shape, const Transform& to_screen, Color color, const Rect& clip) {
        const auto level = [&](double share) { return static_cast<Uint8>(std::lround(share * color.alpha * 255)); };
        const SDL_Color shade{level(color.red()), level(color.green()), level(color.blue()), level(1)};
        const auto corner = [&](float u, float v) {
            const Point at = to_screen(Point{shape.x + shape.w * u, shape.y + shape.h * v});
            return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)}, shade, {u, v}};
        };
        const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
        const SDL_Rect box = whole_pixels(clip);
        SDL_RenderSetClipRect(renderer_, &box);
        SDL_RenderGeometry(renderer_, texture, corners.data(), corners.size(), kTriangles.data(), kTriangles.size());
    }

    SDL_Renderer* renderer_;
};

/// Draws into a texture of its own, which keeps what does not change from one frame to the next, and copies that to
/// the window.
class GpuScreen final : public Screen {
public:
    explicit GpuScreen(Renderer renderer) : renderer_{std::move(renderer)}, canvas_{renderer_.get()} {}

    Size size() const override {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        return {static_cast<double>(width), static_cast<double>(height)};
    }

    bool present(const DrawList& frame, const DrawList& upcoming) override {
        const Size screen = size();
        if (screen != kept_size_) keep_at(screen);
        if (kept_) {
            SDL_SetRenderTarget(renderer_.get(), kept_.get());
        } else {
            canvas_.repaint();
        }
        const bool hurried = canvas_.draw(frame, screen, false, upcoming);
        if (!kept_) {
            SDL_RenderPresent(renderer_.get());
            return hurried;
        }
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        if (!canvas_.damage().empty() || std::exchange(shown_lost_, false)) {
            SDL_RenderSetClipRect(renderer_.get(), nullptr);
            SDL_RenderCopy(renderer_.get(), kept_.get(), nullptr, nullptr);
            SDL_RenderPresent(renderer_.get());
        }
        return hurried;
    }

    void reset() override {
        canvas_.forget_rasters();
        kept_.reset();
        kept_size_ = {};
    }

    void repaint() override {
        canvas_.repaint();
        shown_lost_ = true;
    }

private:
    /// Without a texture to draw into, each frame is drawn whole into the window, until the size changes.
    void keep_at(Size screen) {
        kept_size_ = screen;
        kept_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      static_cast<int>(screen.w), static_cast<int>(screen.h)));
        if (!kept_) log::warning(std::string{"drawing every frame whole: "} + SDL_GetError());
        if (kept_) {
            SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(kept_.get(), SDL_ScaleModeNearest);
        }
        canvas_.repaint();
    }

    Renderer renderer_;
    GpuCanvas canvas_;
    Owned<SDL_Texture, SDL_DestroyTexture> kept_;
    Size kept_size_;
    bool shown_lost_ = false;
};

/// Draws into the window's own pixels where they are of the canvas's kind, or else into pixels of its own, which it
/// keeps; either way the window is told of what has changed alone.
class SoftwareScreen final : public Screen {
public:
    explicit SoftwareScreen(SDL_Window* window) : window_{window} {}

    Size size() const override {
        const SDL_Surface* target = SDL_GetWindowSurface(window_);
        return target == nullptr ? kStage.size() : Size{static_cast<double>(target->w), static_cast<double>(target->h)};
    }

    bool present(const DrawList& frame, const DrawList& upcoming) override {
        SDL_Surface* target = SDL_GetWindowSurface(window_);
        if (target == nullptr) return false;
        if (!canvas_ || cairo_image_surface_get_width(canvas_->pixels()) != target->w ||
            cairo_image_surface_get_height(canvas_->pixels()) != target->h) {
            canvas_ = std::make_unique<SoftwareCanvas>(size());
            target_ = {};
        }
        // SDL makes the window's pixels anew at times, which then hold nothing of the last frame.
        const Target now{target, target->pixels};
        if (std::exchange(target_, now) != now) {
            shared_ = shares_pixels(*target);
            canvas_->draw_into(shared_ ? static_cast<unsigned char*>(target->pixels) : nullptr, target->pitch);
        }
        const bool hurried = canvas_->draw(frame, size(), false, upcoming);
        if (canvas_->damage().empty()) return hurried;
        std::vector<SDL_Rect> changed;
        for (const Rect& part : canvas_->damage()) {
            const SDL_Rect& area = changed.emplace_back(whole_pixels(part));
            if (!shared_) copy_to_window(*target, area);
        }
        SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
        return hurried;
    }

    void reset() override { canvas_.reset(); }

    void repaint() override {
        if (canvas_) canvas_->repaint();
    }

private:
    struct Target {
        const SDL_Surface* surface = nullptr;
        const void* pixels = nullptr;

        bool operator==(const Target&) const = default;
    };

    /// Whether the window's pixels are laid out as Cairo's without opacity, so that the canvas can draw into them.
    static bool shares_pixels(const SDL_Surface& target) {
        return target.format->format == SDL_PIXELFORMAT_RGB888 && target.pitch % 4 == 0 &&
               target.pitch >= cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, target.w);
    }

    /// Each rectangle is copied from its own corner in the canvas to the same in the window.
    void copy_to_window(SDL_Surface& target, const SDL_Rect& area) const {
        const auto corner = [&](auto* pixels, std::ptrdiff_t pitch, std::ptrdiff_t bytes_per_pixel) {
            return pixels + (area.y * pitch) + (area.x * bytes_per_pixel);
        };
        const int stride = cairo_image_surface_get_stride(canvas_->pixels());
        SDL_ConvertPixels(
            area.w, area.h, SDL_PIXELFORMAT_RGB888, corner(cairo_image_surface_get_data(canvas_->pixels()), stride, 4),
            stride, target.format->format,
            corner(static_cast<unsigned char*>(target.pixels), target.pitch, target.format->BytesPerPixel),
            target.pitch);
    }

    SDL_Window* window_;
    std::unique_ptr<SoftwareCanvas> canvas_;
    Target target_;
    bool shared_ = false;
};

/// OpenGL drawn by the processor, as in a virtual machine or without a GPU's driver, costs it more than the game's
/// own software canvas: each frame is the whole window, shaded pixel by pixel.
bool is_opengl_in_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view{info.name}.starts_with("opengl")) return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kRendererName = 0x1F01;
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = get_string == nullptr ? nullptr : reinterpret_cast<const char*>(get_string(kRendererName));
    if (name == nullptr) return false;
    const std::string_view model{name};
    return model.starts_with("llvmpipe") || model.starts_with("softpipe") || model.starts_with("Software Rasterizer") ||
           model.starts_with("SWR");
}

}  // namespace

std::unique_ptr<Screen> Screen::open(SDL_Window* window) {
    // Before any renderer: one that draws in software takes the window's pixels, which would otherwise be made a
    // texture that OpenGL draws, in software too where there is no GPU, to the whole window at every update.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Renderer renderer{SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)};
    // A driver asked for by name is used as it is.
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (renderer && (chosen || !is_opengl_in_software(renderer.get())) &&
        SDL_SetRenderDrawBlendMode(renderer.get(), premultiplied()) == 0) {
        return std::make_unique<GpuScreen>(std::move(renderer));
    }
    renderer.reset();
    log::warning("no GPU; drawing in software");
    return std::make_unique<SoftwareScreen>(window);
}

}  // namespace tefo
