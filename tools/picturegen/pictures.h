// The drawing functions of the game's pictures, one per picture file.
#pragma once

#include <QImage>

namespace quarvent::picturegen {

// 247 x 228, transparent around a round red push-button labelled RESET.
QImage DrawResetButton();

// 168 x 75, transparent around a brass key lying with its bow on the left.
QImage DrawBrassKey();

// 490 x 178, the word ("GEWONNEN", "YOU WIN") in silver and blue on white.
// `family` draws the letters: Liberation Sans, or a CJK face for a word in its script.
QImage DrawWinBanner(const QString& word,
                     const QString& family = QStringLiteral("Liberation Sans"));

// 14 x 28, palette image of a dim seven-segment digit 0 to 9 on black.
QImage DrawSevenSegmentDigit(int digit);

// size x size, a sheet of paper with a quill; each size has its own drawing.
QImage DrawWindowIcon(int size);

}  // namespace quarvent::picturegen
