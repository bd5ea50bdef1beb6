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
  if (text == "Menu") return german ? "Menütaste" : "Menu";
  if (text == "Ctrl++") text = "Ctrl+Plus";
  if (text == "Ctrl+-") text = "Ctrl+Minus";
  if (german && text.rfind("Ctrl+", 0) == 0) text.replace(0, 4, "Strg");
  return text;
}

// The manual's controls list each key as a tagged paragraph: ".B R", ".BR N \", \" Ctrl+N", or
// as po4a writes the translations, the line after ".TP" with inline fonts: "\fBN\fP, \fBCtrl+N\fP".
bool ManualNames(const std::string& page, const std::string& key) {
  std::istringstream lines(page);
  bool tag = false;
  for (std::string line; std::getline(lines, line);) {
    const bool tagged = tag || line.rfind(".B", 0) == 0;
    tag = line.rfind(".TP", 0) == 0;
    if (!tagged) continue;
    for (const char* font : {"\\fB", "\\fI", "\\fP", "\\fR"}) {
      for (std::size_t at = line.find(font); at != std::string::npos; at = line.find(font, at)) {
        line.replace(at, 3, " ");
      }
    }
    for (std::size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1)) {
      const char before = at == 0 ? ' ' : line[at - 1];
      const std::size_t end = at + key.size();
      const char after = end < line.size() ? line[end] : ' ';
      if ((before == ' ' || before == '"') && (after == ' ' || after == '"' || after == ',')) {
        return true;
      }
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
    // The English page is the source; the build translates it into German (man/po/de.po).
    const std::string page =
        FileText(german ? std::string(QUARVENT_BINARY_DIR) + "/man/de/quarvent.6"
                        : std::string(QUARVENT_SOURCE_DIR) + "/man/quarvent.6");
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
