// How the window plays its sounds: one voice, by file name.
#pragma once

#include <string_view>

#include "game/presentation.h"

namespace quarvent {

class Sounds {
 public:
  virtual ~Sounds() = default;
  virtual void Play(std::string_view fileName, SoundWait wait) = 0;
  virtual void Stop(SoundWait wait) = 0;
};

}  // namespace quarvent
