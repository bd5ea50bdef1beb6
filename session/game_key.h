// The keys beside the arrows, as the session knows them: reset, pause, sound, help, buildings,
// records, hint, undo and redo.
#pragma once

namespace quarvent {

// The window maps its keys, menu entries and a gamepad's buttons to these; the
// session decides what each one does.
enum class GameKey {
  Reset,           // presses the reset button
  Pause,           // pauses, or goes on after the player's pause
  Mute,            // switches the sound off and on
  Help,            // shows the controls
  NextBuilding,    // gives this game up (asking first) and plays a new generated building
  Records,         // shows the records of this building and of all
  Hint,            // shows the next step of a way to the win
  Undo,            // takes the last step or reset back
  Redo,            // makes the last step or reset taken back again
  Restart,         // this building again from its start
  DailyBuilding,   // the building of the day (asking first while a game goes on)
  BuildingNumber,  // asks for a building's number and plays it (asking first, too)
};

}  // namespace quarvent
