// Plain-text forms of keys, doors and regions for the solver's report.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "solver/door_graph.h"
#include "solver/keys.h"

namespace quarvent::solver {

// Runs of the same key are counted: "U×10 R×3 [RESET] D".
std::string RunLengthText(std::span<const Key> keys);

// A door by its cells: "(4..6,10)" for a run along a row, "(2,5..7)" along a
// column, "(3,4)" for one cell and "(3,4)+5" for any other shape of six cells.
std::string DoorCellsText(const Door& door);

// Breaks text at spaces into lines of at most `width` characters, each
// starting with `indent`.
std::vector<std::string> WrapText(const std::string& text, std::size_t width,
                                  const std::string& indent);

}  // namespace quarvent::solver
