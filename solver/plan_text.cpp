// Run-length key text, door names and line wrapping.
#include "solver/plan_text.h"

#include <algorithm>
#include <sstream>

namespace quarvent::solver {
namespace {

const char* KeyText(Key key) {
  if (key.IsReset()) return "[RESET]";
  switch (key.ArrowKey()) {
    case Arrow::Up:
      return "U";
    case Arrow::Down:
      return "D";
    case Arrow::Left:
      return "L";
    case Arrow::Right:
      return "R";
  }
  return "?";
}

std::string Range(int first, int last) {
  return first == last ? std::to_string(first)
                       : std::to_string(first) + ".." + std::to_string(last);
}

}  // namespace

std::string RunLengthText(std::span<const Key> keys) {
  std::string text;
  // The inner loop always matches keys[i] itself, so end is at least i + 1 and the outer loop
  // advances. Up, Up, Right gives "U×2 R".
  for (std::size_t i = 0; i < keys.size();) {
    std::size_t end = i;
    while (end < keys.size() && keys[end] == keys[i]) ++end;
    if (!text.empty()) text += ' ';
    text += KeyText(keys[i]);
    if (end - i > 1) text += "×" + std::to_string(end - i);
    i = end;
  }
  return text;
}

// The door must have at least one cell, since front and back are read unchecked.
std::string DoorCellsText(const Door& door) {
  const Point first = door.cells.front();
  const Point last = door.cells.back();
  const auto sameRow = [&](Point p) { return p.y == first.y; };
  const auto sameColumn = [&](Point p) { return p.x == first.x; };
  // A run without gaps spans as many cells as it has: (4,10) to (6,10) gives 6 - 4 + 1 = 3. With
  // (5,10) absent the span is still 3 but the count is 2, so the text becomes "(4,10)+1".
  const int count = static_cast<int>(door.cells.size());
  // Cells are in storage order (column by column), so a straight run is
  // ordered from its first to its last cell.
  if (std::all_of(door.cells.begin(), door.cells.end(), sameRow) && last.x - first.x + 1 == count) {
    return "(" + Range(first.x, last.x) + "," + std::to_string(first.y) + ")";
  }
  if (std::all_of(door.cells.begin(), door.cells.end(), sameColumn) &&
      last.y - first.y + 1 == count) {
    return "(" + std::to_string(first.x) + "," + Range(first.y, last.y) + ")";
  }
  return "(" + std::to_string(first.x) + "," + std::to_string(first.y) + ")+" +
         std::to_string(count - 1);
}

// The width includes the indent and counts bytes, so the two-byte × of UTF-8 counts twice.
// Splitting on whitespace merges repeated spaces, and empty text gives no lines.
std::vector<std::string> WrapText(const std::string& text, std::size_t width,
                                  const std::string& indent) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string line;
  for (std::string word; words >> word;) {
    // An empty line takes a word without this check, so a word longer than the width gets a line
    // of its own instead of being split.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += line.empty() ? indent + word : " " + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace quarvent::solver
