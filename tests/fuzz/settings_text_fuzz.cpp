// Fuzz target: any bytes as a settings file's text. What a save writes of it reads back as it
// was written and is written again the same, and a setting of the game's own saved beside it
// always comes back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using quarvent::SettingsStore;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto values = SettingsStore::Parse(text);
  for (const auto& [key, value] : values) {
    if (key.empty() || value.find('\n') != std::string::npos) __builtin_trap();
  }
  values["window/scale"] = "2";
  const std::string saved = SettingsStore::Format(values);
  const auto read = SettingsStore::Parse(saved);
  for (const auto& [key, value] : read) {
    const auto was = values.find(key);
    if (was == values.end() || was->second != value) __builtin_trap();
  }
  const auto scale = read.find("window/scale");
  if (scale == read.end() || scale->second != "2") __builtin_trap();
  if (SettingsStore::Format(read) != saved) __builtin_trap();
  return 0;
}
