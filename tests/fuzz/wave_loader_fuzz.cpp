// Fuzz target: any bytes as a wave file, through the structure check, SDL's decoder
// and the conversion to the device's layout.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "audio/clip_loader.h"
#include "audio/wave_layout.h"
#include "sdl/sdl_session.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvent;
  // SDL's hints, set once as the program sets them, before the first decode.
  static const SdlSession sdl;
  const std::span<const std::uint8_t> bytes(data, size);
  // Both usual device layouts get their share of the inputs.
  const ClipFormat device = size % 2 == 0 ? ClipFormat{44100, 1} : ClipFormat{48000, 2};
  std::string problem;
  const auto clip = DecodeWave(bytes, device, &problem);
  if (!clip) return 0;
  // What playing relies on: the device's layout, whole frames, within the budget,
  // and only from a file whose structure holds up.
  Require(clip->format == device);
  Require(!clip->samples.empty());
  Require(clip->samples.size() % static_cast<std::size_t>(device.channels) == 0);
  Require(clip->samples.size() * sizeof(std::int16_t) <= kMaxDecodedBytes);
  Require(ReadWaveLayout(bytes).has_value());
  return 0;
}
