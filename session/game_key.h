// The keys beside the arrows, as the rules know them: reset, pause, sound, help, next,
// records and hint.
#pragma once

namespace quarvent {

// The window maps R, P, M, F1, N, S and H (and a gamepad's buttons) to these; the rules
// decide what each one does.
enum class GameKey {
  Reset,         // presses the reset button
  Pause,         // pauses, or goes on after the player's pause
  Mute,          // switches the sound off and on
  Help,          // shows the controls
  NextBuilding,  // gives this game up (asking first) and plays a new generated building
  Records,       // shows the records of this building and of all
  Hint,          // shows the next step of a way to the win
};

}  // namespace quarvent
