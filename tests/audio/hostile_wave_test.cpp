// Wave files whose headers lie, or whose samples are not numbers, never reach SDL's
// allocator or converter; long sounds within the budget still play.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "audio/clip_loader.h"
#include "audio/sound_texts.h"
#include "sdl/sdl_session.h"
#include "tests/support/damaged_files.h"
#include "tests/support/little_endian_writer.h"
#include "tests/support/wave_bytes.h"

namespace quarvent {
namespace {

using testing::Pattern;
using testing::WaveBytes;
using testing::WaveHeader;

constexpr ClipFormat kMonoDevice{44100, 1};

// Notes the largest single block SDL asks for while it exists.
class SdlAllocationWatch {
 public:
  SdlAllocationWatch() {
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    largest_ = 0;
    SDL_SetMemoryFunctions(&Malloc, &Calloc, &Realloc, free_);
  }
  ~SdlAllocationWatch() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
  std::size_t Largest() const { return largest_; }

 private:
  static void Note(std::size_t bytes) { largest_ = std::max(largest_, bytes); }
  static void* Malloc(std::size_t bytes) { return Note(bytes), malloc_(bytes); }
  static void* Calloc(std::size_t count, std::size_t bytes) {
    return Note(count * bytes), calloc_(count, bytes);
  }
  static void* Realloc(void* block, std::size_t bytes) {
    return Note(bytes), realloc_(block, bytes);
  }

