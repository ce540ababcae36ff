/*
 * Decodes Ogg Vorbis music and mixes it into a caller's stereo buffer, reporting whether the piece
 * has more to give. `open` reads from the file's comments, once, whether the piece loops; `add_to`
 * then pulls frames until the buffer is full, the piece ends or a fade brings the gain to zero.
 * `plays_once` answers the looping question alone, with a decoder that it opens and clears itself.
 */
#include "platform/piece.h"

#include <algorithm>
#include <string_view>

#include "platform/detail/piece_stream.h"

namespace tefo {
namespace {

bool tagged_once(OggVorbis_File& file) {
    const vorbis_comment* comments = ov_comment(&file, -1);
    if (comments == nullptr) return false;
    const std::span lines{comments->user_comments, static_cast<std::size_t>(comments->comments)};
    return std::ranges::any_of(lines, [](const char* line) { return std::string_view{line} == "PLAYS=once"; });
}

}  // namespace

bool plays_once(const std::string& file) {
    OggVorbis_File opened{};
    if (ov_fopen(file.c_str(), &opened) != 0) return false;
    const bool once = tagged_once(opened);
    ov_clear(&opened);
    return once;
}

std::unique_ptr<PieceStream> PieceStream::open(const std::string& file) {
    std::unique_ptr<PieceStream> piece{new PieceStream};
    if (ov_fopen(file.c_str(), &piece->file_) != 0) {
        // The destructor runs `ov_clear` on `file_` even after a failed open, so it gets a zeroed
        // one.
        piece->file_ = {};
        return nullptr;
    }
    piece->loops_ = !tagged_once(piece->file_);
    return piece;
}

PieceStream::~PieceStream() {
    ov_clear(&file_);
}

bool PieceStream::add_to(std::span<float> stereo) {
    const long channels = ov_info(&file_, -1)->channels;
    std::size_t at = 0;
    bool rewound = false;
    while (at < stereo.size() && gain_ > 0) {
        float** pcm = nullptr;
        int section = 0;
        // The decoder may give fewer frames than asked, hence the loop: 1024 floats ask for 512
        // frames, then for whatever is left.
        const long frames = ov_read_float(&file_, &pcm, static_cast<int>((stereo.size() - at) / 2), &section);
        if (frames == OV_HOLE) continue;  // a gap in the stream, which the decoder steps over
        if (frames < 0) return false;
        if (frames == 0) {
            // A second end in a row would be a piece without a sample: rather than spin, it is over.
            if (!loops_ || rewound || ov_pcm_seek(&file_, 0) != 0) return false;
            rewound = true;
            continue;
        }
        rewound = false;
        for (long frame = 0; frame < frames; ++frame, at += 2) {
            stereo[at] += gain_ * pcm[0][frame];
            // A mono piece sounds on both sides.
            stereo[at + 1] += gain_ * pcm[channels > 1 ? 1 : 0][frame];
            gain_ = std::max(0.0F, gain_ - fall_);
        }
    }
    return gain_ > 0;
}

void PieceStream::fade_out(int frames) {
    // From a gain of 1, 4 frames give a fall of 0.25 a frame. A later, slower fade cannot slow one
    // already running.
    fall_ = std::max(fall_, gain_ / static_cast<float>(std::max(frames, 1)));
}

}  // namespace tefo
