// The menu of every command, each with its key: opened by F10, the keyboard's menu key and a
// right click on the side panel.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

#include "game/difficulty.h"
#include "session/key_table.h"

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace quarvent {

// The commands are the key table's actions, carried out as if their key had
// been pressed; the difficulties are the session's to choose. Every entry
// names its keys as the table binds them. The menu opens without waiting
// (popup), so the window's timers and the session's time go on; the game
// stands still while it is open (`opened`).
class GameMenu : public QObject {
  Q_OBJECT

 public:
  struct Hooks {
    std::function<void(const KeyAction&)> run;         // a command chosen
    std::function<void(Difficulty)> chooseDifficulty;  // a difficulty chosen
    std::function<Difficulty()> difficulty;            // the one now chosen
    std::function<bool()> canUndo;
    std::function<bool()> canRedo;
    std::function<void(bool open)> opened;  // the menu opened, or closed
  };
  GameMenu(QWidget& window, Hooks hooks);

  // Opens the menu with its top left corner at `globalPosition`.
  void Open(QPoint globalPosition);
  bool IsOpen() const;
  QMenu& Menu() { return *menu_; }

 private:
  QAction* Add(QMenu& menu, const char* label, const KeyAction& action);

  Hooks hooks_;
  QMenu* menu_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QActionGroup* difficulties_ = nullptr;
};

// The keys bound to `action`, as a player reads them ("U, Strg+Z"); the keypad's
// and Shift's forms of a key are left out.
QString KeysOf(const KeyAction& action);

}  // namespace quarvent
