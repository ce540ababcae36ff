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

/// The first step i at which start + i * step has gone past `edge`: up to it or beyond for a step up, below it for a
/// step down. Estimated in floating point, which is quicker than dividing whole numbers, and then made exact.
std::int64_t first_past(std::int64_t start, std::int64_t step, std::int64_t edge) {
    const auto past = [&](std::int64_t i) { return step > 0 ? start + i * step >= edge : start + i * step < edge; };
    auto i = static_cast<std::int64_t>(std::ceil(static_cast<double>(edge - start) / static_cast<double>(step)));
    while (past(i - 1)) --i;
    while (!past(i)) ++i;
    return i;
}

/// Narrows [from, to) to the steps i at which low <= start + i * step < high.
void keep_within(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high, std::int64_t& from,
                 std::int64_t& to) {
    if (step == 0) {
        if (start < low || start >= high) to = from;
        return;
    }
    from = std::max(from, first_past(start, step, step > 0 ? low : high));
    to = std::min(to, first_past(start, step, step > 0 ? high : low));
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

__attribute__((target("avx2"))) __m256i times(__m256i x, __m256i a) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, a), _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

__attribute__((target("avx2"))) __m256i tinted(__m256i x, __m256i tint) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_mullo_epi16(x, tint), _mm256_set1_epi16(-0x7F7F)), 7);
}

/// The two pixels at `left` and the two at `right`.
__attribute__((target("avx2"))) __m128i two(const std::uint32_t* left, const std::uint32_t* right) {
    return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(left)),
                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(right)));
}

/// One number in every lane of the first half, another in every lane of the second.
__attribute__((target("avx2"))) __m256i both(int first, int second) {
    return _mm256_set_m128i(_mm_set1_epi16(static_cast<short>(second)), _mm_set1_epi16(static_cast<short>(first)));
}

/// The weights of the left and right pixels, 128 in all, paired as `madd` takes them.
__attribute__((target("avx2"))) __m256i pair_weights(int first, int second) {
    const auto of = [](int at) { return static_cast<int>((static_cast<unsigned>(at) << 16U) | (128U - at)); };
    return _mm256_set_m128i(_mm_set1_epi32(of(second)), _mm_set1_epi32(of(first)));
}

