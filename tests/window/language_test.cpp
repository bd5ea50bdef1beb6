// Everything the window shows, in the language the environment chooses: run under LANG=C,
// de_DE.UTF-8, en_US.UTF-8, fr_FR.UTF-8, es_ES.UTF-8, it_IT.UTF-8 and pl_PL.UTF-8, the game's
// own German texts byte for byte, or all in the player's language.
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "assets/assets.h"
#include "l10n/translation.h"
#include "tests/support/temp_dir.h"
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
  const char* records;  // the S message for the records of RecordsFile()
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
    "message Dieses Gebäude – Spiele: 1, gewonnen: 1\n"
    "Bestzeit: 84,5 s\n"
    "Die letzten Spiele:\n"
    "2024-05-01 12:34  gewonnen nach 84,5 s (Tipps: 0, Resets: 1, zurückgenommen: 0)\n"
    "\n"
    "Bestzeiten aller Gebäude – leicht: –, normal: –, schwer: –\n"
    "Bestzeiten zählen nur Siege ohne Tipps und ohne zurückgenommene Züge.\n"
    "Gebäude des Tages: heute noch nicht gewonnen, Serie: 0\n"
    "Alle Gebäude (2) – Spiele: 3, gewonnen: 1\n"
    "Unlesbare Zeilen übersprungen: 1",
};

