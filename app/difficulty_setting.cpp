// The remembered difficulty: one word in the settings file, read and written as text.
#include "app/difficulty_setting.h"

#include <memory>

#include "window/main_window.h"

namespace quarvent {
namespace {

constexpr const char* kDifficultyKey = "game/difficulty";

}  // namespace

std::optional<Difficulty> RememberedDifficulty(const SettingsStore& settings) {
  const std::optional<std::string> text = settings.Value(kDifficultyKey);
  if (!text) return std::nullopt;
  return ParseDifficulty(*text);
}

std::optional<Difficulty> RememberedDifficulty() { return RememberedDifficulty(LoadSettings()); }

void RememberDifficultyChoices(TForm1& form) {
  // One store for the run: a choice that could not be saved goes in with the next one.
  auto settings = std::make_shared<SettingsStore>(LoadSettings());
  QObject::connect(&form, &TForm1::difficultyChosen, &form, [settings](Difficulty chosen) {
    settings->Set(kDifficultyKey, std::string(DifficultyName(chosen)));
    SaveSettings(*settings);
  });
}

}  // namespace quarvent
