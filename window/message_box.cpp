// Opens the game's message boxes without waiting, and keeps them wide enough for their title.
#include "window/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>
#include <cmath>

#include "window/accessibility.h"
#include "window/form_texts.h"

namespace quarvent {
namespace {

// Window managers differ; this leaves room for an icon, three buttons and padding.
constexpr int kTitleBarReserve = 140;

}  // namespace

int MessageBoxMinimumWidth(const QString& title) {
  // Title bars commonly use a bold face somewhat larger than the widgets' font.
  QFont font = QApplication::font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() * 1.25 : 12);
  return QFontMetrics(font).horizontalAdvance(title) + kTitleBarReserve;
}

namespace {

// The message box sizes itself from its layout each time it is shown, so the
// least width goes into the layout: a spacer across every column.
void KeepTitleRoom(QMessageBox& box, const QString& title) {
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(
        new QSpacerItem(MessageBoxMinimumWidth(title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
        grid->rowCount(), 0, 1, grid->columnCount());
  }
}

int Scaled(int length, double scale) { return int(std::lround(length * scale)); }

// What a dialog looks like at 1, kept on it so that each new scale starts from there.
constexpr const char* kBaseFont = "quarventBaseFont";
constexpr const char* kBaseSize = "quarventBaseSize";
constexpr const char* kBaseMargins = "quarventBaseMargins";
constexpr const char* kBaseSpacing = "quarventBaseSpacing";
constexpr const char* kBaseIcon = "quarventBaseIcon";
constexpr const char* kScale = "quarventScale";

// Qt wraps a message's text at 500 pixels and sizes the box to it each time it is shown. At a
// larger scale the text wraps at that many times 500, so that the box keeps its proportions.
void FitMessageBox(QMessageBox& box) {
  const double scale = box.property(kScale).toDouble();
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  QLayout* layout = box.layout();
  if (scale <= 1.0 || label == nullptr || layout == nullptr) return;
  const QScreen* screen = box.screen();
  const int room = screen != nullptr ? screen->availableGeometry().width() : 1 << 16;
  const int softLimit = std::min(room / 2, Scaled(500, scale));
  label->setWordWrap(false);
  layout->activate();
  int width = layout->totalMinimumSize().width();
  if (width > softLimit) {
    label->setWordWrap(true);
    layout->activate();
    width = std::max(softLimit, layout->totalMinimumSize().width());
  }
  width = std::min(width, room);
  const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                 : layout->totalMinimumSize().height();
  // Qt fits the box again at every layout request; this fit asks for none more.
  const QSize before = box.size();
  box.setFixedSize(width, height);
  QCoreApplication::removePostedEvents(&box, QEvent::LayoutRequest);
  if (box.size() == before) return;
  // Centred again for this size, over the game's window or else the screen, and kept on it.
  const QWidget* over = box.parentWidget() != nullptr ? box.parentWidget()->window() : nullptr;
  if (screen == nullptr) return;
  const QRect free = screen->availableGeometry();
  const QPoint centre =
      over != nullptr && over->isVisible() ? over->frameGeometry().center() : free.center();
  const QPoint corner = centre - QPoint(width / 2, height / 2);
  box.move(std::clamp(corner.x(), free.left(), std::max(free.left(), free.right() + 1 - width)),
           std::clamp(corner.y(), free.top(), std::max(free.top(), free.bottom() + 1 - height)));
}

// The label's height for its width can come out a pixel short of its text's height in its
// font, which cuts the last line's descenders: the label is given what the text needs.
void KeepTextWhole(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr || !label->isVisible()) return;
  const QRect inside = label->contentsRect();
  const int needed = QFontMetrics(label->font())
                         .boundingRect(QRect(0, 0, inside.width(), 1 << 20),
                                       int(label->alignment()) | Qt::TextWordWrap, label->text())
                         .height();
  const int missing = needed - inside.height();
  if (missing <= 0) return;
  label->setMinimumHeight(label->height() + missing);
  box.setMinimumHeight(0);
  box.setMaximumHeight(QWIDGETSIZE_MAX);
  box.resize(box.width(), box.height() + missing);
}

// A message box that keeps the window's scale each time it fits itself to its text: when it
// is shown and at each layout request.
class ScaledMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    FitMessageBox(*this);
    if (QLayout* l = layout()) l->activate();
    KeepTextWhole(*this);
  }
  bool event(QEvent* event) override {
    const bool result = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest) FitMessageBox(*this);
    return result;
  }
};

// A button polished by the event loop after the box has shown asks for its layout again, and
// the box lays its whole text out a second time (some 3 ms for the records' message): polished
// now, while the box is hidden, the layout made as it shows is the only one.
void PolishBeforeShowing(QWidget& box) {
  box.ensurePolished();
  for (QWidget* child : box.findChildren<QWidget*>()) {
    QCoreApplication::sendPostedEvents(child, QEvent::PolishRequest);
  }
}

}  // namespace

