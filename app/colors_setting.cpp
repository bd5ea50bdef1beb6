// The remembered look of the board: one word in the settings file, read and written as text.
#include "app/colors_setting.h"

#include <memory>
#include <string>

#include "window/main_window.h"

namespace quarvent {
namespace {

constexpr const char* kColorsKey = "window/colors";

}  // namespace

std::optional<BoardLook> RememberedLook(const SettingsStore& settings) {
  const std::optional<std::string> text = settings.Value(kColorsKey);
  if (!text) return std::nullopt;
  return ParseBoardLook(*text);
}

void UseStartingLook(TForm1& form, std::optional<BoardLook> forThisRun) {
  // One store for the run: a choice that could not be saved goes in with the next one.
  auto settings = std::make_shared<SettingsStore>(LoadSettings());
  form.SetLook(forThisRun.value_or(RememberedLook(*settings).value_or(BoardLook::Standard)));
  QObject::connect(&form, &TForm1::lookChosen, &form, [settings](BoardLook chosen) {
    settings->Set(kColorsKey, std::string(BoardLookName(chosen)));
    SaveSettings(*settings);
  });
}

}  // namespace quarvent
