// Everything the window shows, in the language the environment chooses: run under LANG=C,
// de_DE.UTF-8 and en_US.UTF-8, the game's own German texts byte for byte, or all in English.
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

#include "assets/assets.h"
#include "l10n/translation.h"
#include "tests/support/window_fixture.h"
#include "window/image_view.h"
#include "window/message_box.h"
#include "window/window_scale.h"

namespace quarvent::testing {
namespace {

struct WindowTexts {
  std::vector<std::string> opening;  // the log of the opening
  std::vector<std::string> trap;
  std::vector<std::string> escape;
  std::vector<std::string> gameOver;
  const char* title;
  const char* titleWithBuilding;  // the title of generated building 7
  const char* infos;
  const char* label1;
  const char* label2;
  const char* label4;
  const char* label5;
  const char* okButton;
  const char* winBanner;
};

const WindowTexts kGerman = {
    {"message Steuern sie ihren grünen Spieler mit den Pfeiltasten"},
    {"message Sie sind gefangen !!!",
     "message Um die Leveltür zu öffnen schließen sie alle anderen Türe indem sie hindurch laufen",
     "message Sie können jederzeit den Reset-knopf drücken wodurch sich alle Türen (auser die "
     "Leveltür) öffnen",
     "message Haben sie alle Türen geöffnet versuchen sie so schnell wie möglich zu entkommen",
     "message Schnell sie haben keine Zeit zu verlieren"},
    {"message Ab jetzt haben sie  60 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus "
     "in Gang tritt"},
    {"message  Game Over "},
    "Quarvent - Das logische und mathematische Problem ",
    "Quarvent - Das logische und mathematische Problem - Gebäude 7",
    "Infos",
    "Game created by Kim Muster",
    "Website: www.example.org",
    "Schickt eure Code-Anfragen an info@example.org",
    "Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail",
    "OK",
    pictures::kWinBanner,
};

const WindowTexts kEnglish = {
    {"message Steer your green player with the arrow keys"},
    {"message You are trapped !!!",
     "message To open the level door, close all the other doors by walking through them",
     "message You can press the reset button at any time, which opens all doors (except the "
     "level door)",
     "message Once you have closed all the doors, try to escape as fast as you can",
     "message Quick, you have no time to lose"},
    {"message From now on you have 60 s to escape before the self-destruct mechanism starts"},
    {"message  Game Over "},
    "Quarvent - The logical and mathematical problem ",
    "Quarvent - The logical and mathematical problem - Building 7",
    "Info",
    "Game created by Kim Muster",
    "Website: www.example.org",
    "Send your code requests to info@example.org",
    "If you want to know the solution, send me a mail too",
    "OK",
    pictures::kWinBannerEnglish,
};

// What the environment of this run asks for; the test main chose the language from it.
const WindowTexts& Expected() {
  return l10n::LanguageFromEnvironment() == l10n::Language::English ? kEnglish : kGerman;
}

// The messages of the log, without the sounds between them.
std::vector<std::string> Messages(std::vector<std::string> lines) {
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with("message "); });
  return lines;
}

TEST(WindowLanguage, ChosenFromTheEnvironment) {
  EXPECT_EQ(l10n::CurrentLanguage(), l10n::LanguageFromEnvironment());
}

TEST(WindowLanguage, EveryMessageTheTitleAndThePanel) {
  const WindowTexts& want = Expected();
  EventLog log;
  RecordingSoundOutput sounds{log};
  MessageAnswerer answerer{log};
  QString okButton;
  answerer.whileOpen = [&](QMessageBox& box) { okButton = box.button(QMessageBox::Ok)->text(); };
  TForm1 form(sounds);
  EXPECT_EQ(Messages(log.Take()), want.opening);
  EXPECT_EQ(okButton.toStdString(), want.okButton);
  EXPECT_EQ(form.windowTitle().toStdString(), want.title);
  EXPECT_EQ(form.GroupBox1->title().toStdString(), want.infos);
  EXPECT_EQ(form.Label1->text().toStdString(), want.label1);
  EXPECT_EQ(form.Label2->text().toStdString(), want.label2);
  EXPECT_EQ(form.Label4->text().toStdString(), want.label4);
  EXPECT_EQ(form.Label5->text().toStdString(), want.label5);
  // Each label's text fits its box, wrapped at words.
  for (const QLabel* label : {form.Label1, form.Label2, form.Label4, form.Label5}) {
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text());
    EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
    EXPECT_LE(needed.width(), label->width()) << label->text().toStdString();
  }
  EXPECT_EQ(form.Image323->picture(),
            QImage(want.winBanner).convertToFormat(QImage::Format_ARGB32_Premultiplied));

  // Up from below the trigger row springs the trap.
  PlacePlayer(form.GameRules().State(), 16, 36);
  form.GameRules().MovePlayer(16, 35);
  EXPECT_EQ(Messages(log.Take()), want.trap);
  // Closing the last open door starts the escape.
  form.GameRules().CloseAllDoorsButOne();
  const TMap& live = form.State().LiveMap;
  for (int x = 0; x < BoardWidth; ++x) {
    for (int y = 0; y < BoardHeight; ++y) {
      if (live(x, y) == cellOpenDoor) form.GameRules().CloseDoorsAround(x, y);
    }
  }
  ASSERT_TRUE(form.State().EscapePhase);
  EXPECT_EQ(Messages(log.Take()), want.escape);
  form.GameRules().State().Countdown = 1;
  form.GameRules().CountdownTick();
  EXPECT_EQ(Messages(log.Take()), want.gameOver);
}

// At every scale the window can take, each label's text, drawn at the scaled size,
// still fits its scaled box.
TEST(WindowLanguage, LabelsFitTheirBoxesAtEveryScale) {
  EventLog log;
  RecordingSoundOutput sounds{log};
  MessageAnswerer answerer{log};
  TForm1 form(sounds);
  for (double scale = kSmallestScale; scale <= kLargestScale; scale += kScaleStep) {
    form.SetScale(scale);
    for (const QLabel* label : {form.Label1, form.Label2, form.Label4, form.Label5}) {
      const QRect needed =
          QFontMetrics(label->font())
              .boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text());
      EXPECT_LE(needed.height(), label->height()) << scale << " " << label->text().toStdString();
      EXPECT_LE(needed.width(), label->width()) << scale << " " << label->text().toStdString();
    }
    // The caption of the group stays on its frame line, inside the panel.
    EXPECT_LE(form.GroupBox1->fontMetrics().horizontalAdvance(form.GroupBox1->title()),
              form.GroupBox1->width() / 2);
  }
}

// A generated building is named after the caption, as --random 7 names it.
TEST(WindowLanguage, TitleNamesAGeneratedBuilding) {
  EventLog log;
  RecordingSoundOutput sounds{log};
  MessageAnswerer answerer{log};
  TForm1 form(sounds);
  form.ShowBuildingInTitle(l10n::Tr("Window", "Gebäude %1").arg(7));
  EXPECT_EQ(form.windowTitle().toStdString(), Expected().titleWithBuilding);
}

}  // namespace
}  // namespace quarvent::testing
