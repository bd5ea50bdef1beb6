// The one main of the test programs that need Qt: GoogleTest inside a QApplication, off screen
// unless a platform is chosen. Built with QUARVENT_GAME_APPLICATION, the application speaks the
// player's language and has the window's look (style, font substitutes), as the game's does.
#include <gtest/gtest.h>

#include <QApplication>

#ifdef QUARVENT_GAME_APPLICATION
#include "l10n/translation.h"
#include "window/game_style.h"
#endif

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef QUARVENT_GAME_APPLICATION
  // As the game: the language from the environment, chosen before anything is shown.
  quarvent::l10n::UseLanguageFromEnvironment();
#endif
  QApplication app(argc, argv);
#ifdef QUARVENT_GAME_APPLICATION
  quarvent::l10n::InstallTranslator(app);
  quarvent::UseGameLook(app);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
