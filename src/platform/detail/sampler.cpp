#include "platform/detail/sampler.h"

#include <pixman.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#define TEFO_WIDE_REGISTERS 1
#endif

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// The steps below follow what Cairo does with a surface drawn through its bilinear filter, and what the pixel
// library under it then does with each pixel, in the same order and with the same rounding, so that the pixels come
// out the same to the last bit; a test draws many turned, scaled, mirrored, tinted and clipped rasters both ways.

namespace tefo {
namespace {

/// The bits of each weight between two source pixels.
constexpr int kWeightBits = 7;
/// Cairo's own fixed point has 8 bits of fraction; its tests of scale are to one step of it.
constexpr double kScaleEpsilon = 1.0 / 256;
constexpr pixman_fixed_t kOne = pixman_fixed_1;
constexpr pixman_fixed_t kHalf = pixman_fixed_1 / 2;
/// Far beyond any screen, and within the reach of Cairo's own whole numbers.
constexpr double kLargestPlace = 1 << 24;

/// To 16.16 fixed point, to the nearest and ties to even.
pixman_fixed_t to_fixed(double value) {
    return static_cast<pixman_fixed_t>(std::lrint(value * 65536.0));
}

double determinant(const cairo_matrix_t& m) {
    return m.xx * m.yy - m.yx * m.xy;
}

bool has_unity_scale(const cairo_matrix_t& m) {
    const double det = determinant(m);
    if (std::abs(det * det - 1.0) >= kScaleEpsilon) return false;
    return (std::abs(m.xy) < kScaleEpsilon && std::abs(m.yx) < kScaleEpsilon) ||
           (std::abs(m.xx) < kScaleEpsilon && std::abs(m.yy) < kScaleEpsilon);
}

/// A map that Cairo draws pixel for pixel, without its filter.
bool is_pixel_exact(const cairo_matrix_t& m) {
    if (!has_unity_scale(m)) return false;
    const auto on_whole_pixel = [](double value) { return std::lrint(value * 256.0) % 256 == 0; };
    return on_whole_pixel(m.x0) && on_whole_pixel(m.y0);
}

struct IntBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool empty() const { return x2 <= x1 || y2 <= y1; }
    IntBox overlap(const IntBox& other) const {
        return {std::max(x1, other.x1), std::max(y1, other.y1), std::min(x2, other.x2), std::min(y2, other.y2)};
    }
};

/// The whole pixels of a rectangle that lies on them.
IntBox whole_pixels_of(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.right()),
            static_cast<int>(rect.bottom())};
}

/// Whether these draw a raster of this kind over pixels of that kind, within this clip, as Cairo would.
bool drawn_alike(cairo_surface_t* target, cairo_surface_t* source, const Rect& clip) {
    const cairo_format_t format = cairo_image_surface_get_format(target);
    const Rect whole{std::round(clip.x), std::round(clip.y), std::round(clip.w), std::round(clip.h)};
    return whole == clip && cairo_image_surface_get_format(source) == CAIRO_FORMAT_ARGB32 &&
           (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24);
}

/// Asks for the `count` pixels at `pixels` to be brought into the cache. A copy asks so for the rows of the raster and
/// of the screen a few rows ahead of those that it puts: most of what is copied in a frame is not in the cache, and
/// the processor does not foresee the jump from the end of one row to the next.
void fetch_soon(const std::uint32_t* pixels, std::int64_t count) {
    constexpr std::int64_t kLine = 64;
    const auto* bytes = reinterpret_cast<const char*>(pixels);
    for (std::int64_t at = 0; at < count * 4; at += kLine) __builtin_prefetch(bytes + at);
}

/// How far ahead rows are asked for.
constexpr int kRowsAhead = 2;

/// How Cairo fades a raster: not at all, by `by` of 255, or to nothing.
struct Fade {
    bool to_nothing = false;
    bool faded = false;
    std::uint32_t by = 0xFF;
};

Fade fade_of(double alpha) {
    // Cairo draws nothing this faint, and this strong without fading.
    constexpr double kClear = double{0x00FF} / 0xFFFF;
    constexpr double kOpaque = double{0xFF00} / 0xFFFF;
    // It keeps the alpha in 16 bits, and the pixel library takes the top 8 of them.
    return {alpha <= kClear, alpha < kOpaque, static_cast<std::uint32_t>(std::lrint(alpha * 65535) >> 8)};
}

/// The pixels that the raster can mark, by its map from the screen. The filter blurs an edge out by half a pixel of
/// the raster along an axis that it enlarges, and by half a pixel of the screen along any other.
IntBox reach(const cairo_matrix_t& screen_to_source, int width, int height) {
    cairo_matrix_t to_screen = screen_to_source;
    cairo_matrix_invert(&to_screen);
    double x1 = 0;
    double y1 = 0;
    double x2 = width;
    double y2 = height;
    const bool wide = std::hypot(screen_to_source.xx, screen_to_source.yx) < 1.0;
    const bool tall = std::hypot(screen_to_source.xy, screen_to_source.yy) < 1.0;
    if (wide) {
        x1 -= 0.5;
        x2 += 0.5;
    }
    if (tall) {
        y1 -= 0.5;
        y2 += 0.5;
    }
    if (to_screen.xy == 0 && to_screen.yx == 0) {
        // Along each axis by itself, as Cairo maps an upright box.
        const auto map = [](double& low, double& high, double scale, double shift) {
            if (scale != 1) {
                const double a = low * scale;
                const double b = high * scale;
                low = std::min(a, b);
                high = std::max(a, b);
            }
            if (shift != 0) {
                low += shift;
                high += shift;
            }
        };
        map(x1, x2, to_screen.xx, to_screen.x0);
        map(y1, y2, to_screen.yy, to_screen.y0);
    } else {
        std::array xs{x1, x2, x1, x2};
        std::array ys{y1, y1, y2, y2};
        for (std::size_t i = 0; i < xs.size(); ++i) cairo_matrix_transform_point(&to_screen, &xs.at(i), &ys.at(i));
        x1 = std::ranges::min(xs);
        x2 = std::ranges::max(xs);
        y1 = std::ranges::min(ys);
        y2 = std::ranges::max(ys);
    }
    if (!wide) {
        x1 -= 0.5;
        x2 += 0.5;
    }
    if (!tall) {
        y1 -= 0.5;
        y2 += 0.5;
    }
    // To the nearest, halves up.
    const auto nearest = [](double value) {
        constexpr double kFarthest = 1 << 29;
        return static_cast<int>(std::clamp(std::floor(value + 0.5), -kFarthest, kFarthest));
    };
    return {nearest(x1), nearest(y1), nearest(x2), nearest(y2)};
}

