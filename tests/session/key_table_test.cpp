// The key table against what the players read: every key in the manual pages and in F1's
// controls, and no key bound twice.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <algorithm>
#include <vector>

#include "game/rules.h"
#include "session/controls_text.h"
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

// F1's controls give every binding of the table a line: its key's name before
// the colon of the line that says what the key's action does, beside the
// other keys of that action. The pad's buttons each have their line too.
TEST(KeyTable, F1NamesEveryBindingOnTheLineOfItsAction) {
  std::vector<std::string> lines;
  for (const Message& line : controls_text::ControlsMessage(kCountdownSeconds)) {
    lines.push_back(Render(line));
  }
  // The keys named on the line that ends in ": `what`".
  const auto keysFor = [&](const std::string& what) {
    std::vector<std::string> keys;
    for (const std::string& line : lines) {
      const std::string end = ": " + what;
      if (line.size() <= end.size() || !line.ends_with(end)) continue;
      std::string_view list(line.data(), line.size() - end.size());
      for (std::size_t comma; (comma = list.find(", ")) != std::string_view::npos;) {
        keys.emplace_back(list.substr(0, comma));
        list.remove_prefix(comma + 2);
      }
      keys.emplace_back(list);
    }
    return keys;
  };
  for (const KeyBinding& binding : kKeyTable) {
    const std::vector<std::string> keys =
        keysFor(Render(controls_text::ActionText(binding.action)));
    const std::string name = Render(controls_text::KeyName(binding.keys));
    EXPECT_NE(std::find(keys.begin(), keys.end(), name), keys.end()) << binding.keys;
  }
  for (const PadBinding& pad : kPadTable) {
    const std::vector<std::string> keys =
        keysFor(Render(controls_text::ActionText(GameAction(pad.key))));
    EXPECT_NE(std::find(keys.begin(), keys.end(), std::string(pad.letter)), keys.end())
        << pad.button;
  }
}

}  // namespace
}  // namespace quarvent