/// Four pixels of the raster at once, as `sample_inside` samples one: `count` of them along a row, from `x`, `y`.
__attribute__((target("avx2"))) void sample_four_at_a_time(const std::uint32_t* pixels, std::ptrdiff_t stride,
                                                           pixman_fixed_t x, pixman_fixed_t y, pixman_fixed_t ux,
                                                           pixman_fixed_t uy, std::int64_t count, std::uint32_t* out,
                                                           __m128i tint_lanes, bool tinted_too, int fade, bool faded) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tint = _mm256_broadcastsi128_si256(tint_lanes);
    const __m256i fading = _mm256_set1_epi16(static_cast<short>(fade));
    for (std::int64_t i = 0; i + 4 <= count; i += 4) {
        std::array<const std::uint32_t*, 4> top{};
        std::array<int, 4> across{};
        std::array<int, 4> down{};
        const int row_length = static_cast<int>(stride);
        for (std::size_t k = 0; k < 4; ++k, x += ux, y += uy) {
            top[k] = pixels + ((y >> 16) * row_length + (x >> 16));
            across[k] = weight(x);
            down[k] = weight(y);
        }
        // Lane by lane, the first and second pixels, then the third and fourth.
        const __m256i upper = _mm256_set_m128i(two(top[2], top[3]), two(top[0], top[1]));
        const __m256i lower =
            _mm256_set_m128i(two(top[2] + stride, top[3] + stride), two(top[0] + stride, top[1] + stride));
        const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
        // Over clear pixels, nothing changes; opaque ones come out opaque, whatever lies below.
        if (_mm256_testz_si256(_mm256_or_si256(upper, lower), _mm256_or_si256(upper, lower)) != 0) continue;
        const bool opaque = !faded && _mm256_testc_si256(_mm256_and_si256(upper, lower), alphas) != 0;
        __m256i upper_even = _mm256_unpacklo_epi8(upper, zero);
        __m256i upper_odd = _mm256_unpackhi_epi8(upper, zero);
        __m256i lower_even = _mm256_unpacklo_epi8(lower, zero);
        __m256i lower_odd = _mm256_unpackhi_epi8(lower, zero);
        if (tinted_too) {
            upper_even = tinted(upper_even, tint);
            upper_odd = tinted(upper_odd, tint);
            lower_even = tinted(lower_even, tint);
            lower_odd = tinted(lower_odd, tint);
        }
        const __m256i down_even = both(down[0], down[2]);
        const __m256i down_odd = both(down[1], down[3]);
        const __m256i column_even =
            _mm256_add_epi16(_mm256_mullo_epi16(upper_even, _mm256_sub_epi16(_mm256_set1_epi16(128), down_even)),
                             _mm256_mullo_epi16(lower_even, down_even));
        const __m256i column_odd =
            _mm256_add_epi16(_mm256_mullo_epi16(upper_odd, _mm256_sub_epi16(_mm256_set1_epi16(128), down_odd)),
                             _mm256_mullo_epi16(lower_odd, down_odd));
        const __m256i sums_even =
            _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(column_even, _mm256_srli_si256(column_even, 8)),
                                                pair_weights(across[0], across[2])),
                              14);
        const __m256i sums_odd =
            _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(column_odd, _mm256_srli_si256(column_odd, 8)),
                                                pair_weights(across[1], across[3])),
                              14);
        // Lane by lane: the first two pixels, then the last two, in 16 bits a byte.
        __m256i pixel = _mm256_packs_epi32(sums_even, sums_odd);
        if (faded) pixel = times(pixel, fading);
        if (opaque) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                             _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi16(pixel, pixel), 0x08)));
            continue;
        }
        const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixel, 0xFF), 0xFF);
        const __m256i below = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i)));
        const __m256i rest = times(below, _mm256_sub_epi16(_mm256_set1_epi16(0xFF), alpha));
        const __m256i result = _mm256_adds_epu8(_mm256_packus_epi16(pixel, pixel), _mm256_packus_epi16(rest, rest));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm256_castsi256_si128(_mm256_permute4x64_epi64(result, 0x08)));
    }
}

/// What shows of the pixels `under`, in 16 bits a byte, through those over them.
__attribute__((target("avx2"))) __m256i left_below(__m256i pixels, __m256i under) {
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels, 0xFF), 0xFF);
    return times(under, _mm256_sub_epi16(_mm256_set1_epi16(0xFF), alpha));
}

/// `count` pixels of `from` over those of `to`, eight at a time, as `over` puts one.
__attribute__((target("avx2"))) std::int64_t copy_eight_at_a_time(const std::uint32_t* from, std::uint32_t* to,
                                                                  std::int64_t count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
    std::int64_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i pixel = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        if (_mm256_testz_si256(pixel, pixel) != 0) continue;
        auto* at = reinterpret_cast<__m256i*>(to + i);
        if (_mm256_testc_si256(pixel, alphas) != 0) {
            _mm256_storeu_si256(at, pixel);
            continue;
        }
        const __m256i below = _mm256_loadu_si256(at);
        const __m256i low = left_below(_mm256_unpacklo_epi8(pixel, zero), _mm256_unpacklo_epi8(below, zero));
        const __m256i high = left_below(_mm256_unpackhi_epi8(pixel, zero), _mm256_unpackhi_epi8(below, zero));
        _mm256_storeu_si256(at, _mm256_adds_epu8(pixel, _mm256_packus_epi16(low, high)));
    }
    return i;
}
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
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(from);
    const std::ptrdiff_t stride = from_stride / 4;
