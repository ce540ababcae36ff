#pragma once

#include <vorbis/vorbisfile.h>

#include <memory>
#include <span>
#include <string>

namespace tefo {

/// A piece of music decoded as it plays, so that only a moment of it is ever held. It loops unless its file says
/// that it plays once, and it can be faded out, to be let go once silent.
class PieceStream {
public:
    /// Nothing when the file cannot be read as Ogg Vorbis.
    static std::unique_ptr<PieceStream> open(const std::string& file);
    PieceStream(const PieceStream&) = delete;
    PieceStream& operator=(const PieceStream&) = delete;
    ~PieceStream();

    bool loops() const { return loops_; }

    /// Adds what comes next into interleaved stereo at 44.1 kHz; false once the piece has ended or faded away.
    bool add_to(std::span<float> stereo);
    /// From its level now down to silence over so many frames, evenly, so that no two samples step apart.
    void fade_out(int frames);

private:
    PieceStream() = default;

    OggVorbis_File file_{};
    bool loops_ = true;
    float gain_ = 1;
    float fall_ = 0;  // of the gain, at each frame
};

}  // namespace tefo
