// Builds the command menu from the key table and carries out what is chosen.
#include "window/game_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

#include "l10n/translation.h"
#include "session/controls_text.h"
#include "window/accessibility.h"

namespace quarvent {
namespace {

using l10n::Tr;

// A key as F1 names it ("Strg+Plus" in German), in the player's language.
QString KeyName(std::string_view keys) {
  return QString::fromStdString(
      l10n::Rendered(controls_text::KeyName(keys), controls_text::kContext));
}

}  // namespace

QString KeysOf(const KeyAction& action) {
  QStringList keys;
  for (const KeyBinding& binding : kKeyTable) {
    // "=" is the unshifted "+" of many keyboards: the same key as Ctrl++.
    if (binding.keys == "Ctrl+=" || !SameAction(binding.action, action)) continue;
    keys << KeyName(binding.keys);
  }
  return keys.join(QStringLiteral(", "));
}

GameMenu::GameMenu(QWidget& window, Hooks hooks) : QObject(&window), hooks_(std::move(hooks)) {
  menu_ = new QMenu(&window);
  menu_->setObjectName("GameMenu");
  QMenu& m = *menu_;
  Add(m, QUARVENT_TEXT("Menu", "Neues Gebäude"), GameAction(GameKey::NextBuilding));
  Add(m, QUARVENT_TEXT("Menu", "Gebäude neu beginnen"), GameAction(GameKey::Restart));
  Add(m, QUARVENT_TEXT("Menu", "Gebäude nach Nummer …"), GameAction(GameKey::BuildingNumber));
  Add(m, QUARVENT_TEXT("Menu", "Gebäude des Tages"), GameAction(GameKey::DailyBuilding));
  QMenu* levels = m.addMenu(Tr("Menu", "Schwierigkeit"));
  levels->setObjectName("DifficultyMenu");
  difficulties_ = new QActionGroup(this);
  const std::pair<Difficulty, const char*> steps[] = {
      {Difficulty::Easy, QUARVENT_TEXT("Menu", "Leicht: 6 bis 7 Räume, 90 s")},
      {Difficulty::Normal, QUARVENT_TEXT("Menu", "Normal: 6 bis 14 Räume, 60 s")},
      {Difficulty::Hard, QUARVENT_TEXT("Menu", "Schwer: 12 bis 14 Räume, 45 s")},
  };
  for (const auto& [difficulty, label] : steps) {
    QAction* entry = levels->addAction(Tr("Menu", label));
    entry->setCheckable(true);
    entry->setData(int(difficulty));
    entry->setObjectName(QStringLiteral("Difficulty_") +
                         QString::fromUtf8(DifficultyName(difficulty).data()));
    difficulties_->addAction(entry);
    connect(entry, &QAction::triggered, this,
            [this, d = difficulty] { hooks_.chooseDifficulty(d); });
  }
  m.addSeparator();
  undo_ = Add(m, QUARVENT_TEXT("Menu", "Zug zurücknehmen"), GameAction(GameKey::Undo));
  redo_ = Add(m, QUARVENT_TEXT("Menu", "Zug wiederholen"), GameAction(GameKey::Redo));
  Add(m, QUARVENT_TEXT("Menu", "Tipp"), GameAction(GameKey::Hint));
  Add(m, QUARVENT_TEXT("Menu", "Reset-Knopf drücken"), GameAction(GameKey::Reset));
  m.addSeparator();
  Add(m, QUARVENT_TEXT("Menu", "Pause"), GameAction(GameKey::Pause));
  Add(m, QUARVENT_TEXT("Menu", "Ton aus und an"), GameAction(GameKey::Mute));
  Add(m, QUARVENT_TEXT("Menu", "Statistik"), GameAction(GameKey::Records));
  m.addSeparator();
  Add(m, QUARVENT_TEXT("Menu", "Größer"), ZoomAction(Zoom::In));
  Add(m, QUARVENT_TEXT("Menu", "Kleiner"), ZoomAction(Zoom::Out));
  Add(m, QUARVENT_TEXT("Menu", "Eigene Größe"), ZoomAction(Zoom::Back));
  Add(m, QUARVENT_TEXT("Menu", "Formen und Farben für Farbenblinde an und aus"), ColorsAction());
  m.addSeparator();
  Add(m, QUARVENT_TEXT("Menu", "Steuerung"), GameAction(GameKey::Help));
  Add(m, QUARVENT_TEXT("Menu", "Beenden"), CloseAction());

  DescribeMenu(m);

  // Closed before a chosen entry runs (Qt hides the menu first), so the game
  // goes on before the command is carried out.
  connect(menu_, &QMenu::aboutToHide, this, [this] { hooks_.opened(false); });
}

// After a tab, a menu shows the text in its column of keys.
QAction* GameMenu::Add(QMenu& menu, const char* label, const KeyAction& action) {
  QAction* entry = menu.addAction(Tr("Menu", label) + QLatin1Char('\t') + KeysOf(action));
  connect(entry, &QAction::triggered, this, [this, action] { hooks_.run(action); });
  return entry;
}

void GameMenu::Open(QPoint globalPosition) {
  if (menu_->isVisible()) return;
  // Read before the menu holds the game, which takes no moves while it stands still.
  undo_->setEnabled(hooks_.canUndo());
  redo_->setEnabled(hooks_.canRedo());
  for (QAction* entry : difficulties_->actions()) {
    entry->setChecked(entry->data().toInt() == int(hooks_.difficulty()));
  }
  hooks_.opened(true);
  menu_->popup(globalPosition);
}

bool GameMenu::IsOpen() const { return menu_->isVisible(); }

}  // namespace quarvent
