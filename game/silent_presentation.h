// A presentation that shows and plays nothing: the rules run without a window.
#pragma once

#include "game/presentation.h"

namespace quarvent {

// Every request is ignored at once, without allocating; messages count as read.
class SilentPresentation : public Presentation {
 public:
  void PlaySound(std::string_view, SoundWait) override {}
  void StopSound(SoundWait) override {}
  void ShowMessage(std::string_view) override {}
  void Show(Shown) override {}
  void SetTimerEnabled(GameTimer, bool) override {}
  void ShowCountdown(int) override {}
  void EndProgram() override {}
};

}  // namespace quarvent