  static inline SDL_malloc_func malloc_ = nullptr;
  static inline SDL_calloc_func calloc_ = nullptr;
  static inline SDL_realloc_func realloc_ = nullptr;
  static inline SDL_free_func free_ = nullptr;
  static inline std::size_t largest_ = 0;
};

// Offsets in the files WaveBytes writes.
constexpr std::size_t kRiffLength = 4;
constexpr std::size_t kFmtLength = 16;
constexpr std::size_t kDataLength = 40;

// Marks each text that went through the sound layer's catalogue.
std::string MarkedSoundText(const char* /*context*/, const std::string& source) {
  return "» " + source;
}

// Each kind of broken file is refused with a reason, without blocking on a FIFO, and the
// reason comes through the catalogue, in the player's language.
TEST(HostileWave, DamagedFilesAreRefusedWithAReason) {
  const SdlSession sdl;  // SDL as the program sets it up
  TranslateSoundTextsWith(MarkedSoundText);
  const testing::TempDir dir;
  const auto valid = WaveBytes(Pattern(2000, 3000));
  int index = 0;
  for (const testing::DamagedFile& damage : testing::CommonDamage(valid, kMaxWaveFileBytes)) {
    SCOPED_TRACE(damage.what);
    const auto path = dir.Path() / (std::to_string(index++) + ".wav");
    damage.make(path);
    std::string problem;
    EXPECT_FALSE(LoadWaveFile(path, kMonoDevice, &problem).has_value());
    EXPECT_TRUE(problem.starts_with("» ")) << problem;
  }
  TranslateSoundTextsWith(nullptr);
}

TEST(HostileWave, LengthsTheFileCannotHoldReachNoDecoder) {
  const SdlSession sdl;  // SDL as the program sets it up
  // The 444-byte file that once made SDL reserve 4 GiB, and its relatives.
  const auto valid = WaveBytes(WaveHeader{}, std::vector<std::uint8_t>(400, 0x40));
  ASSERT_EQ(valid.size(), 444u);
  struct Case {
    const char* what;
    std::size_t field;
    std::uint32_t value;
  };
  const Case cases[] = {
      {"data chunk claims 0xFFFF0100 bytes", kDataLength, 0xFFFF0100u},
      {"data chunk claims 2 GiB", kDataLength, 0x7FFFFFFFu},
      {"data chunk claims one byte more than there is", kDataLength, 401},
      {"fmt chunk runs past the end", kFmtLength, 0xFFFFFFF0u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto bytes = valid;
    testing::SetLittleEndian32(bytes, c.field, c.value);
    std::string problem;
    const SdlAllocationWatch watch;
    EXPECT_FALSE(DecodeWave(bytes, kMonoDevice, &problem).has_value());
    EXPECT_FALSE(problem.empty());
    EXPECT_LE(watch.Largest(), 64u * 1024u);
  }

  // A RIFF length that is wrong is common and harmless: the chunks fit the file.
  auto lyingRiff = valid;
  testing::SetLittleEndian32(lyingRiff, kRiffLength, 0xFFFFFFFFu);
  EXPECT_TRUE(DecodeWave(lyingRiff, kMonoDevice).has_value());
}

TEST(HostileWave, GarbledHeadersNeverMakeSdlReserveBeyondTheBudget) {
  const SdlSession sdl;  // SDL as the program sets it up
  std::uint32_t state = 0x9E3779B9u;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  };
  constexpr std::uint16_t kTags[] = {1, 2, 3, 6, 7, 0x11, 0xFFFE};
  const auto valid = WaveBytes(WaveHeader{}, std::vector<std::uint8_t>(1500, 0x33));
  const SdlAllocationWatch watch;
  for (int round = 0; round < 3000; ++round) {
    auto bytes = valid;
    const std::uint16_t tag = kTags[next() % std::size(kTags)];
    bytes[20] = static_cast<std::uint8_t>(tag);
    bytes[21] = static_cast<std::uint8_t>(tag >> 8);
    // Rewrites whole length and count fields as often as single bytes.
    for (int e = 1 + static_cast<int>(next() % 3); e > 0; --e) {
      if (next() % 2 == 0) {
        bytes[next() % 44] = static_cast<std::uint8_t>(next());
      } else {
        constexpr std::size_t kFields[] = {4, 16, 24, 28, 32, 40};
        testing::SetLittleEndian32(bytes, kFields[next() % std::size(kFields)], next());
      }
    }
    (void)DecodeWave(bytes, round % 2 == 0 ? kMonoDevice : ClipFormat{48000, 2});
  }
  EXPECT_LE(watch.Largest(), kMaxDecodedBytes);
}

// `seconds` of 8-bit mono at `frequency`: a small file that grows much when converted.
std::vector<std::uint8_t> EightBitWave(double seconds, std::uint32_t frequency) {
  WaveHeader header;
  header.frequency = frequency;
  header.bitsPerSample = 8;
  return WaveBytes(header,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(seconds * frequency), 160));
}

TEST(HostileWave, LongSoundsWithinTheBudgetPlay) {
  const SdlSession sdl;  // SDL as the program sets it up
  // A minute of 8 kHz: half a megabyte, about 5 MiB for the device.
  const auto clip = DecodeWave(EightBitWave(60.0, 8000), kMonoDevice);
  ASSERT_TRUE(clip.has_value());
  EXPECT_NEAR(std::chrono::duration<double>(clip->Length()).count(), 60.0, 0.1);
  EXPECT_NEAR(clip->samples[clip->samples.size() / 2], 32 * 256, 200);
}

TEST(HostileWave, SoundsBeyondTheBudgetAreRefusedWithTheReason) {
  const SdlSession sdl;  // SDL as the program sets it up
  std::string problem;
  const SdlAllocationWatch watch;
  EXPECT_FALSE(DecodeWave(EightBitWave(800.0, 1000), kMonoDevice, &problem).has_value());
  EXPECT_NE(problem.find("MiB"), std::string::npos) << problem;
  // Refused before SDL decoded anything.
  EXPECT_LT(watch.Largest(), 64u * 1024u);
}

std::vector<std::uint8_t> FloatWave(const std::vector<float>& samples) {
  std::vector<std::uint8_t> data(samples.size() * sizeof(float));
  std::memcpy(data.data(), samples.data(), data.size());  // little-endian host
  WaveHeader header;
  header.formatTag = 3;
  header.bitsPerSample = 32;
  return WaveBytes(header, data);
}

TEST(HostileWave, FloatSamplesThatAreNotNumbersAreRefused) {
  const SdlSession sdl;  // SDL as the program sets it up
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  for (const float bad : {kNaN, -kNaN, kInf, -kInf}) {
    SCOPED_TRACE(bad);
    std::vector<float> samples(4000, 0.25f);
    samples[1234] = bad;
    for (const ClipFormat device : {kMonoDevice, ClipFormat{48000, 2}}) {
      std::string problem;
      EXPECT_FALSE(DecodeWave(FloatWave(samples), device, &problem).has_value());
      EXPECT_NE(problem.find("Gleitkomma"), std::string::npos) << problem;
    }
  }
}

TEST(HostileWave, FloatSamplesBeyondFullScaleAreClipped) {
  const SdlSession sdl;  // SDL as the program sets it up
  std::vector<float> samples(4000, 0.25f);
  std::fill(samples.begin() + 1000, samples.begin() + 2000, 3.0e30f);
  std::fill(samples.begin() + 2000, samples.begin() + 3000, -7.0f);
  const auto clip = DecodeWave(FloatWave(samples), kMonoDevice);
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(clip->samples[1500], 32767);
  EXPECT_LE(clip->samples[2500], -32767);
  EXPECT_NEAR(clip->samples[500], 8192, 2);
}

}  // namespace
}  // namespace quarvent
