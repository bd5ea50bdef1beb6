// The window's controls as a screen reader meets them: names, descriptions, roles and the
// countdown's value, all through Qt's accessibility.
#include "window/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

#include "game/rules.h"
#include "l10n/translation.h"
#include "session/key_table.h"
#include "window/board_view.h"
#include "window/form_controls.h"
#include "window/game_menu.h"
#include "window/image_view.h"
#include "window/info_group_box.h"
#include "window/main_window.h"
#include "window/picture_box.h"

namespace quarvent {
namespace {

// A picture that acts as a button when clicked (the reset picture).
constexpr const char* kPressable = "quarventPressable";

// A picture: an image, or a button (the reset picture), whose press is the click.
class PictureAccessible : public QAccessibleWidget {
 public:
  // The role is fixed here for the life of the object, so pressable has to be known when the
  // interface is made.
  PictureAccessible(QWidget* widget, bool pressable)
      : QAccessibleWidget(widget, pressable ? QAccessible::Button : QAccessible::Graphic),
        pressable_(pressable) {}

  // Puts the press in front of the actions that the widget base class already offers, and leaves
  // those in the list.
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (pressable_) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& name) override {
    // A PictureBox also gets this class, but with pressable false, so its actions go to the base
    // class, as does any name other than the press.
    auto* view = qobject_cast<ImageView*>(widget());
    if (pressable_ && view != nullptr && name == pressAction()) {
      // Emits the signal directly, so whatever is connected to the picture's click runs without a
      // mouse event.
      emit view->clicked();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  bool pressable_;
};

// The countdown: its name, the seconds left as its value and, in words, as its description.
// The two digit pictures are its children.
class CountdownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit CountdownAccessible(CountdownPanel* panel)
      : QAccessibleWidget(panel, QAccessible::StaticText), panel_(*panel) {}

  // Qt asks here whether the object has a value. The cast matters: the value interface is the
  // second base class, and a void pointer has to point at that part of the object, not at its
  // start.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // Number and sentence are built from the panel at each query, so they can't lag behind it. With
  // 12 seconds left the value is "12" and the description holds the same 12; the name comes from
  // the base class.
  QString text(QAccessible::Text kind) const override {
    const int seconds = panel_.SecondsLeft();
    if (kind == QAccessible::Value) return QString::number(seconds);
    if (kind == QAccessible::Description)
      return l10n::Tr("Window", "Sekunden übrig: %1").arg(seconds);
    return QAccessibleWidget::text(kind);
  }

  QVariant currentValue() const override { return panel_.SecondsLeft(); }
  // Only the game's clock sets the countdown.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return panel_.SecondsAtStart(); }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  const CountdownPanel& panel_;
};

// Qt calls this with the object's own class name first and then with those of its base classes,
// until a factory returns an interface. Null therefore means "not ours" and leaves the widget to
// Qt's standard interfaces.
QAccessibleInterface* AccessibleWidget(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  const auto is = [&className](const QMetaObject& type) {
    return className == QLatin1String(type.className());
  };
  // A window of its own, which screen readers present as a frame with its title.
  if (is(TForm1::staticMetaObject)) return new QAccessibleWidget(widget, QAccessible::Window);
  if (is(BoardView::staticMetaObject)) return new QAccessibleWidget(widget, QAccessible::Canvas);
  if (is(ImageView::staticMetaObject)) {
    // The property is read just once, because Qt keeps the interface it gets for an object.
    return new PictureAccessible(widget, widget->property(kPressable).toBool());
  }
  if (is(PictureBox::staticMetaObject)) return new PictureAccessible(widget, false);
  if (is(CountdownPanel::staticMetaObject)) {
    return new CountdownAccessible(static_cast<CountdownPanel*>(widget));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleWidgets() {
  // The static's initialiser runs on the first call only, so later calls install nothing.
  static const bool installed = [] {
    QAccessible::installFactory(&AccessibleWidget);
    return true;
  }();
  (void)installed;
}

void DescribeControls(FormControls& c) {
  c.board->setAccessibleName(l10n::Tr("Window", "Spielfeld"));
  c.board->setAccessibleDescription(l10n::Tr(
      "Window", "Das Gebäude von oben, 34 mal 50 Felder. Die Pfeiltasten bewegen Ihren Spieler."));
  c.sidePanel->setAccessibleName(l10n::Tr("Window", "Seitenleiste"));

  // Must be set before anything asks for this picture's interface; otherwise it would stay a plain
  // image without a press.
  c.resetButton->setProperty(kPressable, true);
  c.resetButton->setAccessibleName(l10n::Tr("Window", "Reset"));
  c.resetButton->setAccessibleDescription(
      l10n::Tr("Window", "Öffnet alle geschlossenen Türen wieder. Taste: %1")
          .arg(KeysOf(GameAction(GameKey::Reset))));
  c.key->setAccessibleName(l10n::Tr("Window", "Schlüssel"));
  c.key->setAccessibleDescription(
      l10n::Tr("Window", "Alle Türen sind zu: der Weg zum Ausgang ist offen."));

  // Only the name is set: the description comes from CountdownAccessible, which builds it from the
  // seconds.
  c.countdownPanel->setAccessibleName(l10n::Tr("Window", "Countdown"));
  c.tensDigit->setAccessibleName(l10n::Tr("Window", "Zehnerstelle"));
  c.unitsDigit->setAccessibleName(l10n::Tr("Window", "Einerstelle"));

  // Copies the title as it is now, so the group needs its title before this call.
  c.infoGroup->setAccessibleName(c.infoGroup->title());
  c.infoGroup->setAccessibleDescription(
      l10n::Tr("Window", "Wer das Spiel gemacht hat und wie man ihn erreicht"));

  c.winBanner->setAccessibleName(l10n::Tr("Window", "Gewonnen"));
  c.pauseCover->setAccessibleName(l10n::Tr("Window", "Pause"));
  c.pauseCover->setAccessibleDescription(l10n::Tr("Window", "Weiter mit P"));
}

// The embedded digits show the built-in building's seconds.
CountdownPanel::CountdownPanel(QWidget* parent)
    : QFrame(parent), secondsLeft_(kCountdownSeconds), secondsAtStart_(kCountdownSeconds) {}

// The new start is stored before Shows sends its events, so a reader that asks for the maximum in
// response gets the new one.
void CountdownPanel::StartsAt(int seconds) {
  secondsAtStart_ = seconds;
  Shows(seconds);
}

void CountdownPanel::Shows(int seconds) {
  if (seconds == secondsLeft_) return;
  secondsLeft_ = seconds;
  // The seconds are already stored at this point, so a screen reader started later still reads the
  // right number.
  if (!QAccessible::isActive()) return;
  QAccessibleValueChangeEvent value(this, seconds);
  QAccessible::updateAccessibility(&value);
  // The description contains the seconds too: going from 12 to 11 changes both texts, and each
  // change has its own event.
  QAccessibleEvent description(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&description);
}

void DescribeMessage(QMessageBox& box, const QString& title, const QString& text) {
  box.setAccessibleName(title);
  box.setAccessibleDescription(text);
}

void DescribeTextInput(QDialog& input, const QString& title, const QString& prompt) {
  input.setAccessibleName(title);
  input.setAccessibleDescription(prompt);
  // The search covers nested children as well, but finds only a line that already exists; without
  // one, just the dialog is described.
  if (auto* line = input.findChild<QLineEdit*>()) line->setAccessibleName(prompt);
}

void DescribeMenu(QMenu& menu) {
  menu.setAccessibleName(l10n::Tr("Window", "Menü"));
  menu.setAccessibleDescription(l10n::Tr("Window", "Alle Befehle mit ihren Tasten"));
  // Submenus at any depth are found, provided they are already children of the menu, so call this
  // once the menu is built.
  for (QMenu* submenu : menu.findChildren<QMenu*>()) submenu->setAccessibleName(submenu->title());
}

}  // namespace quarvent
