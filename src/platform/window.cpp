/*
 * Wraps the SDL window: it turns SDL events into input events in stage coordinates and puts frames
 * on the screen. `wait_for_input` empties SDL's queue through `Parts::read`, which either adds
 * input events or tells the screen what it has lost. The `wants_redraw` flag links the two
 * directions: `read` sets it when a picture is lost, and `show` then presents even an unchanged
 * frame. `Parts` holds the state for all of this, and its members depend on being built in order.
 */
#include "platform/window.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

#include "platform/detail/canvas.h"
#include "platform/detail/heap.h"
#include "platform/detail/screen.h"

namespace tefo {
namespace {

using Kind = InputEvent::Kind;
using Cursor = Owned<SDL_Cursor, SDL_FreeCursor>;

// Counts presented frames, not calls: `show` returns early for an unchanged frame. Tidying falls
// on frames 20, 40, 60 and so on.
constexpr int kFramesBetweenTidying = 20;

/// Keeps SDL's video alive for as long as the window is.
struct Video {
    Video() {
        return_large_blocks_at_once();
        // A finger arrives as itself and never again as a mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The other way round as well: a mouse makes no finger events, so one click gives one
        // press.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that gives the window focus also reaches the game; otherwise SDL would swallow
        // it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Lets the system draw the input method's candidate list. `read` passes on only the text
        // being composed, not the candidates.
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        // SDL would otherwise keep the screen saver off for as long as video runs.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error{std::string{"no display: "} + SDL_GetError()};
        // Without a display SDL falls back to drivers that show nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver named in `SDL_VIDEODRIVER` was asked for and is accepted: `dummy` passes when
        // the variable is set, and throws when SDL merely fell back to it.
        if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
            // A constructor that throws never reaches its own destructor, so the subsystem is
            // closed by hand here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error{"no display: start the game from a graphical desktop"};
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Needs SDL's video running. The caller owns the window that comes back, which is never null:
// failure throws.
SDL_Window* open_window(bool full_screen) {
    // SDL reads these attributes when it creates a window, so this must come before `create`.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Rect area{0, 0, 1280, 720};
    if (full_screen) SDL_GetDisplayBounds(0, &area);
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (full_screen ? SDL_WINDOW_BORDERLESS : SDL_WINDOW_RESIZABLE);
    const auto create = [&](Uint32 more) {
        return SDL_CreateWindow("Tefo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h, flags | more);
    };
    // Ready for OpenGL from the start, or the renderer would close the window and open another.
    SDL_Window* window = create(SDL_WINDOW_OPENGL);
    // A second try without OpenGL, so that a machine lacking it still gets a window.
    if (window == nullptr) window = create(0);
    if (window == nullptr) throw std::runtime_error{std::string{"cannot open a window: "} + SDL_GetError()};
    SDL_SetWindowMinimumSize(window, 320, 180);
    return window;
}

// Paints the icon with cairo into a square of pixels for SDL. Without an icon the window keeps its
// default one.
void set_icon(SDL_Window* window, const ImagePtr& icon) {
    constexpr int kSide = 128;
    if (!icon) return;
    const Surface pixels{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide)};
    const Context cairo{cairo_create(pixels.get())};
    // The sides are scaled apart, so the picture fills the square whatever its shape: one of 512
    // by 256 is scaled by 0.25 and 0.5.
    cairo_scale(cairo.get(), kSide / icon->bounds().w, kSide / icon->bounds().h);
    icon->paint(Brush{cairo.get()});
    // This surface borrows the cairo pixels rather than copying them, so `pixels` must outlive it;
    // being declared earlier, it is destroyed later.
    const Owned<SDL_Surface, SDL_FreeSurface> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(pixels.get()), kSide, kSide, 32,
                                           cairo_image_surface_get_stride(pixels.get()), SDL_PIXELFORMAT_ARGB8888)};
    SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

struct Window::Parts {
    explicit Parts(bool full_screen) : window{open_window(full_screen)}, to_fill_screen{full_screen} {}

    /// In the units of pointer events, which on a dense screen are larger than pixels.
    Size window_size() const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        return {static_cast<double>(width), static_cast<double>(height)};
    }

    // `letterbox` maps the stage into the window, so its inverse takes a pointer back to the
    // stage. The size is asked for afresh each time, so a resize counts at once.
    Point on_stage(double x, double y) const { return letterbox(window_size()).inverse()(Point{x, y}); }

    // Follows one finger at a time and reports it like a mouse button: a press, moves, then a
    // release.
    void read_finger(const SDL_TouchFingerEvent& touch, std::vector<InputEvent>& events) {
        if (touch.type == SDL_FINGERDOWN && finger) {
            // Quick play with two hands: the new finger takes over, and neither tap is lost.
            events.push_back({Kind::release, finger_at});
            finger.reset();
        }
        if (touch.type == SDL_FINGERDOWN) finger = touch.fingerId;
        // After a takeover the old finger no longer matches, so its later moves and its lifting
        // are dropped and no second release is sent. With no finger held, nothing matches.
        if (finger != touch.fingerId) return;
        // SDL gives a finger's place as a fraction of the window: 0.5 across a width of 1280
        // becomes 640.
        finger_at = on_stage(touch.x * window_size().w, touch.y * window_size().h);
        if (touch.type == SDL_FINGERUP) {
            finger.reset();
            events.push_back({Kind::release, finger_at});
            // A lifted finger points at nothing, unlike a mouse, so the pointer leaves after the
            // release.
            events.push_back({Kind::leave});
        } else {
            events.push_back({touch.type == SDL_FINGERDOWN ? Kind::press : Kind::move, finger_at});
        }
    }

