#pragma once
// The length of an Ogg Vorbis file from its pages alone: the sample rate of
// its identification header and the sample position its last page ends at.
// Gives what a full decoder reports as the stream length, without setting
// one up (that costs more than the rest of a clip's loading together).
#include <optional>
#include <string>

namespace engine {

// Seconds; nullopt when the file is missing or does not start as an Ogg
// Vorbis stream. 0 when the last page gives no position.
std::optional<double> OggVorbisLength(const std::string& file);

}  // namespace engine
