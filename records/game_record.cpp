// Turns the rules' state at the end of a game into its record line.
#include "records/game_record.h"

#include "records/record_line.h"

namespace quarvent::records {

std::string RecordTime(std::time_t when) {
  std::tm local = {};
  localtime_r(&when, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
  return text;
}

std::string GameRecordLine(const Game& game, std::string_view building,
                           std::optional<Difficulty> difficulty, std::time_t when) {
  const GameState& state = game.State();
  const std::string time = RecordTime(when);
  Record record;
  record.when = time;
  record.building = building;
  record.outcome = state.Ended.value_or(Outcome::Quit);
  // Tenths begun count: a game of 0.01 s took 0.1 s.
  record.tenths = (game.PlayedMs(state.EndMs) + 99) / 100;
  if (record.outcome == Outcome::Won) record.secondsLeft = state.Countdown;
  record.hints = state.HintsUsed;
  record.resets = state.ResetsUsed;
  record.undos = state.UndosUsed;
  record.difficulty = difficulty;
  record.edited = state.Edited;
  return FormatRecord(record);
}

}  // namespace quarvent::records
