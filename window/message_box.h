// The game's messages: a plain box with its text and one OK button, or Yes and No.
#pragma once

#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

namespace quarvent {

// Opens `text` in a box titled `title` over `parent`, modal to the whole
// application, and returns at once; `answered` runs once it is dismissed, with
// true for OK or Yes. A question has Yes and No, with No the default, so Return
// and Escape both answer No. The box is wide enough that a window manager can
// show its title whole, however short the text, and deletes itself once closed.
QMessageBox* OpenMessage(QWidget* parent, const QString& title, const QString& text, bool question,
                         std::function<void(bool yes)> answered);

// The least width of a message box with this title: the title in a bold
// title-bar font, with room for the window manager's icon and buttons.
int MessageBoxMinimumWidth(const QString& title);

}  // namespace quarvent
