// The window's sounds let the audio device go after a quiet time, by the window's own timer,
// and the next sound opens it again and is heard whole.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <vector>

#include "audio/default_sound.h"
#include "window/device_sound_output.h"

namespace quarvent {
namespace {

using namespace std::chrono_literals;

std::vector<std::int16_t> SamplesOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) / 2);
  std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
  return samples;
}

std::vector<std::int16_t> WithoutSilentEnds(std::vector<std::int16_t> samples) {
  while (!samples.empty() && samples.back() == 0) samples.pop_back();
  const auto first = std::find_if(samples.begin(), samples.end(), [](auto s) { return s != 0; });
  samples.erase(samples.begin(), first);
  return samples;
}

TEST(IdleSoundTest, DeviceIsReleasedWhenQuietAndOpenedAgainForTheNextSound) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));  // no sound files here: the chime plays
  const QString stream = dir.filePath(QStringLiteral("device.raw"));
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", stream.toLocal8Bit().constData(), 1);
  ::unsetenv("SDL_DISKAUDIODELAY");
  {
    DeviceSoundOutput sounds(SoundDevice::Open, 100ms);
    // Released by the device's owner while nothing plays; the timeouts only bound a hang.
    QTRY_VERIFY_WITH_TIMEOUT(!sounds.DeviceOpen(), 5000);
    sounds.Play("missing.wav", SoundWait::Sync);
    EXPECT_TRUE(sounds.DeviceOpen());
    QTRY_VERIFY_WITH_TIMEOUT(!sounds.DeviceOpen(), 5000);
  }
  EXPECT_EQ(WithoutSilentEnds(SamplesOf(stream)), WithoutSilentEnds(DefaultSoundSamples()));
  QDir::setCurrent(previous);
}

// A sound that is still playing keeps the device, however long it is.
TEST(IdleSoundTest, DeviceStaysOpenWhileASoundPlays) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  DeviceSoundOutput sounds(SoundDevice::Open, 50ms);
  sounds.Play("missing.wav", SoundWait::Async);
  QTest::qWait(100);  // the chime is longer than this plus the quiet time
  EXPECT_TRUE(sounds.DeviceOpen());
  QTRY_VERIFY_WITH_TIMEOUT(!sounds.DeviceOpen(), 5000);
}

TEST(IdleSoundTest, MutedSoundsOpenNoDevice) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  DeviceSoundOutput sounds(SoundDevice::None);
  EXPECT_FALSE(sounds.DeviceOpen());
  sounds.Play("missing.wav", SoundWait::Async);
  EXPECT_FALSE(sounds.DeviceOpen());
}

}  // namespace
}  // namespace quarvent