    void read_window(const SDL_WindowEvent& change, std::vector<InputEvent>& events) {
        switch (change.event) {
            // A new size needs both the reset and the repaint; an exposed window only lost its
            // picture.
            case SDL_WINDOWEVENT_SIZE_CHANGED: screen->reset(); [[fallthrough]];
            case SDL_WINDOWEVENT_EXPOSED:
                screen->repaint();
                wants_redraw = true;
                break;
            case SDL_WINDOWEVENT_LEAVE: events.push_back({Kind::leave}); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: events.push_back({Kind::activate}); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: events.push_back({Kind::deactivate}); break;
            default: break;
        }
    }

    void read(const SDL_Event& event, std::vector<InputEvent>& events) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
                events.push_back({event.type == SDL_MOUSEBUTTONDOWN ? Kind::press : Kind::release,
                                  on_stage(event.button.x, event.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                events.push_back({Kind::move, on_stage(event.motion.x, event.motion.y)});
                break;
            // The point carries the distance scrolled in its y, not a place on the stage.
            case SDL_MOUSEWHEEL: events.push_back({Kind::scroll, {0, event.wheel.preciseY}}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                // Touchpads report fingers too, but they already steer the mouse pointer. Only
                // touches on the screen itself are read.
                if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
                    read_finger(event.tfinger, events);
                break;
            case SDL_TEXTINPUT: events.push_back({Kind::typed, {}, event.text.text}); break;
            case SDL_TEXTEDITING: events.push_back({Kind::composing, {}, event.edit.text}); break;
            case SDL_KEYDOWN:
                // Backspace repeats while it is held, to go on deleting; a control key counts once
                // per press.
                if (const SDL_Keycode key = event.key.keysym.sym; key == SDLK_BACKSPACE) {
                    events.push_back({Kind::backspace});
                } else if ((key == SDLK_LCTRL || key == SDLK_RCTRL) && event.key.repeat == 0) {
                    events.push_back({Kind::control_key});
                }
                break;
            case SDL_WINDOWEVENT: read_window(event.window, events); break;
            // A device reset loses the textures themselves, while a targets reset loses only what
            // was drawn into them, so a repaint is enough there.
            case SDL_RENDER_DEVICE_RESET:
                screen->reset();
                wants_redraw = true;
                break;
            case SDL_RENDER_TARGETS_RESET:
                screen->repaint();
                wants_redraw = true;
                break;
            case SDL_QUIT: events.push_back({Kind::close}); break;
            default: break;
        }
    }

    // Members are built in this order and destroyed in reverse: the window needs video, and the
    // screen needs the window. Moving them would break opening or closing.
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    /// It opens at the screen's size, and is made full screen after its first picture: SDL waits long for that.
    bool to_fill_screen;
    std::unique_ptr<Screen> screen = Screen::open(window.get());
    Cursor hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
    Uint64 opened_at = SDL_GetTicks64();
    DrawList shown;
    std::uint64_t frames_shown = 0;
    bool wants_redraw = true;
    std::optional<Rect> text_field;
    std::optional<SDL_FingerID> finger;
    Point finger_at;
};

Window::Window(bool full_screen) : parts_{std::make_unique<Parts>(full_screen)} {
    // SDL may switch text input on along with video. This matches the empty `text_field`, until
    // `take_text_at` asks for typing.
    SDL_StopTextInput();
    set_icon(parts_->window.get(), art_image("icon"));
}

// Defined here because `Parts` is incomplete in the header, and `unique_ptr` needs the whole type
// to delete it.
Window::~Window() = default;

void Window::show(const DrawList& frame, const DrawList& upcoming) {
    if (!parts_->wants_redraw && frame == parts_->shown) return;
    // Also settles a wish for a redraw left by `read`, since the answer of `present` replaces it.
    parts_->wants_redraw = parts_->screen->present(frame, upcoming);
    parts_->shown = frame;
    // Once the picture is up, so that the player does not wait for it.
    if (++parts_->frames_shown % kFramesBetweenTidying == 0 || take_note_of_scattered_free_memory()) {
        return_free_memory();
    }
    // The exchange clears the flag, so this happens after the first presented frame only.
    if (std::exchange(parts_->to_fill_screen, false))
        SDL_SetWindowFullscreen(parts_->window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::wants_redraw() const {
    return parts_->wants_redraw;
}

// With no limit, -1 makes SDL wait until something comes. Only the first call sleeps; polling then
// drains the queue. The list can be empty even before time is up, as when an exposed window only
// sets `wants_redraw`.
std::vector<InputEvent> Window::wait_for_input(std::optional<int> most_ms) {
    std::vector<InputEvent> events;
    SDL_Event event;
    for (int got = SDL_WaitEventTimeout(&event, most_ms.value_or(-1)); got != 0; got = SDL_PollEvent(&event)) {
        parts_->read(event, events);
    }
    return events;
}

std::int64_t Window::elapsed_ms() const {
    return static_cast<std::int64_t>(SDL_GetTicks64() - parts_->opened_at);
}

void Window::show_hand_cursor(bool hand) {
    // Falls back to the default cursor when the system has no hand.
    SDL_Cursor* wanted = hand && parts_->hand ? parts_->hand.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

// Asking again for the same field does nothing, so repeated calls do not restart the input method.
// The area is set before input starts, so that candidates appear beside the right field.
void Window::take_text_at(std::optional<Rect> field) {
    if (field == parts_->text_field) return;
    parts_->text_field = field;
    if (!field) return SDL_StopTextInput();
    const Rect box = letterbox(parts_->window_size())(*field);
    SDL_Rect area{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w), static_cast<int>(box.h)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

}  // namespace tefo
