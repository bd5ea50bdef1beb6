// The game's modal messages: a plain box with its text and one OK button, or Yes and No.
#pragma once

#include <QString>

class QWidget;

namespace quarvent {

// Shows `text` in a modal box titled `title` over `parent` and returns once it
// is dismissed. The box is wide enough that a window manager can show its title
// whole, however short the text.
void ShowModalMessage(QWidget* parent, const QString& title, const QString& text);

// Asks `question` in a modal box with Yes and No over `parent`; No is the
// default button, so Return and Escape both answer No. Returns whether the
// answer was Yes.
bool AskModalQuestion(QWidget* parent, const QString& title, const QString& question);

// The least width of a message box with this title: the title in a bold
// title-bar font, with room for the window manager's icon and buttons.
int MessageBoxMinimumWidth(const QString& title);

}  // namespace quarvent