/// Moves the map's translation into a whole offset of pixels, which keeps its fixed point small, and returns that.
void take_offset(cairo_matrix_t& m, int& x_offset, int& y_offset) {
    x_offset = 0;
    y_offset = 0;
    if (m.x0 == 0 && m.y0 == 0) return;
    // Of the points where |x| and |y| equal the map's own, the one nearest the origin.
    double tx = m.x0;
    double ty = m.y0;
    double norm = std::max(std::abs(tx), std::abs(ty));
    for (int i = -1; i < 2; i += 2) {
        for (int j = -1; j < 2; j += 2) {
            double den = (m.xx + i) * (m.yy + j) - m.xy * m.yx;
            if (std::abs(den) < DBL_EPSILON) continue;
            double x = m.y0 * m.xy - m.x0 * (m.yy + j);
            double y = m.x0 * m.yx - m.y0 * (m.xx + i);
            den = 1 / den;
            x *= den;
            y *= den;
            const double new_norm = std::max(std::abs(x), std::abs(y));
            if (norm > new_norm) {
                norm = new_norm;
                tx = x;
                ty = y;
            }
        }
    }
    tx = std::floor(tx);
    ty = std::floor(ty);
    x_offset = static_cast<int>(-tx);
    y_offset = static_cast<int>(-ty);
    cairo_matrix_translate(&m, tx, ty);
}

/// The map in fixed point, made to agree with the exact one at the middle of what is drawn.
bool to_pixman(const cairo_matrix_t& m, double xc, double yc, pixman_transform_t& out) {
    out = {{{to_fixed(m.xx), to_fixed(m.xy), to_fixed(m.x0)},
            {to_fixed(m.yx), to_fixed(m.yy), to_fixed(m.y0)},
            {0, 0, kOne}}};
    if (has_unity_scale(m)) return true;
    constexpr double kLargest = 32767;
    for (const double value : {m.xx, m.xy, m.yx, m.yy, m.x0, m.y0}) {
        if (!(std::abs(value) <= kLargest)) return false;
    }
    cairo_matrix_t inverse = m;
    if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return true;
    for (int tries = 5; tries > 0; --tries) {
        pixman_vector_t vector{{to_fixed(xc), to_fixed(yc), kOne}};
        if (!pixman_transform_point_3d(&out, &vector)) return true;
        double x = pixman_fixed_to_double(vector.vector[0]);
        double y = pixman_fixed_to_double(vector.vector[1]);
        cairo_matrix_transform_point(&inverse, &x, &y);
        x -= xc;
        y -= yc;
        cairo_matrix_transform_distance(&m, &x, &y);
        const pixman_fixed_t dx = to_fixed(x);
        const pixman_fixed_t dy = to_fixed(y);
        out.matrix[0][2] -= dx;
        out.matrix[1][2] -= dy;
        if (dx == 0 && dy == 0) break;
    }
    return true;
}

/// x * a / 255, rounded as the pixel library rounds it, for each of the four bytes.
std::uint32_t times(std::uint32_t x, std::uint32_t a) {
    std::uint32_t rb = (x & 0xFF00FFU) * a + 0x800080U;
    rb = ((rb + ((rb >> 8U) & 0xFF00FFU)) >> 8U) & 0xFF00FFU;
    std::uint32_t ag = ((x >> 8U) & 0xFF00FFU) * a + 0x800080U;
    ag = (ag + ((ag >> 8U) & 0xFF00FFU)) & 0xFF00FF00U;
    return rb | ag;
}

/// Adds byte by byte, each at most 255.
std::uint32_t saturated_sum(std::uint32_t a, std::uint32_t b) {
    std::uint32_t sum = 0;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        const std::uint32_t byte = std::min(((a >> shift) & 0xFFU) + ((b >> shift) & 0xFFU), 0xFFU);
        sum |= byte << shift;
    }
    return sum;
}

std::uint32_t over(std::uint32_t source, std::uint32_t below) {
    const std::uint32_t alpha = source >> 24U;
    if (alpha == 0xFF) return source;
    return saturated_sum(source, times(below, 0xFF - alpha));
}

std::uint32_t interpolated(std::uint32_t tl, std::uint32_t tr, std::uint32_t bl, std::uint32_t br, int distx,
                           int disty) {
    const std::uint64_t wx = static_cast<std::uint64_t>(distx) << (8 - kWeightBits);
    const std::uint64_t wy = static_cast<std::uint64_t>(disty) << (8 - kWeightBits);
    const std::uint64_t wxy = wx * wy;
    const std::uint64_t wxiy = wx * (256 - wy);
    const std::uint64_t wixy = (256 - wx) * wy;
    const std::uint64_t wixiy = (256 - wx) * (256 - wy);
    // Alpha and blue, then red and green, each in a lane of its own.
    std::uint64_t f = (tl & 0xFF0000FFULL) * wixiy + (tr & 0xFF0000FFULL) * wxiy + (bl & 0xFF0000FFULL) * wixy +
                      (br & 0xFF0000FFULL) * wxy;
    std::uint64_t r = f & 0x0000FF0000FF0000ULL;
    const auto spread = [](std::uint64_t p) { return ((p << 16U) & 0x000000FF00000000ULL) | (p & 0x0000FF00ULL); };
    f = spread(tl) * wixiy + spread(tr) * wxiy + spread(bl) * wixy + spread(br) * wxy;
    r |= ((f >> 16U) & 0x000000FF00000000ULL) | (f & 0xFF000000ULL);
    return static_cast<std::uint32_t>(r >> 16U);
}

/// Where a point falls between two pixels, in steps of 1/128.
int weight(pixman_fixed_t at) {
    return (at >> (16 - kWeightBits)) & ((1 << kWeightBits) - 1);
}

/// A step along a row of the screen through the raster, in fixed point, with its inverse, which every row uses.
struct Step {
    std::int64_t by = 0;
    double inverse = 0;

