// The game's messages: a plain box with its text and one OK button, or Yes and No; and a line to
// type into.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QMessageBox;
class QWidget;

namespace quarvent {

// Opens `text` in a box titled `title` over `parent`, modal to the whole
// application, and returns at once; `answered` runs once it is dismissed, with
// true for OK or Yes. A question has Yes and No, with No the default, so Return
// and Escape both answer No. The box is wide enough that a window manager can
// show its title whole, however short the text, and deletes itself once closed.
// At a window `scale` above 1 its text, buttons and spacing are that many times
// their size.
QMessageBox* OpenMessage(QWidget* parent, const QString& title, const QString& text, bool question,
                         std::function<void(bool yes)> answered, double scale = 1.0);

// Opens a one-line text input titled `title` with `prompt` over `parent`, modal
// to the whole application, and returns at once; `answered` runs once it is
// dismissed, with the text for OK and nothing for Cancel. The game's keys
// leave the input alone while it is open (property "takesText"). It grows with
// `scale` as a message does.
QDialog* OpenTextInput(QWidget* parent, const QString& title, const QString& prompt,
                       std::function<void(std::optional<QString> text)> answered,
                       double scale = 1.0);

// Shows an open message or input at `scale` times the size it has at 1 (text, buttons, icon
// and the room around them), for a window whose scale changed while it is open. The title bar
// is the window manager's and stays as it is.
void ScaleDialog(QDialog& dialog, double scale);

// The least width of a message box with this title: the title in a bold
// title-bar font, with room for the window manager's icon and buttons.
int MessageBoxMinimumWidth(const QString& title);

}  // namespace quarvent
