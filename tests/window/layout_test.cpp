// Start-up order and the window's controls: places, sizes, looks and visibility.
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "tests/support/window_fixture.h"
#include "window/board_view.h"
#include "window/image_view.h"
#include "window/info_group_box.h"
#include "window/message_box.h"
#include "window/picture_box.h"

namespace quarvent::testing {
namespace {

TEST(StartUp, ShowsTheOpeningMessageBeforeTheWindowAndThenStartsTheGame) {
  EventLog log;
  RecordingSoundOutput sounds{log};
  MessageAnswerer answerer{log};
  bool windowVisibleDuringMessage = true;
  bool inputOnDuringMessage = true;
  bool timersRunningDuringMessage = false;
  TForm1* creating = nullptr;
  answerer.whileOpen = [&](QMessageBox& box) {
    creating = qobject_cast<TForm1*>(box.parentWidget());
    ASSERT_NE(creating, nullptr);
    windowVisibleDuringMessage = creating->isVisible();
    inputOnDuringMessage = creating->State().InputEnabled;
    timersRunningDuringMessage = creating->Timer1->isActive() && creating->Timer2->isEnabled();
    EXPECT_EQ(box.windowTitle(), "Quarvent");
  };
  TForm1 form(sounds);
  EXPECT_EQ(log.lines, std::vector<std::string>{
                           "message Steuern sie ihren grünen Spieler mit den Pfeiltasten"});
  EXPECT_EQ(creating, &form);
  EXPECT_FALSE(windowVisibleDuringMessage);
  EXPECT_FALSE(inputOnDuringMessage);
  EXPECT_TRUE(timersRunningDuringMessage);
  EXPECT_TRUE(form.State().InputEnabled);
  EXPECT_EQ(form.State().PlayerX, 16);
  EXPECT_EQ(form.State().PlayerY, 46);
  EXPECT_FALSE(form.Timer3->isActive());
}

TEST_F(WindowTest, WindowHasItsTitleSizeAndColour) {
  EXPECT_EQ(form->windowTitle(), "Quarvent - Das logische und mathematische Problem ");
  EXPECT_EQ(form->size(), QSize(488, 500));
  EXPECT_EQ(form->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_FALSE(form->windowIcon().isNull());
  EXPECT_EQ(form->Timer1->interval(), 1000);
  EXPECT_EQ(form->Timer2->interval(), 10);
  EXPECT_EQ(form->Timer3->interval(), 1000);
}

TEST_F(WindowTest, ControlsSitWhereTheLayoutPutsThem) {
  struct Place {
    QWidget* control;
    QWidget* parent;
    QRect geometry;
    bool shown;
  };
  const std::vector<Place> places = {
      {form->PaintBox1, form.get(), {0, 0, 340, 500}, true},
      {form->Panel1, form.get(), {340, 0, 148, 500}, true},
      {form->SpeedButton1, form->Panel1, {40, 208, 15, 17}, false},
      {form->BitBtn3, form->Panel1, {8, 208, 25, 17}, false},
      {form->Image321, form->Panel1, {0, 72, 137, 129}, false},
      {form->Image322, form->Panel1, {8, 8, 49, 25}, false},
      {form->Panel2, form->Panel1, {64, 16, 57, 49}, false},
      {form->Image1, form->Panel2, {2, 2, 23, 45}, true},
      {form->Image2, form->Panel2, {32, 2, 23, 45}, true},
      {form->GroupBox1, form->Panel1, {1, 208, 146, 291}, true},
      {form->Label1, form->GroupBox1, {8, 16, 121, 57}, true},
      {form->Label2, form->GroupBox1, {9, 64, 144, 57}, true},
      {form->Label4, form->GroupBox1, {8, 142, 136, 144}, true},
      {form->Label5, form->GroupBox1, {8, 232, 137, 51}, true},
      {form->Image323, form.get(), {0, 200, 337, 137}, false},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.control->objectName().toStdString());
    EXPECT_EQ(p.control->parentWidget(), p.parent);
    EXPECT_EQ(p.control->geometry(), p.geometry);
    EXPECT_EQ(!p.control->isHidden(), p.shown);
  }
  EXPECT_TRUE(form->Memo1->isHidden());
  EXPECT_EQ(form->Memo1->parentWidget(), form->Panel1);
  EXPECT_EQ(form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(form->BitBtn3->text(), "CodeGen");
  EXPECT_EQ(form->GroupBox1->title(), "Infos");
}

TEST_F(WindowTest, PanelsAndInfoLabelsLookAsDesigned) {
  EXPECT_EQ(form->Panel1->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(form->Panel2->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(form->Panel2->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(form->GroupBox1->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(form->GroupBox1->palette().color(QPalette::WindowText), QColor(Qt::white));

  struct LabelLook {
    QLabel* label;
    int pixelSize;
    bool bold;
    bool italic;
  };
  for (const LabelLook& l :
       {LabelLook{form->Label1, 16, true, false}, LabelLook{form->Label2, 16, true, false},
        LabelLook{form->Label4, 16, true, false}, LabelLook{form->Label5, 13, false, true}}) {
    SCOPED_TRACE(l.label->objectName().toStdString());
    EXPECT_EQ(l.label->font().pixelSize(), l.pixelSize);
    EXPECT_EQ(l.label->font().bold(), l.bold);
    EXPECT_EQ(l.label->font().italic(), l.italic);
    EXPECT_TRUE(l.label->wordWrap());
    // "Times New Roman" is drawn with its metric twin on Linux.
    EXPECT_EQ(QFontInfo(l.label->font()).family(), "Liberation Serif");
    EXPECT_EQ(l.label->palette().color(QPalette::WindowText), QColor(Qt::white));
  }
  EXPECT_EQ(form->Label1->text(), "Game created by Kim Muster");
  EXPECT_EQ(form->Label2->text(), "Website: www.example.org");
  EXPECT_EQ(form->Label4->text(), "Schickt eure Code-Anfragen an info@example.org");
  EXPECT_EQ(form->Label5->text(), "Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail");
}

// The caption "Infos" sits on the frame's top line, 8 pixels in; the frame
// shows grey and white on the black panel, left and right of the caption.
TEST_F(WindowTest, InfosCaptionSitsOnTheVisibleFrameLine) {
  auto* group = qobject_cast<InfoGroupBox*>(form->GroupBox1);
  ASSERT_NE(group, nullptr);
  const QImage image = group->grab().toImage();
  const int top = group->FrameTop();
  const QRect caption = group->CaptionRect();
  EXPECT_EQ(caption.left(), 8);
  ASSERT_GT(top, caption.top());
  ASSERT_LT(top, caption.bottom());

  const QColor grey(128, 128, 128), white(Qt::white), black(Qt::black);
  for (int x = 2; x < 8; ++x)
    EXPECT_EQ(image.pixelColor(x, top), grey) << "frame left of caption, x " << x;
  EXPECT_EQ(image.pixelColor(caption.right() + 4, top), grey) << "frame right of the caption";
  EXPECT_EQ(image.pixelColor(0, image.height() / 2), grey) << "left edge";
  EXPECT_EQ(image.pixelColor(1, image.height() / 2), white) << "left edge's light line";
  EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() / 2), white) << "right edge";
  EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 1), white) << "bottom edge";

  // White text above and below the frame line, and black gaps on the line
  // itself: the caption covers the frame there.
  bool textAbove = false, textBelow = false, gapOnLine = false;
  for (int x = caption.left(); x <= caption.right(); ++x) {
    for (int y = caption.top(); y <= caption.bottom(); ++y) {
      const QColor c = image.pixelColor(x, y);
      if (c.lightness() > 200 && y < top) textAbove = true;
      if (c.lightness() > 200 && y > top + 1) textBelow = true;
    }
    if (image.pixelColor(x, top) == black) gapOnLine = true;
  }
  EXPECT_TRUE(textAbove);
  EXPECT_TRUE(textBelow);
  EXPECT_TRUE(gapOnLine);
}

// Messages are plain: no icon, an OK button with only its text, and wide enough
// for the title even when the text is as short as " Game Over ".
TEST(MessageBox, IsPlainAndWideEnoughForItsTitle) {
  EventLog log;
  MessageAnswerer answerer{log};
  QSize size;
  bool okHasIcon = true;
  QString okText;
  answerer.whileOpen = [&](QMessageBox& box) {
    size = box.size();
    okHasIcon = !box.button(QMessageBox::Ok)->icon().isNull();
    okText = box.button(QMessageBox::Ok)->text();
    EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box.windowTitle(), "Quarvent");
  };
  ShowModalMessage(nullptr, "Quarvent", " Game Over ");
  EXPECT_EQ(log.lines, std::vector<std::string>{"message  Game Over "});
  EXPECT_FALSE(okHasIcon);
  EXPECT_EQ(okText.remove('&'), "OK");
  EXPECT_GE(size.width(), MessageBoxMinimumWidth("Quarvent"));
  // The title in bold at twice the widgets' font size still fits.
  QFont bold = QApplication::font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 2);
  EXPECT_GT(size.width(), QFontMetrics(bold).horizontalAdvance("Quarvent") + 60);
}

TEST_F(WindowTest, WideningTheWindowWidensTheBoardAreaAndKeepsThePanelRight) {
  form->resize(700, 620);
  EXPECT_EQ(form->PaintBox1->geometry(), QRect(0, 0, 552, 620));
  EXPECT_EQ(form->Panel1->geometry(), QRect(552, 0, 148, 620));
  EXPECT_EQ(form->GroupBox1->geometry(), QRect(1, 328, 146, 291));
  EXPECT_EQ(form->Image321->geometry(), QRect(0, 72, 137, 129));
}

}  // namespace
}  // namespace quarvent::testing