    explicit Step(std::int64_t step) : by{step}, inverse{step == 0 ? 0 : 1 / static_cast<double>(step)} {}
};

/// The first step i at which start + i * step has gone past `edge`: up to it or beyond for a step up, below it for a
/// step down. Estimated in floating point, by the step's inverse, which is quicker than dividing, and then made exact;
/// the estimate is off by a step at most.
[[gnu::always_inline]] inline std::int64_t first_past(std::int64_t start, const Step& step, std::int64_t edge) {
    const auto past = [&](std::int64_t i) {
        return step.by > 0 ? start + i * step.by >= edge : start + i * step.by < edge;
    };
    auto i = static_cast<std::int64_t>(static_cast<double>(edge - start) * step.inverse);
    while (past(i - 1)) --i;
    while (!past(i)) ++i;
    return i;
}

/// Narrows [from, to) to the steps i at which low <= start + i * step < high.
[[gnu::always_inline]] inline void keep_within(std::int64_t start, const Step& step, std::int64_t low,
                                               std::int64_t high, std::int64_t& from, std::int64_t& to) {
    if (step.by == 0) {
        if (start < low || start >= high) to = from;
        return;
    }
    from = std::max(from, first_past(start, step, step.by > 0 ? low : high));
    to = std::min(to, first_past(start, step, step.by > 0 ? high : low));
}

#if defined(__SSE2__)
/// x * a / 255 in each 16-bit lane, rounded as `times` rounds it.
__m128i times(__m128i x, __m128i a) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

/// One pixel of the raster, from the two pixels at `top` and the two below them, all inside it.
std::uint32_t sample_inside(const std::uint32_t* top, std::ptrdiff_t stride, int distx, int disty, __m128i tint,
                            bool tinted, __m128i fade, bool faded, bool opaque, std::uint32_t below) {
    const __m128i zero = _mm_setzero_si128();
    __m128i upper = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    __m128i lower = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + stride)), zero);
    if (tinted) {
        // c * t / 255, rounded down.
        upper = _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(upper, tint), _mm_set1_epi16(-0x7F7F)), 7);
        lower = _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(lower, tint), _mm_set1_epi16(-0x7F7F)), 7);
    }
    // Down, then across, with weights of 7 bits: the same sum as the weights of 8 bits over both at once.
    const __m128i column = _mm_add_epi16(_mm_mullo_epi16(upper, _mm_set1_epi16(static_cast<short>(128 - disty))),
                                         _mm_mullo_epi16(lower, _mm_set1_epi16(static_cast<short>(disty))));
    const __m128i pairs = _mm_unpacklo_epi16(column, _mm_srli_si128(column, 8));
    const __m128i weights = _mm_set1_epi32(static_cast<int>((static_cast<unsigned>(distx) << 16U) | (128U - distx)));
    __m128i pixel = _mm_packs_epi32(_mm_srli_epi32(_mm_madd_epi16(pairs, weights), 14), zero);
    if (faded) pixel = times(pixel, fade);
    // Over a pixel of any colour, an opaque one is itself.
    if (opaque && !faded) return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(pixel, zero)));
    const __m128i alpha = _mm_shufflelo_epi16(pixel, 0xFF);
    const __m128i rest = times(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(below)), zero),
                               _mm_sub_epi16(_mm_set1_epi16(0xFF), alpha));
    return static_cast<std::uint32_t>(
        _mm_cvtsi128_si32(_mm_adds_epu8(_mm_packus_epi16(pixel, zero), _mm_packus_epi16(rest, zero))));
}
#endif

#if defined(TEFO_WIDE_REGISTERS)
bool wide_registers = __builtin_cpu_supports("avx2") != 0;

// The parts of the loops below, each worked into the loop that uses it, where its registers stay.
#define TEFO_WIDE_PART __attribute__((target("avx2"), always_inline)) inline

TEFO_WIDE_PART __m256i times(__m256i x, __m256i a) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, a), _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

/// The same, each result moved up into the high byte of its lane.
TEFO_WIDE_PART __m256i times_up(__m256i x, __m256i a) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, a), _mm256_set1_epi16(0x80));
    return _mm256_and_si256(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), _mm256_set1_epi16(-0x100));
}

/// c * t / 255 in each 16-bit lane, rounded down, as `tinted_pixel` tints a byte.
TEFO_WIDE_PART __m256i tinted(__m256i x, __m256i tint) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_mullo_epi16(x, tint), _mm256_set1_epi16(-0x7F7F)), 7);
}

/// Eight pixels are worked on in two halves, each byte in a 16-bit lane and each pixel in its own 32-bit lane:
/// blue and red in the low half, green and alpha in the high one.
TEFO_WIDE_PART __m256i low_half(__m256i pixels) {
    return _mm256_and_si256(pixels, _mm256_set1_epi32(0x00FF00FF));
}

TEFO_WIDE_PART __m256i high_half(__m256i pixels) {
    return _mm256_srli_epi16(pixels, 8);
}

/// The pixels again from their two halves, each byte of which is at most 255.
TEFO_WIDE_PART __m256i joined(__m256i low, __m256i high) {
    return _mm256_or_si256(low, _mm256_slli_epi16(high, 8));
}

/// The byte at `byte` of each pixel, in both of its 16-bit lanes.
TEFO_WIDE_PART __m256i in_both_lanes(__m256i pixels, char byte) {
    constexpr char kNone = static_cast<char>(0x80);
    const __m128i picks =
        _mm_setr_epi8(byte, kNone, byte, kNone, static_cast<char>(byte + 4), kNone, static_cast<char>(byte + 4), kNone,
                      static_cast<char>(byte + 8), kNone, static_cast<char>(byte + 8), kNone,
                      static_cast<char>(byte + 12), kNone, static_cast<char>(byte + 12), kNone);
    return _mm256_shuffle_epi8(pixels, _mm256_broadcastsi128_si256(picks));
}

/// How a raster is tinted and faded, for eight pixels at once: the tint's blue and red, its green and 255 for the
/// alpha, which the tint keeps, and the fade.
struct WideShade {
    __m256i low;
    __m256i high;
    __m256i fade;
};

