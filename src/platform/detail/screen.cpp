#include "platform/detail/screen.h"

#include <array>
#include <cmath>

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
        const SDL_Rect box{static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.w),
                           static_cast<int>(clip.h)};
        SDL_RenderSetClipRect(renderer_, &box);
        SDL_RenderGeometry(renderer_, texture, corners.data(), corners.size(), kTriangles.data(), kTriangles.size());
    }

    SDL_Renderer* renderer_;
};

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
        const bool hurried = canvas_.draw(frame, size(), false, upcoming);
        SDL_RenderPresent(renderer_.get());
        return hurried;
    }

    void reset() override { canvas_.forget_rasters(); }

private:
    Renderer renderer_;
    GpuCanvas canvas_;
};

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
        }
        const bool hurried = canvas_->draw(frame, size(), false, upcoming);
        SDL_ConvertPixels(target->w, target->h, SDL_PIXELFORMAT_RGB888, cairo_image_surface_get_data(canvas_->pixels()),
                          cairo_image_surface_get_stride(canvas_->pixels()), target->format->format, target->pixels,
                          target->pitch);
        SDL_UpdateWindowSurface(window_);
        return hurried;
    }

    void reset() override { canvas_.reset(); }

private:
    SDL_Window* window_;
    std::unique_ptr<SoftwareCanvas> canvas_;
};

}  // namespace

std::unique_ptr<Screen> Screen::open(SDL_Window* window) {
    Renderer renderer{SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)};
    if (renderer && SDL_SetRenderDrawBlendMode(renderer.get(), premultiplied()) == 0) {
        return std::make_unique<GpuScreen>(std::move(renderer));
    }
    renderer.reset();
    log::warning("no GPU; drawing in software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SoftwareScreen>(window);
}

}  // namespace tefo
