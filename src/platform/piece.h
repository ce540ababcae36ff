#pragma once

#include <string>

namespace tefo {

/// A piece of music is an Ogg Vorbis file that loops, unless its comment "PLAYS=once" says that it keeps its ending.
/// The comment is written from the score's own line when the piece is rendered. An unreadable file loops.
bool plays_once(const std::string& file);

}  // namespace tefo