__attribute__((target("avx2"))) WideShade wide_shade(std::uint32_t tint_rgb, std::uint32_t fade) {
    const auto pair = [](std::uint32_t first, std::uint32_t second) { return static_cast<int>(first | second << 16U); };
    return {_mm256_set1_epi32(pair(tint_rgb & 0xFFU, (tint_rgb >> 16U) & 0xFFU)),
            _mm256_set1_epi32(pair((tint_rgb >> 8U) & 0xFFU, 0xFFU)), _mm256_set1_epi16(static_cast<short>(fade))};
}

/// Eight pixels of a raster tinted and faded as `copy_over` shades one.
template <bool kTinted, bool kFaded>
TEFO_WIDE_PART __m256i shaded(__m256i pixels, const WideShade& shade) {
    if constexpr (!kTinted && !kFaded) {
        return pixels;
    } else {
        __m256i low = low_half(pixels);
        __m256i high = high_half(pixels);
        if constexpr (kTinted) {
            low = tinted(low, shade.low);
            high = tinted(high, shade.high);
        }
        if constexpr (kFaded) return _mm256_or_si256(times(low, shade.fade), times_up(high, shade.fade));
        return joined(low, high);
    }
}

/// Eight premultiplied pixels over eight others, as `over` puts one.
TEFO_WIDE_PART __m256i over(__m256i pixels, __m256i below) {
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(0xFF), in_both_lanes(pixels, 3));
    const __m256i shows = _mm256_or_si256(times(low_half(below), rest), times_up(high_half(below), rest));
    return _mm256_adds_epu8(pixels, shows);
}

/// Whether all eight pixels are clear, and whether all are opaque.
TEFO_WIDE_PART bool all_clear(__m256i pixels) {
    return _mm256_testz_si256(pixels, pixels) != 0;
}

TEFO_WIDE_PART bool all_opaque(__m256i pixels) {
    return _mm256_testc_si256(pixels, _mm256_set1_epi32(static_cast<int>(0xFF000000U))) != 0;
}

/// The lanes before the `count`th.
TEFO_WIDE_PART __m256i first_lanes(std::int64_t count) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(std::min<std::int64_t>(count, 8))),
                              _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

/// A raster as it is sampled, eight points at a time.
struct WideSource {
    const std::uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
};

/// The four pixels around each of eight points: top left and right, bottom left and right.
struct Corners {
    __m256i tl, tr, bl, br;

    TEFO_WIDE_PART bool clear() const {
        return all_clear(_mm256_or_si256(_mm256_or_si256(tl, tr), _mm256_or_si256(bl, br)));
    }
    TEFO_WIDE_PART bool opaque() const {
        return all_opaque(_mm256_and_si256(_mm256_and_si256(tl, tr), _mm256_and_si256(bl, br)));
    }
};

/// The pixels at `first` and `second` of `offsets` from `row`, each with the one to its right.
TEFO_WIDE_PART __m128i pairs_at(const std::uint32_t* row, const std::array<std::int32_t, 8>& offsets, std::size_t first,
                                std::size_t second) {
    const __m128i one = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + offsets.at(first)));
    return _mm_castps_si128(
        _mm_loadh_pi(_mm_castsi128_ps(one), reinterpret_cast<const __m64*>(row + offsets.at(second))));
}

/// The pixels at each of the eight `offsets` from `row`, and those to their right, in order. The pairs of points 0, 1,
/// 4 and 5 and of 2, 3, 6 and 7 are loaded together, so that parting them puts the points in order.
TEFO_WIDE_PART void parted(const std::uint32_t* row, const std::array<std::int32_t, 8>& offsets, __m256i& left,
                           __m256i& right) {
    const __m256 even =
        _mm256_castsi256_ps(_mm256_set_m128i(pairs_at(row, offsets, 4, 5), pairs_at(row, offsets, 0, 1)));
    const __m256 odd =
        _mm256_castsi256_ps(_mm256_set_m128i(pairs_at(row, offsets, 6, 7), pairs_at(row, offsets, 2, 3)));
    left = _mm256_castps_si256(_mm256_shuffle_ps(even, odd, 0x88));
    right = _mm256_castps_si256(_mm256_shuffle_ps(even, odd, 0xDD));
}

/// The four pixels around each point, all inside the raster, at `at` pixels from its first. Each is loaded with the
/// one to its right, which costs less than gathering each pixel by itself.
TEFO_WIDE_PART Corners corners_inside(const WideSource& source, __m256i at) {
    alignas(32) std::array<std::int32_t, 8> offsets{};
    _mm256_store_si256(reinterpret_cast<__m256i*>(offsets.data()), at);
    Corners corners{};
    parted(source.pixels, offsets, corners.tl, corners.tr);
    parted(source.pixels + source.stride, offsets, corners.bl, corners.br);
    return corners;
}

/// The pixels at `picks` from `from`, and those to their right, where each pick is under 8, or under 16 if `wide`:
/// loaded together and picked out, which costs less than loading each pair by itself.
TEFO_WIDE_PART void picked(const std::uint32_t* from, __m256i picks, bool wide, __m256i& left, __m256i& right) {
    const __m256i next = _mm256_add_epi32(picks, _mm256_set1_epi32(1));
    const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    if (!wide) {
        left = _mm256_permutevar8x32_epi32(first, picks);
        right = _mm256_permutevar8x32_epi32(first, next);
        return;
    }
    const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 8));
    const __m256i seven = _mm256_set1_epi32(7);
    left = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(first, picks), _mm256_permutevar8x32_epi32(second, picks),
                              _mm256_cmpgt_epi32(picks, seven));
    right = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(first, next), _mm256_permutevar8x32_epi32(second, next),
                               _mm256_cmpgt_epi32(next, seven));
}