#if defined(__SSE2__)
    const __m128i tint_lanes =
        _mm_setr_epi16(static_cast<short>(tint_rgb & 0xFFU), static_cast<short>((tint_rgb >> 8U) & 0xFFU),
                       static_cast<short>(tint_rgb >> 16U), 0xFF, static_cast<short>(tint_rgb & 0xFFU),
                       static_cast<short>((tint_rgb >> 8U) & 0xFFU), static_cast<short>(tint_rgb >> 16U), 0xFF);
    const __m128i fade_lanes = _mm_set1_epi16(static_cast<short>(fade));
#endif
    const pixman_fixed_t ux = transform.matrix[0][0];
    const pixman_fixed_t uy = transform.matrix[1][0];
    // A row down moves the point by the map's second column, to the last bit, as it moves by the first along a row.
    pixman_vector_t start{
        {pixman_int_to_fixed(bounded.x1 + x_offset) + kHalf, pixman_int_to_fixed(bounded.y1 + y_offset) + kHalf, kOne}};
    if (!pixman_transform_point_3d(&transform, &start)) return false;
    for (int row = bounded.y1; row < bounded.y2;
         ++row, start.vector[0] += transform.matrix[0][1], start.vector[1] += transform.matrix[1][1]) {
        // Only where some of the four source pixels lie inside the raster.
        std::int64_t first = 0;
        std::int64_t last = bounded.x2 - bounded.x1;
        keep_within(std::int64_t{start.vector[0]} - kHalf, ux, -kOne, std::int64_t{width} * kOne, first, last);
        keep_within(std::int64_t{start.vector[1]} - kHalf, uy, -kOne, std::int64_t{height} * kOne, first, last);
        unsigned char* line = to + row * to_stride;
        // Within that, where all four lie inside, and need no test.
        std::int64_t inner_first = first;
        std::int64_t inner_last = last;
#if defined(__SSE2__)
        keep_within(std::int64_t{start.vector[0]} - kHalf, ux, 0, std::int64_t{width - 1} * kOne, inner_first,
                    inner_last);
        keep_within(std::int64_t{start.vector[1]} - kHalf, uy, 0, std::int64_t{height - 1} * kOne, inner_first,
                    inner_last);
        if (inner_last <= inner_first) inner_first = inner_last = last;
#else
        inner_first = inner_last = last;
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
#if defined(TEFO_WIDE_REGISTERS)
        if (wide_registers) {
            const std::int64_t fours = (inner_last - inner_first) / 4 * 4;
            sample_four_at_a_time(pixels, stride, x, y, ux, uy, fours, out + i, tint_lanes, tint_rgb != 0xFFFFFF,
                                  static_cast<int>(fade), faded);
            i += fours;
            x += static_cast<pixman_fixed_t>(fours * ux);
            y += static_cast<pixman_fixed_t>(fours * uy);
        }
#endif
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
    const bool plain = !faded && tint_rgb == 0xFFFFFF;
    for (int row = drawn.y1; row < drawn.y2; ++row) {
        const std::uint32_t* in = from + (row - top) * from_stride + (drawn.x1 - left);
        std::uint32_t* out = to + row * to_stride + drawn.x1;
        const std::int64_t count = drawn.x2 - drawn.x1;
        std::int64_t i = 0;
#if defined(TEFO_WIDE_REGISTERS)
        if (plain && wide_registers) i = copy_eight_at_a_time(in, out, count);
#endif
        for (; i < count; ++i) {
            std::uint32_t pixel = tint_rgb == 0xFFFFFF ? in[i] : tinted_pixel(in[i], tint_rgb);
            if (faded) pixel = times(pixel, fade);
            if (pixel != 0) out[i] = over(pixel, out[i]);
        }
    }
    cairo_surface_mark_dirty(target);
    return true;
}

}  // namespace tefo
