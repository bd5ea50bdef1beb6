// Start-up order and the window's controls: places, sizes, looks and visibility.
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <optional>

#include "tests/support/window_fixture.h"
#include "window/board_view.h"
#include "window/image_view.h"
#include "window/info_group_box.h"
#include "window/message_box.h"
#include "window/picture_box.h"
#include "window/polling_timer.h"

namespace quarvent::testing {
namespace {

// The board under the opening message is blank floor; the window appears once
// the message has been read, and the game begins then.
TEST(StartUp, ShowsTheOpeningMessageBeforeTheWindowAndThenStartsTheGame) {
  // Locals go in reverse order, so the log outlives the sounds and the answerer that are built on
  // it, and the sounds outlive the window built later.
  EventLog log;
  RecordingSoundOutput sounds{log};
  MessageAnswerer answerer{log};
  // Each starting value is the opposite of what the test expects at the end. If the callback below
  // never runs, the checks on these values fail instead of passing by accident.
  bool windowVisibleDuringMessage = true;
  bool inputOnDuringMessage = true;
  bool timersRunningDuringMessage = false;
  bool boardBlankDuringMessage = false;
  TForm1* opening = nullptr;
  // Runs while the message is open, the one moment when the state before the game can be seen. An
  // ASSERT in here leaves only this lambda, not the test, so the results are copied out and
  // checked again at the end.
  answerer.whileOpen = [&](QMessageBox& box) {
    opening = qobject_cast<TForm1*>(box.parentWidget());
    ASSERT_NE(opening, nullptr);
    windowVisibleDuringMessage = opening->isVisible();
    inputOnDuringMessage = opening->GameSession().State().InputEnabled;
    timersRunningDuringMessage = opening->findChild<QTimer*>("Timer1")->isActive() &&
                                 opening->findChild<PollingTimer*>("Timer2")->isEnabled();
    boardBlankDuringMessage = OnlyFloorShown(opening->findChild<BoardView*>("PaintBox1")->Buffer());
    EXPECT_EQ(box.windowTitle(), "Quarvent");
  };
  TForm1 form(sounds);
  form.ShowWhenReady();
  // ShowWhenReady() must return with the window still hidden. The wait below runs the event loop,
  // in which the message is answered and the window appears, for at most 5 seconds.
  EXPECT_FALSE(form.isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.isVisible(); }, 5000));
  // The whole log is compared, not searched: a second message, or a sound written to the same log,
  // would make the list longer and fail here.
  EXPECT_EQ(log.lines, std::vector<std::string>{
                           "message Steuern sie ihren grünen Spieler mit den Pfeiltasten"});
  EXPECT_EQ(opening, &form);
  EXPECT_FALSE(windowVisibleDuringMessage);
  EXPECT_FALSE(inputOnDuringMessage);
  EXPECT_TRUE(timersRunningDuringMessage);
  EXPECT_TRUE(boardBlankDuringMessage);
  EXPECT_TRUE(form.GameSession().State().InputEnabled);
  EXPECT_EQ(form.GameSession().State().PlayerX, 16);
  EXPECT_EQ(form.GameSession().State().PlayerY, 46);
  // Timer3 drives the countdown, so it must stay idle at the start of a game although the other
  // two timers are already running.
  EXPECT_FALSE(form.findChild<QTimer*>("Timer3")->isActive());
}

