// Opens the game's message boxes without waiting, and keeps them wide enough for their title.
#include "window/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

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

}  // namespace

QMessageBox* OpenMessage(QWidget* parent, const QString& title, const QString& text, bool question,
                         std::function<void(bool yes)> answered) {
  const auto buttons = question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
  auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, buttons, parent);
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
  DescribeMessage(*box, title, text);
  QObject::connect(box, &QMessageBox::finished, box, [box, answered = std::move(answered)] {
    const QAbstractButton* clicked = box->clickedButton();
    answered(clicked != nullptr && clicked != box->button(QMessageBox::No));
  });
  box->setWindowModality(Qt::ApplicationModal);
  box->show();
  return box;
}

QDialog* OpenTextInput(QWidget* parent, const QString& title, const QString& prompt,
                       std::function<void(std::optional<QString> text)> answered) {
  auto* input = new QInputDialog(parent);
  input->setAttribute(Qt::WA_DeleteOnClose);
  input->setProperty("takesText", true);
  input->setWindowTitle(title);
  input->setLabelText(prompt);
  input->setInputMode(QInputDialog::TextInput);
  input->setOkButtonText(ui::Text(ui::kOkButton));
  input->setCancelButtonText(ui::Text(ui::kCancelButton));
  input->setMinimumWidth(MessageBoxMinimumWidth(title));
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
  input->show();
  return input;
}

}  // namespace quarvent
