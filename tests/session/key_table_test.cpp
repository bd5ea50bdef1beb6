// The key table against what the players read: every key in the manual pages, the keys of the
// game in F1's controls, and no key bound twice.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "game/texts.h"
#include "session/key_table.h"

namespace quarvent {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A key as the manual pages and the controls write it, in English or German:
// "Ctrl++" is "Ctrl+Plus", in German "Strg+Plus". The four arrows are
// written together.
std::string Written(std::string_view keys, bool german) {
  if (keys == "Down" || keys == "Right" || keys == "Up" || keys == "Left") {
    return german ? "Pfeiltasten" : "Arrow keys";
  }
  std::string text(keys);
  // The German page writes its umlauts as groff escapes.
  if (text == "Menu") return german ? "Men\\[:u]taste" : "Menu";
  if (text == "Ctrl++") text = "Ctrl+Plus";
  if (text == "Ctrl+-") text = "Ctrl+Minus";
  if (german && text.rfind("Ctrl+", 0) == 0) text.replace(0, 4, "Strg");
  return text;
}

// The manual's controls list each key as a tagged paragraph: ".B R", ".BR N \", \" Ctrl+N".
bool ManualNames(const std::string& page, const std::string& key) {
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".B", 0) != 0) continue;
    for (std::size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1)) {
      const char before = at == 0 ? ' ' : line[at - 1];
      const std::size_t end = at + key.size();
      const char after = end < line.size() ? line[end] : ' ';
      if ((before == ' ' || before == '"') && (after == ' ' || after == '"')) return true;
    }
  }
  return false;
}

TEST(KeyTable, BindsNoKeyTwiceAndEveryActionOnce) {
  std::set<std::string_view> keys;
  std::set<int> gameKeys;
  for (const KeyBinding& binding : kKeyTable) {
    EXPECT_TRUE(keys.insert(binding.keys).second) << binding.keys << " bound twice";
    if (binding.action.kind == KeyAction::Kind::Game) gameKeys.insert(int(binding.action.game));
  }
  EXPECT_EQ(gameKeys.size(), 12u) << "a game key without a key";
  for (const PadBinding& pad : kPadTable) EXPECT_TRUE(gameKeys.count(int(pad.key))) << pad.button;
}

TEST(KeyTable, EveryKeyIsInTheManualPages) {
  for (const bool german : {false, true}) {
    const std::string page =
        FileText(std::string(QUARVENT_SOURCE_DIR) + (german ? "/man/de" : "/man") + "/quarvent.6");
    ASSERT_FALSE(page.empty());
    for (const KeyBinding& binding : kKeyTable) {
      EXPECT_TRUE(ManualNames(page, Written(binding.keys, german)))
          << Written(binding.keys, german) << (german ? " in the German page" : "");
    }
  }
}

// F1 shows the game's own German controls text, in the player's language.
TEST(KeyTable, TheControlsNameTheKeysOfTheGameAndThePadsButtons) {
  const std::string controls(texts::kControls);
  for (const KeyBinding& binding : kKeyTable) {
    if (!binding.inHelp) continue;
    const std::string written = Written(binding.keys, true);
    const bool named = controls.find(written + ":") != std::string::npos ||
                       controls.find(written + " ") != std::string::npos;
    EXPECT_TRUE(named) << written;
  }
  for (const PadBinding& pad : kPadTable) {
    EXPECT_NE(controls.find(std::string(pad.letter)), std::string::npos) << pad.button;
  }
}

}  // namespace
}  // namespace quarvent