/// The four pixels around each of the points in the lanes `lanes`, where some may lie outside the raster and count as
/// clear, each gathered by itself. Each point lies at most a pixel to the left of the raster or above it, and within
/// it to the right and below.
TEFO_WIDE_PART Corners corners_at_edge(const WideSource& source, __m256i xs, __m256i ys, __m256i lanes) {
    const __m256i column = _mm256_srai_epi32(xs, 16);
    const __m256i row = _mm256_srai_epi32(ys, 16);
    const __m256i none = _mm256_set1_epi32(-1);
    const __m256i left = _mm256_and_si256(lanes, _mm256_cmpgt_epi32(column, none));
    const __m256i right = _mm256_and_si256(lanes, _mm256_cmpgt_epi32(_mm256_set1_epi32(source.width - 1), column));
    const __m256i top = _mm256_cmpgt_epi32(row, none);
    const __m256i bottom = _mm256_cmpgt_epi32(_mm256_set1_epi32(source.height - 1), row);
    const __m256i at =
        _mm256_add_epi32(_mm256_mullo_epi32(row, _mm256_set1_epi32(static_cast<int>(source.stride))), column);
    const auto* pixels = reinterpret_cast<const int*>(source.pixels);
    const __m256i zero = _mm256_setzero_si256();
    return {_mm256_mask_i32gather_epi32(zero, pixels, at, _mm256_and_si256(left, top), 4),
            _mm256_mask_i32gather_epi32(zero, pixels + 1, at, _mm256_and_si256(right, top), 4),
            _mm256_mask_i32gather_epi32(zero, pixels + source.stride, at, _mm256_and_si256(left, bottom), 4),
            _mm256_mask_i32gather_epi32(zero, pixels + source.stride + 1, at, _mm256_and_si256(right, bottom), 4)};
}

/// The weights of 7 bits between the pixels around eight points: down, in both 16-bit lanes of each point, and up,
/// which makes 128 with it; across, for the first two points of each half of the register and for the second two,
/// each as the pair of the left and right weights that `madd` takes.
struct Weights {
    __m256i down, up, across_first, across_second;
};

TEFO_WIDE_PART Weights weights_at(__m256i xs, __m256i ys) {
    const __m256i down = in_both_lanes(_mm256_srli_epi16(ys, 16 - kWeightBits), 0);
    const __m256i right = _mm256_and_si256(_mm256_srli_epi32(xs, 16 - kWeightBits), _mm256_set1_epi32(0x7F));
    const __m256i across =
        _mm256_or_si256(_mm256_slli_epi32(right, 16), _mm256_sub_epi32(_mm256_set1_epi32(128), right));
    return {down, _mm256_sub_epi16(_mm256_set1_epi16(128), down), _mm256_unpacklo_epi32(across, across),
            _mm256_unpackhi_epi32(across, across)};
}

/// One half of eight sampled pixels, from that half of their corners: down each side, then across, each byte's left
/// and right sums side by side for `madd`. A sum down is at most 255 * 128, within the signed lanes that `madd`
/// takes, and the sum across is then 14 bits too large.
TEFO_WIDE_PART __m256i weighed(__m256i tl, __m256i tr, __m256i bl, __m256i br, const Weights& weights) {
    const __m256i left = _mm256_add_epi16(_mm256_mullo_epi16(tl, weights.up), _mm256_mullo_epi16(bl, weights.down));
    const __m256i right = _mm256_add_epi16(_mm256_mullo_epi16(tr, weights.up), _mm256_mullo_epi16(br, weights.down));
    const __m256i first = _mm256_madd_epi16(_mm256_unpacklo_epi16(left, right), weights.across_first);
    const __m256i second = _mm256_madd_epi16(_mm256_unpackhi_epi16(left, right), weights.across_second);
    return _mm256_packs_epi32(_mm256_srli_epi32(first, 14), _mm256_srli_epi32(second, 14));
}

/// The low or the high half of eight corners, tinted as the raster is.
template <bool kTinted, bool kHigh>
TEFO_WIDE_PART __m256i half_of(__m256i pixels, const WideShade& shade) {
    const __m256i half = kHigh ? high_half(pixels) : low_half(pixels);
    if constexpr (kTinted) return tinted(half, kHigh ? shade.high : shade.low);
    return half;
}

/// That half of eight sampled pixels, from their corners.
template <bool kTinted, bool kHigh>
TEFO_WIDE_PART __m256i sampled_half(const Corners& corners, const Weights& weights, const WideShade& shade) {
    return weighed(half_of<kTinted, kHigh>(corners.tl, shade), half_of<kTinted, kHigh>(corners.tr, shade),
                   half_of<kTinted, kHigh>(corners.bl, shade), half_of<kTinted, kHigh>(corners.br, shade), weights);
}

/// Eight pixels of the raster, each from its four corners at the points `xs`, `ys`, as `sample_inside` samples one.
template <bool kTinted, bool kFaded>
TEFO_WIDE_PART __m256i sampled(const Corners& corners, __m256i xs, __m256i ys, const WideShade& shade) {
    const Weights weights = weights_at(xs, ys);
    const __m256i low = sampled_half<kTinted, false>(corners, weights, shade);
    const __m256i high = sampled_half<kTinted, true>(corners, weights, shade);
    if constexpr (kFaded) return _mm256_or_si256(times(low, shade.fade), times_up(high, shade.fade));
    return joined(low, high);
}

/// Where a row of the screen meets the raster, in steps along it: from `first` to `last`, and all four corners of
/// each point inside the raster from `inner_first` to `inner_last`. `x` and `y` are the point at the first step.
struct WideRow {
    pixman_fixed_t x = 0;
    pixman_fixed_t y = 0;
    pixman_fixed_t ux = 0;
    pixman_fixed_t uy = 0;
    std::int64_t first = 0;
    std::int64_t inner_first = 0;
    std::int64_t inner_last = 0;
    std::int64_t last = 0;
};

/// Up to eight points along a row of the screen, as they fall in the raster: the row of the raster that the first
/// lies in, and whether all do; the first column that the points reach, and how far the pixels right of them reach
/// past it.
struct Reach {
    int row = 0;
    bool one_row = false;
    int left = 0;
    int width = 0;
};

/// Where the `count` points from `x`, `y` on, a step of `ux`, `uy` apart, fall. All lie within the raster but for
/// the pixels to their right and below, or at most a pixel left of it and above it.
inline Reach reach_of(pixman_fixed_t x, pixman_fixed_t y, pixman_fixed_t ux, pixman_fixed_t uy, int count) {
    const int x_last = (x + (count - 1) * ux) >> 16;
    const int y_last = (y + (count - 1) * uy) >> 16;
    const int left = std::max(0, std::min(x >> 16, x_last));
    return {y >> 16, y >> 16 == y_last, left, std::max(x >> 16, x_last) + 2 - left};
}