const WindowTexts kEnglish = {
    {"message Steer your green player with the arrow keys (F1: controls)"},
    {"message You are trapped!!!",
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
    "message This building – games: 1, won: 1\n"
    "Best time: 84.5 s\n"
    "The last games:\n"
    "2024-05-01 12:34  won after 84.5 s (hints: 0, resets: 1, taken back: 0)\n"
    "\n"
    "Best times of all buildings – easy: –, normal: –, hard: –\n"
    "Best times count only wins without hints and without moves taken back.\n"
    "Building of the day: not won yet today, streak: 0\n"
    "All buildings (2) – games: 3, won: 1\n"
    "Unreadable lines skipped: 1",
};

const WindowTexts kFrench = {
    {"message Dirigez votre joueur vert avec les flèches du clavier"},
    {"message Vous êtes pris au piège\u00a0!!!",
     "message Pour ouvrir la porte du niveau, fermez toutes les autres portes en les traversant",
     "message Vous pouvez appuyer à tout moment sur le bouton Reset, qui rouvre toutes les portes "
     "(sauf la porte du niveau)",
     "message Une fois toutes les portes fermées, tentez de vous échapper le plus vite possible",
     "message Vite, vous n'avez pas de temps à perdre"},
    {"message Vous avez désormais 60 s pour fuir avant que le mécanisme d'autodestruction ne se "
     "déclenche"},
    {"message  Partie terminée "},
    "Quarvent - Le problème logique et mathématique ",
    "Quarvent - Le problème logique et mathématique - Bâtiment 7",
    "Infos",
    "Jeu créé par Kim Muster",
    "Site web\u00a0: www.example.org",
    "Envoyez vos demandes de code à info@example.org",
    "Pour avoir la solution, écrivez-moi aussi un mail",
    "OK",
    pictures::kWinBannerFrench,
    "message Ce bâtiment – parties\u00a0: 1, gagnées\u00a0: 1\n"
    "Meilleur temps\u00a0: 84,5 s\n"
    "Dernières parties\u00a0:\n"
    "2024-05-01 12:34  gagnée après 84,5 s (indices\u00a0: 0, resets\u00a0: 1, coups "
    "annulés\u00a0: 0)\n"
    "\n"
    "Meilleurs temps de tous les bâtiments – facile\u00a0: –, normal\u00a0: –, difficile\u00a0: –\n"
    "Les meilleurs temps ne comptent que les victoires sans indice et sans coup annulé.\n"
    "Bâtiment du jour\u00a0: pas encore gagné aujourd'hui, série\u00a0: 0\n"
    "Tous les bâtiments (2) – parties\u00a0: 3, gagnées\u00a0: 1\n"
    "Lignes illisibles ignorées\u00a0: 1",
};

const WindowTexts kSpanish = {
    {"message Mueve a tu jugador verde con las flechas del teclado"},
    {"message ¡¡¡Has caído en una trampa!!!",
     "message Para abrir la puerta del nivel, cierra todas las demás puertas pasando por ellas",
     "message Puedes pulsar el botón Reset en cualquier momento para abrir todas las puertas "
     "(salvo la puerta del nivel)",
     "message Cuando hayas cerrado todas las puertas, intenta escapar lo más rápido que puedas",
     "message Rápido, no tienes tiempo que perder"},
    {"message A partir de ahora tienes 60 s para huir antes de que se active el mecanismo de "
     "autodestrucción"},
    {"message  Fin de la partida "},
    "Quarvent - El problema lógico y matemático ",
    "Quarvent - El problema lógico y matemático - Edificio 7",
    "Info",
    "Juego creado por Kim Muster",
    "Web: www.example.org",
    "Envía tus peticiones de códigos a info@example.org",
    "Si quieres la solución, escríbeme también un correo",
    "Aceptar",
    pictures::kWinBannerSpanish,
    "message Este edificio – partidas: 1, ganadas: 1\n"
    "Mejor tiempo: 84,5 s\n"
    "Últimas partidas:\n"
    "2024-05-01 12:34  ganada tras 84,5 s (pistas: 0, resets: 1, movimientos deshechos: 0)\n"
    "\n"
    "Mejores tiempos de todos los edificios – fácil: –, normal: –, difícil: –\n"
    "Los mejores tiempos solo cuentan victorias sin pistas y sin movimientos deshechos.\n"
    "Edificio del día: aún no ganado hoy, racha: 0\n"
    "Todos los edificios (2) – partidas: 3, ganadas: 1\n"
    "Líneas ilegibles omitidas: 1",
};

const WindowTexts kItalian = {
    {"message Guida il tuo giocatore verde con i tasti freccia"},
    {"message Sei in trappola!!!",
     "message Per aprire la porta del livello, chiudi tutte le altre porte passandoci attraverso",
     "message Puoi premere il pulsante Reset in qualsiasi momento per riaprire tutte le porte "
     "(tranne la porta del livello)",
     "message Quando avrai chiuso tutte le porte, cerca di fuggire il più in fretta possibile",
     "message Presto, non hai tempo da perdere"},
    {"message Da questo momento hai 60 s per fuggire prima che scatti il meccanismo di "
     "autodistruzione"},
    {"message  Partita finita "},
    "Quarvent - Il problema logico e matematico ",
    "Quarvent - Il problema logico e matematico - Edificio 7",
    "Info",
    "Gioco creato da Kim Muster",
    "Sito web: www.example.org",
    "Inviate le vostre richieste di codici a info@example.org",
    "Se volete la soluzione, scrivetemi anche una mail",
    "OK",
    pictures::kWinBannerItalian,
    "message Questo edificio – partite: 1, vinte: 1\n"
    "Miglior tempo: 84,5 s\n"
    "Ultime partite:\n"
    "2024-05-01 12:34  vinta dopo 84,5 s (suggerimenti: 0, reset: 1, mosse annullate: 0)\n"
    "\n"
    "Migliori tempi di tutti gli edifici – facile: –, normale: –, difficile: –\n"
    "I migliori tempi contano solo le vittorie senza suggerimenti e senza mosse annullate.\n"
    "Edificio del giorno: non ancora vinto oggi, serie: 0\n"
    "Tutti gli edifici (2) – partite: 3, vinte: 1\n"
    "Righe illeggibili saltate: 1",
};

const WindowTexts kPolish = {
    {"message Steruj swoim zielonym graczem za pomocą strzałek"},
    {"message Jesteś w pułapce!!!",
     "message Aby otworzyć drzwi poziomu, zamknij wszystkie pozostałe drzwi, przechodząc przez nie",
     "message W każdej chwili możesz nacisnąć przycisk Reset, który otwiera wszystkie drzwi "
     "(oprócz drzwi poziomu)",
     "message Gdy zamkniesz wszystkie drzwi, spróbuj jak najszybciej uciec",
     "message Szybko, nie masz czasu do stracenia"},
    {"message Od teraz masz 60 s na ucieczkę, zanim uruchomi się mechanizm samozniszczenia"},
    {"message  Koniec gry "},
    "Quarvent - Problem logiczny i matematyczny ",
    "Quarvent - Problem logiczny i matematyczny - Budynek 7",
    "Informacje",
    "Grę stworzył Kim Muster",
    "Strona: www.example.org",
    "Prośby o kody wysyłajcie na info@example.org",
    "Jeśli chcecie poznać rozwiązanie, napiszcie też maila",
    "OK",
    pictures::kWinBannerPolish,
    "message Ten budynek – gry: 1, wygrane: 1\n"
    "Najlepszy czas: 84,5 s\n"
    "Ostatnie gry:\n"
    "2024-05-01 12:34  wygrana po 84,5 s (podpowiedzi: 0, resety: 1, cofnięte ruchy: 0)\n"
    "\n"
    "Najlepsze czasy wszystkich budynków – łatwy: –, normalny: –, trudny: –\n"
    "Najlepsze czasy liczą tylko wygrane bez podpowiedzi i bez cofniętych ruchów.\n"
    "Budynek dnia: dziś jeszcze niewygrany, seria: 0\n"
    "Wszystkie budynki (2) – gry: 3, wygrane: 1\n"
    "Pominięte nieczytelne wiersze: 1",
};

// Two games of other buildings, one of the built-in one and a damaged line.
constexpr std::string_view kRecordsFile =
    "1 2024-04-30T10:00:00+0200 random:7 lost 10.0 - 0 0\n"
    "1 2024-04-30T10:05:00+0200 random:7 quit 20.0 - 0 0\n"
    "damaged\n"
    "1 2024-05-01T12:34:56+0200 builtin won 84.5 12 0 1\n";

// What the environment of this run asks for; the test main chose the language from it.
const WindowTexts& Expected() {
  switch (l10n::LanguageFromEnvironment()) {
    case l10n::Language::German:
      return kGerman;
    case l10n::Language::English:
      return kEnglish;
    case l10n::Language::French:
      return kFrench;
    case l10n::Language::Spanish:
      return kSpanish;
    case l10n::Language::Italian:
      return kItalian;
    case l10n::Language::Polish:
      return kPolish;
  }
  return kGerman;
}

// The messages of the log, without the sounds between them.
std::vector<std::string> Messages(std::vector<std::string> lines) {
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with("message "); });
  return lines;
}