TEST_F(WindowTest, WindowHasItsTitleSizeAndColour) {
  // The space at the end belongs to the title, and the comparison is exact.
  EXPECT_EQ(form->windowTitle(), "Quarvent - Das logische und mathematische Problem ");
  EXPECT_EQ(form->size(), QSize(488, 500));
  EXPECT_EQ(form->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_FALSE(form->windowIcon().isNull());
  EXPECT_EQ(Child<QTimer>("Timer1")->interval(), 1000);
  EXPECT_EQ(Child<PollingTimer>("Timer2")->interval(), 10);
  EXPECT_EQ(Child<QTimer>("Timer3")->interval(), 1000);
}

TEST_F(WindowTest, ControlsSitWhereTheLayoutPutsThem) {
  // Geometry is relative to the parent, given as x, y, width and height. Image1 at 2,2 in Panel2
  // at 64,16 in Panel1 at 340,0 therefore lies at 340 + 64 + 2 = 406 and 16 + 2 = 18 in the
  // window.
  struct Place {
    QWidget* control;
    QWidget* parent;
    QRect geometry;
    bool shown;
  };
  // The board area and the panel fill the window side by side: 340 + 148 = 488, the window's
  // width. Changing one width means changing the other or the window.
  const std::vector<Place> places = {
      {Child("PaintBox1"), form.get(), {0, 0, 340, 500}, true},
      {Child("Panel1"), form.get(), {340, 0, 148, 500}, true},
      {Child("SpeedButton1"), Child("Panel1"), {40, 208, 15, 17}, false},
      {Child("BitBtn3"), Child("Panel1"), {8, 208, 25, 17}, false},
      {Child("Image321"), Child("Panel1"), {0, 72, 137, 129}, false},
      {Child("Image322"), Child("Panel1"), {8, 8, 49, 25}, false},
      {Child("Panel2"), Child("Panel1"), {64, 16, 57, 49}, false},
      {Child("Image1"), Child("Panel2"), {2, 2, 23, 45}, true},
      {Child("Image2"), Child("Panel2"), {32, 2, 23, 45}, true},
      {Child("GroupBox1"), Child("Panel1"), {1, 208, 146, 291}, true},
      {Child("Label1"), Child("GroupBox1"), {8, 16, 121, 57}, true},
      {Child("Label2"), Child("GroupBox1"), {9, 64, 144, 57}, true},
      {Child("Label4"), Child("GroupBox1"), {8, 142, 136, 144}, true},
      {Child("Label5"), Child("GroupBox1"), {8, 232, 137, 51}, true},
      {Child("Image323"), form.get(), {0, 200, 337, 137}, false},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.control->objectName().toStdString());
    EXPECT_EQ(p.control->parentWidget(), p.parent);
    EXPECT_EQ(p.control->geometry(), p.geometry);
    // isHidden() asks about the control itself, while isVisible() is also false when a parent is
    // hidden. Image1 and Image2 count as shown here although their parent Panel2 is hidden, so
    // that showing the panel shows them too.
    EXPECT_EQ(!p.control->isHidden(), p.shown);
  }
  EXPECT_TRUE(Child<QPlainTextEdit>("Memo1")->isHidden());
  EXPECT_EQ(Child<QPlainTextEdit>("Memo1")->parentWidget(), Child("Panel1"));
  EXPECT_EQ(Child<QPlainTextEdit>("Memo1")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(Child<QPushButton>("BitBtn3")->text(), "CodeGen");
  EXPECT_EQ(Child<QGroupBox>("GroupBox1")->title(), "Infos");
}

TEST_F(WindowTest, PanelsAndInfoLabelsLookAsDesigned) {
  EXPECT_EQ(Child<QFrame>("Panel1")->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(Child<QFrame>("Panel2")->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(Child<QFrame>("Panel2")->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(Child<QGroupBox>("GroupBox1")->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(Child<QGroupBox>("GroupBox1")->palette().color(QPalette::WindowText),
            QColor(Qt::white));

  struct LabelLook {
    QLabel* label;
    int pixelSize;
    bool bold;
    bool italic;
  };
  for (const LabelLook& l : {LabelLook{Child<QLabel>("Label1"), 16, true, false},
                             LabelLook{Child<QLabel>("Label2"), 16, true, false},
                             LabelLook{Child<QLabel>("Label4"), 16, true, false},
                             LabelLook{Child<QLabel>("Label5"), 13, false, true}}) {
    SCOPED_TRACE(l.label->objectName().toStdString());
    // pixelSize() is -1 for a font set in points, so this also checks that the size was given in
    // pixels. The QFont holds what was asked for; QFontInfo below tells which family was really
    // found.
    EXPECT_EQ(l.label->font().pixelSize(), l.pixelSize);
    EXPECT_EQ(l.label->font().bold(), l.bold);
    EXPECT_EQ(l.label->font().italic(), l.italic);
    EXPECT_TRUE(l.label->wordWrap());
    // "Times New Roman" is drawn with its metric twin on Linux.
    EXPECT_EQ(QFontInfo(l.label->font()).family(), "Liberation Serif");
    EXPECT_EQ(l.label->palette().color(QPalette::WindowText), QColor(Qt::white));
  }
  EXPECT_EQ(Child<QLabel>("Label1")->text(), "Game created by Kim Muster");
  EXPECT_EQ(Child<QLabel>("Label2")->text(), "Website: www.example.org");
  EXPECT_EQ(Child<QLabel>("Label4")->text(), "Schickt eure Code-Anfragen an info@example.org");
  EXPECT_EQ(Child<QLabel>("Label5")->text(),
            "Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail");
}

// The caption "Infos" sits on the frame's top line, 8 pixels in; the frame
// shows grey and white on the black panel, left and right of the caption.
TEST_F(WindowTest, InfosCaptionSitsOnTheVisibleFrameLine) {
  auto* group = qobject_cast<InfoGroupBox*>(Child("GroupBox1"));
  ASSERT_NE(group, nullptr);
  // The checks below use the widget's coordinates as image pixels, which needs a grab with one
  // device pixel per logical pixel.
  const QImage image = group->grab().toImage();
  const int top = group->FrameTop();
  const QRect caption = group->CaptionRect();
  EXPECT_EQ(caption.left(), 8);
  // QRect::bottom() is the last row inside the rectangle. The frame line must lie strictly within
  // the caption, or there would be no rows above and below it to search for text.
  ASSERT_GT(top, caption.top());
  ASSERT_LT(top, caption.bottom());

  const QColor grey(128, 128, 128), white(Qt::white), black(Qt::black);
  // Columns 0 and 1 belong to the left edge, with its grey and its white line, and the caption
  // begins at 8, so the plain top line is columns 2 to 7.
  for (int x = 2; x < 8; ++x)
    EXPECT_EQ(image.pixelColor(x, top), grey) << "frame left of caption, x " << x;
  EXPECT_EQ(image.pixelColor(caption.right() + 4, top), grey) << "frame right of the caption";
  // Half the height and half the width keep these samples away from the corners and the caption.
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
      // Lightness runs from 0 to 255. The frame's grey has 128 and white has 255, so a limit of
      // 200 lets text count but not the grey line.
      if (c.lightness() > 200 && y < top) textAbove = true;
      // One more row is left out below the line, so that a white line right under the grey one
      // cannot pass for text.
      if (c.lightness() > 200 && y > top + 1) textBelow = true;
    }
    // One pure black pixel is enough. A frame drawn through the caption would leave only grey or
    // text colours on this row.
    if (image.pixelColor(x, top) == black) gapOnLine = true;
  }
  EXPECT_TRUE(textAbove);
  EXPECT_TRUE(textBelow);
  EXPECT_TRUE(gapOnLine);
}

// Messages are plain: no icon, an OK button with only its text, and wide enough
// for the title even when the text is as short as " Game Over ". Opening one
// returns at once; OK answers it.
TEST(MessageBox, IsPlainAndWideEnoughForItsTitle) {
  EventLog log;
  MessageAnswerer answerer{log};
  // A default QSize has a width of -1, so the width checks at the end also fail if the box was
  // never looked at.
  QSize size;
  bool okHasIcon = true;
  QString okText;
  answerer.whileOpen = [&](QMessageBox& box) {
    size = box.size();
    okHasIcon = !box.button(QMessageBox::Ok)->icon().isNull();
    okText = box.button(QMessageBox::Ok)->text();
    EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box.windowTitle(), "Quarvent");
    EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
  };
  // Empty means not answered yet, which a plain bool could not tell from a "no".
  std::optional<bool> answer;
  OpenMessage(nullptr, "Quarvent", " Game Over ", false, [&](bool yes) { answer = yes; });
  EXPECT_FALSE(answer.has_value());
  answerer.AnswerOpen();
  // A message with only OK reports true, the same value as Yes to a question.
  EXPECT_EQ(answer, true);
  // The two spaces are right: one separates the word "message" from the text, the other is the
  // text's own first character.
  EXPECT_EQ(log.lines, std::vector<std::string>{"message  Game Over "});
  EXPECT_FALSE(okHasIcon);
  // Qt may mark a shortcut letter with an ampersand, as in "&OK". remove() changes the string in
  // place, so okText cannot be const.
  EXPECT_EQ(okText.remove('&'), "OK");
  EXPECT_GE(size.width(), MessageBoxMinimumWidth("Quarvent"));
  // The title in bold at twice the widgets' font size still fits.
  QFont bold = QApplication::font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 2);
  EXPECT_GT(size.width(), QFontMetrics(bold).horizontalAdvance("Quarvent") + 60);
}

// A question has Yes and No, and No is what Return and Escape answer; it is
// answered once and goes.
TEST(MessageBox, AQuestionIsAnsweredYesOnlyByItsYesButton) {
  struct Way {
    const char* what;
    std::function<void(QMessageBox&)> answer;
    bool yes;
  };
  const Way ways[] = {
      {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
      {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, false},
      {"Return", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, false},
      {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    // Answers are collected in a list so that a second call shows: Escape reported twice would
    // give two entries instead of one.
    std::vector<bool> answers;
    // QPointer turns null when the box is destroyed, which lets the test see that it has gone
    // without touching a dead object.
    const QPointer<QMessageBox> box = OpenMessage(nullptr, "Quarvent", "Aufgeben?", true,
                                                  [&](bool yes) { answers.push_back(yes); });
    ASSERT_TRUE(box && box->isVisible());
    EXPECT_EQ(box->button(QMessageBox::Ok), nullptr);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    way.answer(*box);
    EXPECT_EQ(answers, std::vector<bool>{way.yes});
    // The answer arrives at once, but the box may be deleted later by the event loop, so this
    // waits up to 2 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.isNull(); }, 2000));
  }
}

TEST_F(WindowTest, WideningTheWindowWidensTheBoardAreaAndKeepsThePanelRight) {
  form->resize(700, 620);
  // The panel keeps its width of 148, so the board area gets the rest: 700 - 148 = 552.
  EXPECT_EQ(Child("PaintBox1")->geometry(), QRect(0, 0, 552, 620));
  EXPECT_EQ(Child<QFrame>("Panel1")->geometry(), QRect(552, 0, 148, 620));
  // The group moves down by the added height, 208 + (620 - 500) = 328, and keeps its size. Its
  // lower end stays one pixel above the panel's: 328 + 291 = 619.
  EXPECT_EQ(Child<QGroupBox>("GroupBox1")->geometry(), QRect(1, 328, 146, 291));
  // Unlike the group, this image stays at its distance from the panel's top.
  EXPECT_EQ(Child("Image321")->geometry(), QRect(0, 72, 137, 129));
}

}  // namespace
}  // namespace quarvent::testing