/// Up to eight pixels of the raster, at the points `xs`, `ys`, over the first `count` at `out`. `Inside`: all four
/// corners of each point lie inside the raster; otherwise those outside count as clear, and the pixels past `count`
/// are left alone.
template <bool kTinted, bool kFaded, bool kInside>
TEFO_WIDE_PART void sample_eight(const WideSource& source, const Reach& reach, __m256i xs, __m256i ys, int count,
                                 std::uint32_t* out, const WideShade& shade) {
    const __m256i columns = _mm256_srai_epi32(xs, 16);
    const __m256i lanes = first_lanes(count);
    // The pixels that the points reach, eight or sixteen of each row, must lie within the raster's memory.
    const int row_below = reach.row + 1 < source.height ? reach.row + 1 : reach.row;
    const bool wide = reach.width > 8;
    const bool together = reach.one_row && reach.width <= 16 &&
                          row_below * source.stride + reach.left + (wide ? 16 : 8) <= source.height * source.stride;
    Corners corners{};
    if (together) {
        const __m256i picks = _mm256_sub_epi32(columns, _mm256_set1_epi32(reach.left));
        const std::uint32_t* top = source.pixels + reach.left;
        if (kInside || reach.row >= 0) picked(top + reach.row * source.stride, picks, wide, corners.tl, corners.tr);
        if (kInside || reach.row + 1 < source.height) {
            picked(top + (reach.row + 1) * source.stride, picks, wide, corners.bl, corners.br);
        }
        if constexpr (!kInside) {
            const __m256i left = _mm256_and_si256(lanes, _mm256_cmpgt_epi32(columns, _mm256_set1_epi32(-1)));
            const __m256i right =
                _mm256_and_si256(lanes, _mm256_cmpgt_epi32(_mm256_set1_epi32(source.width - 1), columns));
            corners = {_mm256_and_si256(corners.tl, left), _mm256_and_si256(corners.tr, right),
                       _mm256_and_si256(corners.bl, left), _mm256_and_si256(corners.br, right)};
        }
    } else if constexpr (kInside) {
        corners = corners_inside(
            source, _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(ys, 16),
                                                        _mm256_set1_epi32(static_cast<int>(source.stride))),
                                     columns));
    } else {
        corners = corners_at_edge(source, xs, ys, lanes);
    }
    if (corners.clear()) return;
    const __m256i pixels = sampled<kTinted, kFaded>(corners, xs, ys, shade);
    if (count == 8) {
        auto* at = reinterpret_cast<__m256i*>(out);
        // Opaque pixels come out opaque, whatever lies below.
        _mm256_storeu_si256(at, !kFaded && corners.opaque() ? pixels : over(pixels, _mm256_loadu_si256(at)));
        return;
    }
    auto* at = reinterpret_cast<int*>(out);
    _mm256_maskstore_epi32(at, lanes, over(pixels, _mm256_maskload_epi32(at, lanes)));
}

/// A row of the screen, eight pixels at a time, `out` at its step 0.
template <bool kTinted, bool kFaded>
__attribute__((target("avx2"))) void sample_eight_at_a_time(const WideSource& source, const WideRow& row,
                                                            std::uint32_t* out, const WideShade& shade) {
    const __m256i ux = _mm256_set1_epi32(row.ux);
    const __m256i uy = _mm256_set1_epi32(row.uy);
    const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i xs = _mm256_add_epi32(_mm256_set1_epi32(row.x), _mm256_mullo_epi32(steps, ux));
    __m256i ys = _mm256_add_epi32(_mm256_set1_epi32(row.y), _mm256_mullo_epi32(steps, uy));
    const __m256i eight_ux = _mm256_slli_epi32(ux, 3);
    const __m256i eight_uy = _mm256_slli_epi32(uy, 3);
    for (std::int64_t i = row.first; i < row.last; i += 8) {
        const auto x = static_cast<pixman_fixed_t>(row.x + (i - row.first) * std::int64_t{row.ux});
        const auto y = static_cast<pixman_fixed_t>(row.y + (i - row.first) * std::int64_t{row.uy});
        const int count = static_cast<int>(std::min<std::int64_t>(8, row.last - i));
        const Reach reach = reach_of(x, y, row.ux, row.uy, count);
        if (i >= row.inner_first && i + 8 <= row.inner_last) {
            sample_eight<kTinted, kFaded, true>(source, reach, xs, ys, 8, out + i, shade);
        } else {
            sample_eight<kTinted, kFaded, false>(source, reach, xs, ys, count, out + i, shade);
        }
        xs = _mm256_add_epi32(xs, eight_ux);
        ys = _mm256_add_epi32(ys, eight_uy);
    }
}

using SampleRow = void (*)(const WideSource&, const WideRow&, std::uint32_t*, const WideShade&);

/// The row sampler for a tint or none, and a fade or none.
SampleRow row_sampler(bool tinted_too, bool faded) {
    if (tinted_too) return faded ? sample_eight_at_a_time<true, true> : sample_eight_at_a_time<true, false>;
    return faded ? sample_eight_at_a_time<false, true> : sample_eight_at_a_time<false, false>;
}

/// `count` pixels of `from`, tinted and faded, over those of `to`, eight at a time, as `over` puts one.
template <bool kTinted, bool kFaded>
__attribute__((target("avx2"))) void copy_eight_at_a_time(const std::uint32_t* from, std::uint32_t* to,
                                                          std::int64_t count, const WideShade& shade) {
    std::int64_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        if (all_clear(pixels)) continue;
        auto* at = reinterpret_cast<__m256i*>(to + i);
        // The tint keeps the alpha, and opaque pixels cover what lies below.
        if (!kFaded && all_opaque(pixels)) {
            _mm256_storeu_si256(at, shaded<kTinted, kFaded>(pixels, shade));
            continue;
        }
        _mm256_storeu_si256(at, over(shaded<kTinted, kFaded>(pixels, shade), _mm256_loadu_si256(at)));
    }
    if (i == count) return;
    // The last few, through a mask that leaves the pixels past them alone.
    const __m256i lanes = first_lanes(count - i);
    const __m256i pixels = _mm256_maskload_epi32(reinterpret_cast<const int*>(from + i), lanes);
    if (all_clear(pixels)) return;
    auto* at = reinterpret_cast<int*>(to + i);
    _mm256_maskstore_epi32(at, lanes, over(shaded<kTinted, kFaded>(pixels, shade), _mm256_maskload_epi32(at, lanes)));
}