// Each test opens its window once it is ready for the opening message.
class WindowLanguage : public WindowTest {
 protected:
  void SetUp() override {}
  QLabel* Label(const char* name) { return Child<QLabel>(name); }
  QGroupBox* Group() { return Child<QGroupBox>("GroupBox1"); }
};

TEST_F(WindowLanguage, ChosenFromTheEnvironment) {
  EXPECT_EQ(l10n::CurrentLanguage(), l10n::LanguageFromEnvironment());
}

TEST_F(WindowLanguage, EveryMessageTheTitleAndThePanel) {
  const WindowTexts& want = Expected();
  QString okButton;
  answerer.whileOpen = [&](QMessageBox& box) { okButton = box.button(QMessageBox::Ok)->text(); };
  NewWindow();
  answerer.whileOpen = nullptr;
  EXPECT_EQ(Messages(log.Take()), want.opening);
  EXPECT_EQ(okButton.toStdString(), want.okButton);
  EXPECT_EQ(form->windowTitle().toStdString(), want.title);
  EXPECT_EQ(Group()->title().toStdString(), want.infos);
  EXPECT_EQ(Label("Label1")->text().toStdString(), want.label1);
  EXPECT_EQ(Label("Label2")->text().toStdString(), want.label2);
  EXPECT_EQ(Label("Label4")->text().toStdString(), want.label4);
  EXPECT_EQ(Label("Label5")->text().toStdString(), want.label5);
  // Each label's text fits its box, wrapped at words, and ends above the next label's text
  // (the boxes themselves overlap).
  const QLabel* labels[] = {Label("Label1"), Label("Label2"), Label("Label4"), Label("Label5")};
  for (std::size_t i = 0; i < std::size(labels); ++i) {
    const QLabel* label = labels[i];
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text());
    EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
    EXPECT_LE(needed.width(), label->width()) << label->text().toStdString();
    if (i + 1 < std::size(labels)) {
      EXPECT_LE(label->y() + needed.height(), labels[i + 1]->y()) << label->text().toStdString();
    }
  }
  // The group's caption fits above its first line.
  EXPECT_LE(QFontMetrics(Group()->font()).horizontalAdvance(Group()->title()),
            Group()->width() - 16);
  EXPECT_EQ(Child<ImageView>("Image323")->picture(),
            QImage(want.winBanner).convertToFormat(QImage::Format_ARGB32_Premultiplied));

  // Up from below the trigger row springs the trap.
  PlaceAt(16, 36);
  Step(Qt::Key_Up);
  EXPECT_EQ(Messages(log.Take()), want.trap);
  // Closing the last open door starts the escape.
  Child<QToolButton>("SpeedButton1")->click();
  PlaceAt(23, 33);
  Step(Qt::Key_Up);
  ASSERT_TRUE(S().EscapePhase);
  EXPECT_EQ(Messages(log.Take()), want.escape);
  S().Countdown = 1;
  PassMs(1000);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Messages(log.Take()), want.gameOver);
}

// S shows the records of the building played and of all, in the player's language.
TEST_F(WindowLanguage, RecordsKeyShowsThisBuildingAndAll) {
  const TempDir dir;
  WriteFile(dir.File("records.txt"), kRecordsFile);
  NewWindow();
  form->GameSession().KeepRecords(dir.File("records.txt"));
  log.Take();
  Press(Qt::Key_S);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Messages(log.Take()), std::vector<std::string>{Expected().records});
}

// At every scale the window can take, each label's text, drawn at the scaled size,
// still fits its scaled box.
TEST_F(WindowLanguage, LabelsFitTheirBoxesAtEveryScale) {
  NewWindow();
  for (double scale = kSmallestScale; scale <= kLargestScale; scale += kScaleStep) {
    form->SetScale(scale);
    for (const QLabel* label :
         {Label("Label1"), Label("Label2"), Label("Label4"), Label("Label5")}) {
      const QRect needed =
          QFontMetrics(label->font())
              .boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text());
      EXPECT_LE(needed.height(), label->height()) << scale << " " << label->text().toStdString();
      EXPECT_LE(needed.width(), label->width()) << scale << " " << label->text().toStdString();
    }
    // The caption of the group stays on its frame line, inside the panel.
    EXPECT_LE(Group()->fontMetrics().horizontalAdvance(Group()->title()), Group()->width() / 2);
  }
}

}  // namespace
}  // namespace quarvent::testing