void ScaleDialog(QDialog& dialog, double scale) {
  const auto buttons = dialog.findChildren<QPushButton*>();
  QLayout* layout = dialog.layout();
  auto* box = qobject_cast<QMessageBox*>(&dialog);
  if (!dialog.property(kBaseFont).isValid()) {
    dialog.setProperty(kBaseFont, dialog.font());
    for (QPushButton* button : buttons) button->setProperty(kBaseSize, button->sizeHint());
    if (layout != nullptr) {
      dialog.setProperty(kBaseMargins, QVariant::fromValue(layout->contentsMargins()));
      dialog.setProperty(kBaseSpacing, layout->spacing());
    }
    if (box != nullptr) dialog.setProperty(kBaseIcon, box->iconPixmap());
  }
  QFont font = dialog.property(kBaseFont).value<QFont>();
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, int(font.pixelSize() * scale)));
  } else {
    font.setPointSizeF(font.pointSizeF() * scale);
  }
  dialog.setFont(font);
  dialog.setProperty(kScale, scale);
  // A button's least width and its padding come from the style, in pixels: they grow too.
  for (QPushButton* button : buttons) {
    const QSize base = button->property(kBaseSize).toSize();
    if (base.isValid())
      button->setMinimumSize(Scaled(base.width(), scale), Scaled(base.height(), scale));
  }
  if (box != nullptr) {
    const QPixmap icon = dialog.property(kBaseIcon).value<QPixmap>();
    if (!icon.isNull()) {
      box->setIconPixmap(scale == 1.0 ? icon
                                      : icon.scaled(icon.size() * scale, Qt::KeepAspectRatio,
                                                    Qt::SmoothTransformation));
    }
  }
  if (layout != nullptr && dialog.property(kBaseMargins).isValid()) {
    const QMargins m = dialog.property(kBaseMargins).value<QMargins>();
    layout->setContentsMargins(Scaled(m.left(), scale), Scaled(m.top(), scale),
                               Scaled(m.right(), scale), Scaled(m.bottom(), scale));
    const int spacing = dialog.property(kBaseSpacing).toInt();
    if (spacing > 0) layout->setSpacing(Scaled(spacing, scale));
  }
  // A message box fits itself to its text whenever the text is set; the input to its layout.
  if (box != nullptr) {
    box->setText(box->text());
    FitMessageBox(*box);
  } else {
    dialog.adjustSize();
  }
}

QMessageBox* OpenMessage(QWidget* parent, const QString& title, const QString& text, bool question,
                         std::function<void(bool yes)> answered, double scale) {
  const auto buttons = question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
  auto* box = new ScaledMessageBox(QMessageBox::NoIcon, title, text, buttons, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  if (question) {
    box->button(QMessageBox::Yes)->setText(ui::Text(ui::kYesButton));
    box->button(QMessageBox::No)->setText(ui::Text(ui::kNoButton));
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
  } else {
    box->button(QMessageBox::Ok)->setText(ui::Text(ui::kOkButton));
  }
  KeepTitleRoom(*box, title);
  if (scale != 1.0) ScaleDialog(*box, scale);
  DescribeMessage(*box, title, text);
  QObject::connect(box, &QMessageBox::finished, box, [box, answered = std::move(answered)] {
    const QAbstractButton* clicked = box->clickedButton();
    answered(clicked != nullptr && clicked != box->button(QMessageBox::No));
  });
  box->setWindowModality(Qt::ApplicationModal);
  PolishBeforeShowing(*box);
  box->show();
  return box;
}

QDialog* OpenTextInput(QWidget* parent, const QString& title, const QString& prompt,
                       std::function<void(std::optional<QString> text)> answered, double scale) {
  auto* input = new QInputDialog(parent);
  input->setAttribute(Qt::WA_DeleteOnClose);
  input->setProperty("takesText", true);
  input->setWindowTitle(title);
  input->setLabelText(prompt);
  input->setInputMode(QInputDialog::TextInput);
  input->setOkButtonText(ui::Text(ui::kOkButton));
  input->setCancelButtonText(ui::Text(ui::kCancelButton));
  input->setMinimumWidth(MessageBoxMinimumWidth(title));
  if (scale != 1.0) ScaleDialog(*input, scale);
  DescribeTextInput(*input, title, prompt);
  QObject::connect(input, &QDialog::finished, input,
                   [input, answered = std::move(answered)](int result) {
                     if (result == QDialog::Accepted) {
                       answered(input->textValue());
                     } else {
                       answered(std::nullopt);
                     }
                   });
  input->setWindowModality(Qt::ApplicationModal);
  PolishBeforeShowing(*input);
  input->show();
  return input;
}

}  // namespace quarvent