using CopyRow = void (*)(const std::uint32_t*, std::uint32_t*, std::int64_t, const WideShade&);

CopyRow row_copier(bool tinted_too, bool faded) {
    if (tinted_too) return faded ? copy_eight_at_a_time<true, true> : copy_eight_at_a_time<true, false>;
    return faded ? copy_eight_at_a_time<false, true> : copy_eight_at_a_time<false, false>;
}
#undef TEFO_WIDE_PART
#endif

}  // namespace

std::uint32_t tinted_pixel(std::uint32_t pixel, std::uint32_t tint) {
    std::uint32_t result = pixel & 0xFF000000U;
    for (const unsigned shift : {0U, 8U, 16U}) {
        result |= (((pixel >> shift) & 0xFFU) * ((tint >> shift) & 0xFFU) / 255U) << shift;
    }
    return result;
}

void sample_with_wide_registers(bool use) {
#if defined(TEFO_WIDE_REGISTERS)
    wide_registers = use && __builtin_cpu_supports("avx2") != 0;
#else
    static_cast<void>(use);
#endif
}

bool sample_over(cairo_surface_t* target, cairo_surface_t* source, Point corner, const Transform& to_screen, Color tint,
                 const Rect& clip) {
    if (!drawn_alike(target, source, clip)) return false;
    const Fade fading = fade_of(tint.alpha);
    if (fading.to_nothing) return true;
    const bool faded = fading.faded;
    const std::uint32_t fade = fading.by;

    cairo_matrix_t matrix{to_screen.a, to_screen.b, to_screen.c, to_screen.d, to_screen.tx, to_screen.ty};
    if (cairo_matrix_invert(&matrix) != CAIRO_STATUS_SUCCESS) return true;
    cairo_matrix_t from_corner;
    cairo_matrix_init_translate(&from_corner, -corner.x, -corner.y);
    cairo_matrix_multiply(&matrix, &matrix, &from_corner);
    if (is_pixel_exact(matrix)) return false;

    const int width = cairo_image_surface_get_width(source);
    const int height = cairo_image_surface_get_height(source);
    const IntBox screen{0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)};
    const IntBox bounded = screen.overlap(whole_pixels_of(clip)).overlap(reach(matrix, width, height));
    if (bounded.empty() || width == 0 || height == 0) return true;

    int x_offset = 0;
    int y_offset = 0;
    take_offset(matrix, x_offset, y_offset);
    pixman_transform_t transform;
    const double xc = bounded.x1 + (bounded.x2 - bounded.x1) / 2.0;
    const double yc = bounded.y1 + (bounded.y2 - bounded.y1) / 2.0;
    if (!to_pixman(matrix, xc, yc, transform)) return false;

    cairo_surface_flush(source);
    cairo_surface_flush(target);
    const unsigned char* from = cairo_image_surface_get_data(source);
    const std::ptrdiff_t from_stride = cairo_image_surface_get_stride(source);
    unsigned char* to = cairo_image_surface_get_data(target);
    const std::ptrdiff_t to_stride = cairo_image_surface_get_stride(target);
    const std::uint32_t tint_rgb = tint.rgb & 0xFFFFFFU;
    const auto pixel_at = [&](int x, int y) {
        if (x < 0 || x >= width || y < 0 || y >= height) return std::uint32_t{0};
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, from + y * from_stride + std::ptrdiff_t{x} * 4, sizeof pixel);
        return tint_rgb == 0xFFFFFF ? pixel : tinted_pixel(pixel, tint_rgb);
    };
    // Without SSE2, every pixel is sampled through `pixel_at`.
    [[maybe_unused]] const auto* pixels = reinterpret_cast<const std::uint32_t*>(from);
    [[maybe_unused]] const std::ptrdiff_t stride = from_stride / 4;
#if defined(__SSE2__)
    const __m128i tint_lanes =
        _mm_setr_epi16(static_cast<short>(tint_rgb & 0xFFU), static_cast<short>((tint_rgb >> 8U) & 0xFFU),
                       static_cast<short>(tint_rgb >> 16U), 0xFF, static_cast<short>(tint_rgb & 0xFFU),
                       static_cast<short>((tint_rgb >> 8U) & 0xFFU), static_cast<short>(tint_rgb >> 16U), 0xFF);
    const __m128i fade_lanes = _mm_set1_epi16(static_cast<short>(fade));
#endif
    const pixman_fixed_t ux = transform.matrix[0][0];
    const pixman_fixed_t uy = transform.matrix[1][0];
    const Step step_x{ux};
    const Step step_y{uy};
#if defined(TEFO_WIDE_REGISTERS)
    const WideSource wide_source{pixels, stride, width, height};
    const WideShade wide_shade_of = wide_registers ? wide_shade(tint_rgb, fade) : WideShade{};
    const SampleRow sample_row = row_sampler(tint_rgb != 0xFFFFFF, faded);
#endif
    // A row down moves the point by the map's second column, to the last bit, as it moves by the first along a row.
    pixman_vector_t start{
        {pixman_int_to_fixed(bounded.x1 + x_offset) + kHalf, pixman_int_to_fixed(bounded.y1 + y_offset) + kHalf, kOne}};
    if (!pixman_transform_point_3d(&transform, &start)) return false;
    for (int row = bounded.y1; row < bounded.y2;
         ++row, start.vector[0] += transform.matrix[0][1], start.vector[1] += transform.matrix[1][1]) {
        // Only where some of the four source pixels lie inside the raster.
        std::int64_t first = 0;
        std::int64_t last = bounded.x2 - bounded.x1;
        keep_within(std::int64_t{start.vector[0]} - kHalf, step_x, -kOne, std::int64_t{width} * kOne, first, last);
        keep_within(std::int64_t{start.vector[1]} - kHalf, step_y, -kOne, std::int64_t{height} * kOne, first, last);
        unsigned char* line = to + row * to_stride;
        // Within that, where all four lie inside, and need no test.
        std::int64_t inner_first = first;
        std::int64_t inner_last = last;
#if defined(__SSE2__)
        keep_within(std::int64_t{start.vector[0]} - kHalf, step_x, 0, std::int64_t{width - 1} * kOne, inner_first,
                    inner_last);
        keep_within(std::int64_t{start.vector[1]} - kHalf, step_y, 0, std::int64_t{height - 1} * kOne, inner_first,
                    inner_last);
        if (inner_last <= inner_first) inner_first = inner_last = last;
#else
        inner_first = inner_last = last;
#endif
#if defined(TEFO_WIDE_REGISTERS)
        // The whole row at once, near the edges too.
        if (wide_registers) {
            if (first >= last) continue;
            const WideRow wide_row{static_cast<pixman_fixed_t>(start.vector[0] + first * ux - kHalf),
                                   static_cast<pixman_fixed_t>(start.vector[1] + first * uy - kHalf),
                                   ux,
                                   uy,
                                   first,
                                   inner_first,
                                   inner_last,
                                   last};
            sample_row(wide_source, wide_row, reinterpret_cast<std::uint32_t*>(line) + bounded.x1, wide_shade_of);
            continue;
        }
#endif
        const auto sample_at_edge = [&](std::int64_t i) {
            const auto x = static_cast<pixman_fixed_t>(start.vector[0] + i * ux - kHalf);
            const auto y = static_cast<pixman_fixed_t>(start.vector[1] + i * uy - kHalf);
            const int x1 = pixman_fixed_to_int(x);
            const int y1 = pixman_fixed_to_int(y);
            const std::uint32_t tl = pixel_at(x1, y1);
            const std::uint32_t tr = pixel_at(x1 + 1, y1);
            const std::uint32_t bl = pixel_at(x1, y1 + 1);
            const std::uint32_t br = pixel_at(x1 + 1, y1 + 1);
            if ((tl | tr | bl | br) == 0) return;
            std::uint32_t pixel = interpolated(tl, tr, bl, br, weight(x), weight(y));
            if (faded) pixel = times(pixel, fade);
            if (pixel == 0) return;
            unsigned char* at = line + (bounded.x1 + i) * 4;
            std::uint32_t below = 0;
            std::memcpy(&below, at, sizeof below);
            const std::uint32_t result = over(pixel, below);
            std::memcpy(at, &result, sizeof result);
        };
        for (std::int64_t i = first; i < inner_first; ++i) sample_at_edge(i);
#if defined(__SSE2__)
        auto x = static_cast<pixman_fixed_t>(start.vector[0] + inner_first * ux - kHalf);
        auto y = static_cast<pixman_fixed_t>(start.vector[1] + inner_first * uy - kHalf);
        auto* out = reinterpret_cast<std::uint32_t*>(line) + bounded.x1;
        std::int64_t i = inner_first;
        for (; i < inner_last; ++i, x += ux, y += uy) {
            const std::uint32_t* top = pixels + pixman_fixed_to_int(y) * stride + pixman_fixed_to_int(x);
            const std::uint32_t any = top[0] | top[1] | top[stride] | top[stride + 1];
            if (any == 0) continue;
            const bool opaque = (top[0] & top[1] & top[stride] & top[stride + 1]) >= 0xFF000000U;
            out[i] = sample_inside(top, stride, weight(x), weight(y), tint_lanes, tint_rgb != 0xFFFFFF, fade_lanes,
                                   faded, opaque, out[i]);
        }
#endif
        for (std::int64_t i = std::max(first, inner_last); i < last; ++i) sample_at_edge(i);
    }
    cairo_surface_mark_dirty(target);
    return true;
}

bool copy_over(cairo_surface_t* target, cairo_surface_t* source, Point corner, const Transform& to_screen, Color tint,
               const Rect& clip) {
    const Point at{to_screen.tx + corner.x, to_screen.ty + corner.y};
    const bool moved_by_whole_pixels = to_screen.a == 1 && to_screen.b == 0 && to_screen.c == 0 && to_screen.d == 1 &&
                                       at.x == std::round(at.x) && at.y == std::round(at.y) &&
                                       std::abs(at.x) <= kLargestPlace && std::abs(at.y) <= kLargestPlace;
    if (!moved_by_whole_pixels || !drawn_alike(target, source, clip)) return false;
    const Fade fading = fade_of(tint.alpha);
    if (fading.to_nothing) return true;
    const bool faded = fading.faded;
    const std::uint32_t fade = fading.by;
    const std::uint32_t tint_rgb = tint.rgb & 0xFFFFFFU;

    const int left = static_cast<int>(at.x);
    const int top = static_cast<int>(at.y);
    const IntBox screen{0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)};
    const IntBox placed{left, top, left + cairo_image_surface_get_width(source),
                        top + cairo_image_surface_get_height(source)};
    const IntBox drawn = screen.overlap(whole_pixels_of(clip)).overlap(placed);
    if (drawn.empty()) return true;

    cairo_surface_flush(source);
    cairo_surface_flush(target);
    const std::ptrdiff_t from_stride = cairo_image_surface_get_stride(source) / 4;
    const std::ptrdiff_t to_stride = cairo_image_surface_get_stride(target) / 4;
    const auto* from = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(source));
    auto* to = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target));
#if defined(TEFO_WIDE_REGISTERS)
    const WideShade shade = wide_registers ? wide_shade(tint_rgb, fade) : WideShade{};
    const CopyRow copy_row = row_copier(tint_rgb != 0xFFFFFF, faded);
#endif
    for (int row = drawn.y1; row < drawn.y2; ++row) {
        const std::uint32_t* in = from + (row - top) * from_stride + (drawn.x1 - left);
        std::uint32_t* out = to + row * to_stride + drawn.x1;
        const std::int64_t count = drawn.x2 - drawn.x1;
        if (row + kRowsAhead < drawn.y2) {
            fetch_soon(in + kRowsAhead * from_stride, count);
            fetch_soon(out + kRowsAhead * to_stride, count);
        }
#if defined(TEFO_WIDE_REGISTERS)
        if (wide_registers) {
            copy_row(in, out, count, shade);
            continue;
        }
#endif
        for (std::int64_t i = 0; i < count; ++i) {
            std::uint32_t pixel = tint_rgb == 0xFFFFFF ? in[i] : tinted_pixel(in[i], tint_rgb);
            if (faded) pixel = times(pixel, fade);
            if (pixel != 0) out[i] = over(pixel, out[i]);
        }
    }
    cairo_surface_mark_dirty(target);
    return true;
}

}  // namespace tefo
