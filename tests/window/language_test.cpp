// Everything the window shows, in the language the environment chooses: run under LANG=C,
// de_DE.UTF-8, en_US.UTF-8, fr_FR.UTF-8, es_ES.UTF-8, it_IT.UTF-8 and pl_PL.UTF-8, the game's
// own German texts byte for byte, or all in the player's language.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

#include "assets/assets.h"
#include "l10n/translation.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"
#include "window/image_view.h"
#include "window/info_group_box.h"
#include "window/message_box.h"
#include "window/window_scale.h"

namespace quarvent::testing {
namespace {

// Checks the window's texts against one table of expected strings for the language of the run, and
// measures whether those texts fit where they are drawn. Expected() picks the WindowTexts table
// from the environment. The tests open a window, drive it with keys, clicks and placed players,
// and compare the logged messages and the widgets' own texts with that table. The log is shared by
// the steps of a test: each Take() leaves the next comparison only what came later, so the order
// of steps and reads matters. The layout tests repeat their measurements over a range of window
// scales.
struct WindowTexts {
  std::vector<std::string> opening;  // the log of the opening
  std::vector<std::string> trap;
  std::vector<std::string> escape;
  std::vector<std::string> gameOver;
  const char* title;
  const char* infos;
  const char* label1;
  const char* label2;
  const char* label4;
  const char* label5;
  const char* okButton;
  const char* winBanner;
  const char* records;  // the S message for the records of RecordsFile()
};

// The entries are filled in by position, and the single texts share one type, so two swapped lines
// still compile and only show up as a failing comparison. In the lists, a comma starts a new
// message, while adjacent literals without one join into a single message. Spelling and spaces
// count: the title ends in a space, the game-over text has one on each side, and two spaces
// precede the 60 here.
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
    "Infos",
    "Game created by Kim Muster",
    "Website: www.example.org",
    "Schickt eure Code-Anfragen an info@example.org",
    "Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail",
    "OK",
    pictures::kWinBanner,
    "message Dieses Gebäude – Spiele: 1, gewonnen: 1\nBestzeit: 84,5 s\nDie letzten "
    "Spiele:\n2024-05-01 12:34  gewonnen nach 84,5 s (Tipps: 0, Resets: 1, zurückgenommen: "
    "0)\n\nBestzeiten aller Gebäude – leicht: –, normal: –, schwer: –\nBestzeiten zählen nur Siege "
    "ohne Tipps und ohne zurückgenommene Züge.\nGebäude des Tages: heute noch nicht gewonnen, "
    "Serie: 0\nAlle Gebäude – gespielte Gebäude: 2, Spiele: 3, gewonnen: 1\nUnlesbare Zeilen "
    "übersprungen: 1",
};

// The records text follows from kRecordsFile. The built-in building has one game, won in 84.5 s,
// hence games 1, won 1 and that best time. With the two games of random:7 this makes 2 buildings,
// 3 games and 1 win, and the damaged line is the 1 unreadable one. The only win belongs to the
// built-in building, so easy, normal and hard show a dash. A change to the file needs the same
// change in each language's table. English writes 84.5 with a point, German 84,5 with a comma.
const WindowTexts kEnglish = {
    {"message Steer your green player with the arrow keys (F1: controls)"},
    {"message You are trapped!!!",
     "message To open the level door, close all the other doors by walking through them",
     "message You can press the reset button at any time, which opens all doors (except the level "
     "door)",
     "message Once you have closed all the doors, try to escape as fast as you can",
     "message Quick, you have no time to lose"},
    {"message From now on you have 60 s to escape before the self-destruct mechanism starts"},
    {"message  Game Over "},
    "Quarvent - The logical and mathematical problem ",
    "Info",
    "Game created by Kim Muster",
    "Website: www.example.org",
    "Send your code requests to info@example.org",
    "If you want to know the solution, send me a mail too",
    "OK",
    pictures::kWinBannerEnglish,
    "message This building – games: 1, won: 1\nBest time: 84.5 s\nRecent games:\n2024-05-01 12:34  "
    "won in 84.5 s (hints: 0, resets: 1, taken back: 0)\n\nBest times of all buildings – easy: –, "
    "normal: –, hard: –\nBest times count only wins without hints and without moves taken "
    "back.\nBuilding of the day: not won yet today, streak: 0\nAll buildings – buildings played: "
    "2, games: 3, won: 1\nUnreadable lines skipped: 1",
};

// French puts a space before its colons. Ordinary and no-break spaces are different bytes, so an
// editor that replaces one with the other makes the comparison fail. The opening text has no F1
// hint here, unlike the English one.
const WindowTexts kFrench = {
    {"message Dirigez votre joueur vert avec les flèches du clavier"},
    {"message Vous êtes pris au piège !!!",
     "message Pour ouvrir la porte du niveau, fermez toutes les autres portes en les traversant",
     "message Vous pouvez appuyer à tout moment sur le bouton Reset, qui rouvre toutes les portes "
     "(sauf la porte du niveau)",
     "message Une fois toutes les portes fermées, tentez de vous échapper le plus vite possible",
     "message Vite, vous n'avez pas de temps à perdre"},
    {"message Vous avez désormais 60 s pour fuir avant que le mécanisme d'autodestruction ne se "
     "déclenche"},
    {"message  Partie terminée "},
    "Quarvent - Le problème logique et mathématique ",
    "Infos",
    "Jeu créé par Kim Muster",
    "Site web : www.example.org",
    "Envoyez vos demandes de code à info@example.org",
    "Pour la solution, écrivez-moi aussi un mail",
    "OK",
    pictures::kWinBannerFrench,
    "message Ce bâtiment – parties : 1, gagnées : 1\nMeilleur temps : 84,5 s\nDernières "
    "parties :\n2024-05-01 12:34  gagnée en 84,5 s (indices : 0, resets : 1, coups annulés : "
    "0)\n\nMeilleurs temps de tous les bâtiments – facile : –, normal : –, difficile : –\nLes "
    "meilleurs temps ne comptent que les victoires sans indice et sans coup annulé.\nBâtiment du "
    "jour : pas encore gagné aujourd'hui, série : 0\nTous les bâtiments – bâtiments joués : 2, "
    "parties : 3, gagnées : 1\nLignes illisibles ignorées : 1",
};

// "Aceptar" makes the button check meaningful: where the word is "OK", as in German and English,
// an untranslated button would pass as well.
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
    "Info",
    "Juego creado por Kim Muster",
    "Web: www.example.org",
    "Envía tus peticiones de códigos a info@example.org",
    "Si quieres la solución, escríbeme un correo",
    "Aceptar",
    pictures::kWinBannerSpanish,
    "message Este edificio – partidas: 1, ganadas: 1\nMejor tiempo: 84,5 s\nÚltimas "
    "partidas:\n2024-05-01 12:34  ganada en 84,5 s (pistas: 0, resets: 1, movimientos deshechos: "
    "0)\n\nMejores tiempos de todos los edificios – fácil: –, normal: –, difícil: –\nLos mejores "
    "tiempos solo cuentan victorias sin pistas y sin movimientos deshechos.\nEdificio del día: aún "
    "no ganado hoy, racha: 0\nTodos los edificios – edificios jugados: 2, partidas: 3, ganadas: "
    "1\nLíneas ilegibles omitidas: 1",
};

// The file's single reset appears as "reset: 1" here, where the English text has "resets: 1"; the
// word is fixed text and does not change with the number.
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
    "Info",
    "Gioco creato da Kim Muster",
    "Sito web: www.example.org",
    "Invia le tue richieste di codici a info@example.org",
    "Se vuoi la soluzione, scrivimi anche una mail",
    "OK",
    pictures::kWinBannerItalian,
    "message Questo edificio – partite: 1, vinte: 1\nMiglior tempo: 84,5 s\nUltime "
    "partite:\n2024-05-01 12:34  vinta in 84,5 s (suggerimenti: 0, reset: 1, mosse annullate: "
    "0)\n\nMigliori tempi di tutti gli edifici – facile: –, normale: –, difficile: –\nI migliori "
    "tempi contano solo le vittorie senza suggerimenti e senza mosse annullate.\nEdificio del "
    "giorno: non ancora vinto oggi, serie: 0\nTutti gli edifici – edifici giocati: 2, partite: 3, "
    "vinte: 1\nRighe illeggibili saltate: 1",
};

// The counts stand after a colon, as in "gry: 1", so the words need not agree with the number, and
// the same form serves 1, 2 and 3.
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
    "Informacje",
    "Autor gry: Kim Muster",
    "Strona: www.example.org",
    "Prośby o kody wysyłaj na info@example.org",
    "Jeśli chcesz poznać rozwiązanie, napisz też maila",
    "OK",
    pictures::kWinBannerPolish,
    "message Ten budynek – gry: 1, wygrane: 1\nNajlepszy czas: 84,5 s\nOstatnie gry:\n2024-05-01 "
    "12:34  wygrana w 84,5 s (podpowiedzi: 0, resety: 1, cofnięte ruchy: 0)\n\nNajlepsze czasy "
    "wszystkich budynków – łatwy: –, normalny: –, trudny: –\nNajlepsze czasy liczą tylko wygrane "
    "bez podpowiedzi i bez cofniętych ruchów.\nBudynek dnia: dziś jeszcze niewygrany, seria: "
    "0\nWszystkie budynki – rozegrane budynki: 2, gry: 3, wygrane: 1\nPominięte nieczytelne "
    "wiersze: 1",
};

// Most punctuation is full-width: the colon after F1 and the brackets around it are not the ASCII
// characters, and typing those instead breaks the match. The date, the time and the decimal point
// stay ASCII.
const WindowTexts kChinese = {
    {"message 用方向键控制你的绿色玩家（F1：操作说明）"},
    {"message 你被困住了！！！", "message 要打开关卡门，请穿过其他所有的门，把它们全部关上",
     "message 你可以随时按下重置按钮，打开所有的门（关卡门除外）",
     "message 关上所有的门之后，尽快逃出去", "message 快，没有时间可以浪费了"},
    {"message 从现在起，你有 60 秒时间逃离，之后自毁装置就会启动"},
    {"message  游戏结束 "},
    "Quarvent - 逻辑与数学难题 ",
    "信息",
    "游戏作者：Kim Muster",
    "网站：www.example.org",
    "索取代码请发送邮件至 info@example.org",
    "想知道答案的话，也可以给我发邮件",
    "确定",
    pictures::kWinBannerChinese,
    "message 本建筑 – 局数：1，获胜：1\n最佳时间：84.5 秒\n最近的游戏：\n2024-05-01 12:34  "
    "获胜，用时 84.5 秒（提示：0，重置：1，撤销：0）\n\n所有建筑的最佳时间 – "
    "简单：–，普通：–，困难：–\n最佳时间只计算没有使用提示、也没有撤销的胜利。\n每日建筑：今天尚未"
    "获胜，连胜：0\n所有建筑 – 玩过的建筑：2，局数：3，获胜：1\n已跳过无法读取的行：1",
};

// Two dashes are in use: the long one in the Label5 text and the shorter one in the records, where
// it both separates parts and stands for a missing best time. They are different characters to the
// comparison.
const WindowTexts kRussian = {
    {"message Управляй своим зелёным игроком с помощью стрелок (F1: управление)"},
    {"message Ты в ловушке!!!",
     "message Чтобы открыть дверь уровня, закрой все остальные двери, проходя через них",
     "message Ты можешь в любой момент нажать кнопку сброса, и все двери откроются (кроме двери "
     "уровня)",
     "message Когда закроешь все двери, постарайся сбежать как можно быстрее",
     "message Быстрее, нельзя терять ни секунды"},
    {"message С этого момента у тебя 60 с на побег, прежде чем запустится механизм "
     "самоуничтожения"},
    {"message  Игра окончена "},
    "Quarvent - Логическая и математическая задача ",
    "Инфо",
    "Автор игры: Kim Muster",
    "Сайт: www.example.org",
    "Запросы кодов присылай на info@example.org",
    "Хочешь узнать решение — тоже напиши мне",
    "OK",
    pictures::kWinBannerRussian,
    "message Это здание – игр: 1, побед: 1\nЛучшее время: 84,5 с\nПоследние игры:\n2024-05-01 "
    "12:34  выиграна за 84,5 с (подсказки: 0, сбросы: 1, отменено: 0)\n\nЛучшее время всех зданий "
    "– лёгкая: –, обычная: –, сложная: –\nЛучшее время учитывает только победы без подсказок и без "
    "отменённых ходов.\nЗдание дня: сегодня ещё не пройдено, серия: 0\nВсе здания – сыграно "
    "зданий: 2, игр: 3, побед: 1\nПропущено нечитаемых строк: 1",
};

// Chosen for Language::PortugueseBrazil, so the wording is Brazilian, for instance "você" and
// "prédio".
const WindowTexts kPortuguese = {
    {"message Mova seu jogador verde com as setas do teclado (F1: controles)"},
    {"message Você está preso!!!",
     "message Para abrir a porta do nível, feche todas as outras portas passando por elas",
     "message Você pode apertar o botão Reset a qualquer momento para abrir todas as portas (menos "
     "a porta do nível)",
     "message Depois de fechar todas as portas, tente fugir o mais rápido possível",
     "message Rápido, não há tempo a perder"},
    {"message A partir de agora você tem 60 s para fugir antes que o mecanismo de autodestruição "
     "seja acionado"},
    {"message  Fim de jogo "},
    "Quarvent - O problema lógico e matemático ",
    "Info",
    "Jogo criado por Kim Muster",
    "Site: www.example.org",
    "Envie seus pedidos de código para info@example.org",
    "Se quiser a solução, mande um e-mail também",
    "OK",
    pictures::kWinBannerPortuguese,
    "message Este prédio – partidas: 1, vencidas: 1\nMelhor tempo: 84,5 s\nPartidas "
    "recentes:\n2024-05-01 12:34  vencida em 84,5 s (dicas: 0, resets: 1, desfeitos: "
    "0)\n\nMelhores tempos de todos os prédios – fácil: –, normal: –, difícil: –\nOs melhores "
    "tempos só contam vitórias sem dicas e sem movimentos desfeitos.\nPrédio do dia: ainda não "
    "vencido hoje, sequência: 0\nTodos os prédios – prédios jogados: 2, partidas: 3, vencidas: "
    "1\nLinhas ilegíveis ignoradas: 1",
};

// Full-width brackets and commas stand next to ASCII colons followed by a space, unlike the
// Chinese table with its full-width colons, so punctuation cannot be copied from one to the other.
const WindowTexts kJapanese = {
    {"message 矢印キーで緑のプレイヤーを動かしてください（F1: 操作方法）"},
    {"message 閉じ込められた！！！",
     "message レベルドアを開けるには、ほかのドアをすべて通り抜けて閉めてください",
     "message リセットボタンはいつでも押せます。押すとすべてのドアが開きます（レベルドアを除く）",
     "message すべてのドアを閉めたら、できるだけ早く脱出してください",
     "message 急いで、一刻の猶予もありません"},
    {"message 今から 60 秒以内に脱出してください。その後、自爆装置が作動します"},
    {"message  ゲームオーバー "},
    "Quarvent - 論理と数学の問題 ",
    "情報",
    "ゲーム制作: Kim Muster",
    "ウェブサイト: www.example.org",
    "コードのリクエストは info@example.org まで",
    "解き方を知りたい人もメールをどうぞ",
    "OK",
    pictures::kWinBannerJapanese,
    "message この建物 – プレイ回数: 1、クリア: 1\nベストタイム: 84.5 秒\n最近のゲーム:\n2024-05-01 "
    "12:34  クリア、84.5 秒（ヒント: 0、リセット: 1、戻した手: 0）\n\n全建物のベストタイム – "
    "やさしい: –、ふつう: –、むずかしい: "
    "–\nベストタイムには、ヒントも一手戻しも使わなかったクリアだけが数えられます。\n今日の建物: "
    "今日はまだクリアしていません、連続日数: 0\n全建物 – プレイした建物: 2、プレイ回数: 3、クリア: "
    "1\n読めない行をスキップ: 1",
};

// The unit follows its number without a space, "60초" and "84.5초", where the Chinese and Japanese
// tables have one.
const WindowTexts kKorean = {
    {"message 화살표 키로 초록색 플레이어를 움직이세요 (F1: 조작법)"},
    {"message 갇혔습니다!!!", "message 레벨 문을 열려면 다른 모든 문을 지나가서 닫으세요",
     "message 리셋 버튼은 언제든 누를 수 있으며, 누르면 모든 문이 열립니다(레벨 문 제외)",
     "message 모든 문을 닫았다면 최대한 빨리 탈출하세요",
     "message 서두르세요, 지체할 시간이 없습니다"},
    {"message 지금부터 60초 안에 탈출하세요. 그 뒤에는 자폭 장치가 작동합니다"},
    {"message  게임 오버 "},
    "Quarvent - 논리와 수학의 문제 ",
    "정보",
    "게임 제작: Kim Muster",
    "웹사이트: www.example.org",
    "코드 요청: info@example.org",
    "해답이 궁금하면 메일을 보내 주세요",
    "확인",
    pictures::kWinBannerKorean,
    "message 이 건물 – 게임: 1, 승리: 1\n최고 기록: 84.5초\n최근 게임:\n2024-05-01 12:34  승리, "
    "84.5초 (힌트: 0, 리셋: 1, 무르기: 0)\n\n모든 건물의 최고 기록 – 쉬움: –, 보통: –, 어려움: "
    "–\n최고 기록에는 힌트와 무르기 없이 이긴 게임만 들어갑니다.\n오늘의 건물: 오늘 아직 승리하지 "
    "못함, 연속: 0\n모든 건물 – 플레이한 건물: 2, 게임: 3, 승리: 1\n읽을 수 없는 줄 건너뜀: 1",
};

// Some entries equal those of other languages, such as the Label2 text, which is the same in
// German and English. A match on one of them alone does not prove that Dutch was chosen; the
// messages do.
const WindowTexts kDutch = {
    {"message Bestuur je groene speler met de pijltjestoetsen (F1: besturing)"},
    {"message Je zit in de val!!!",
     "message Om de niveaudeur te openen, sluit je alle andere deuren door erdoorheen te lopen",
     "message Je kunt op elk moment op de resetknop drukken; dan gaan alle deuren open (behalve de "
     "niveaudeur)",
     "message Heb je alle deuren gesloten, probeer dan zo snel mogelijk te ontsnappen",
     "message Snel, je hebt geen tijd te verliezen"},
    {"message Vanaf nu heb je 60 s om te vluchten voordat het zelfvernietigingsmechanisme in "
     "werking treedt"},
    {"message  Game over "},
    "Quarvent - Het logische en wiskundige probleem ",
    "Info",
    "Spel gemaakt door Kim Muster",
    "Website: www.example.org",
    "Stuur je codeverzoeken naar info@example.org",
    "Wil je de oplossing weten, mail me dan ook",
    "OK",
    pictures::kWinBannerDutch,
    "message Dit gebouw – spellen: 1, gewonnen: 1\nBeste tijd: 84,5 s\nRecente "
    "spellen:\n2024-05-01 12:34  gewonnen in 84,5 s (hints: 0, resets: 1, ongedaan: 0)\n\nBeste "
    "tijden van alle gebouwen – makkelijk: –, normaal: –, moeilijk: –\nBeste tijden tellen alleen "
    "overwinningen zonder hints en zonder ongedaan gemaakte zetten.\nGebouw van de dag: vandaag "
    "nog niet gewonnen, reeks: 0\nAlle gebouwen – gespeelde gebouwen: 2, spellen: 3, gewonnen: "
    "1\nOnleesbare regels overgeslagen: 1",
};
// Two games of other buildings, one of the built-in one and a damaged line.
constexpr std::string_view kRecordsFile =
    "1 2024-04-30T10:00:00+0200 random:7 lost 10.0 - 0 0\n"
    "1 2024-04-30T10:05:00+0200 random:7 quit 20.0 - 0 0\n"
    "damaged\n"
    "1 2024-05-01T12:34:56+0200 builtin won 84.5 12 0 1\n";

// What the environment of this run asks for; the test main chose the language from it.
const WindowTexts& Expected() {
  // Without a default label, a compiler that warns about unhandled enumerators can point out a new
  // language that has no table yet.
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
    case l10n::Language::ChineseSimplified:
      return kChinese;
    case l10n::Language::Russian:
      return kRussian;
    case l10n::Language::PortugueseBrazil:
      return kPortuguese;
    case l10n::Language::Japanese:
      return kJapanese;
    case l10n::Language::Korean:
      return kKorean;
    case l10n::Language::Dutch:
      return kDutch;
  }
  // Reached only for a value that none of the cases names; the function then still returns a valid
  // reference, to the German texts.
  return kGerman;
}

// The messages of the log, without the sounds between them.
std::vector<std::string> Messages(std::vector<std::string> lines) {
  // Keeps the "message " prefix on the lines that remain, which is why the tables carry it too. A
  // line such as "play Zing.wav" is dropped, so a change of sounds does not disturb the text
  // comparisons.
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with("message "); });
  return lines;
}

// Each test opens its window once it is ready for the opening message.
class WindowLanguage : public WindowTest {
 protected:
  // Replaces the inherited SetUp() with nothing, so a test must call NewWindow() itself before it
  // uses the form or looks up a child. This leaves time to install a hook that has to see the
  // opening message.
  void SetUp() override {}
  QLabel* Label(const char* name) { return Child<QLabel>(name); }
  QGroupBox* Group() { return Child<QGroupBox>("GroupBox1"); }
};

// Needs no window. The other tests take their table from the environment, so their comparisons
// mean something only while the current language is that same one.
TEST_F(WindowLanguage, ChosenFromTheEnvironment) {
  EXPECT_EQ(l10n::CurrentLanguage(), l10n::LanguageFromEnvironment());
}

// Plays one short game from the opening through the trap and the escape to the end of the
// countdown, checking the messages of each stage before the next begins.
TEST_F(WindowLanguage, EveryMessageTheTitleAndThePanel) {
  const WindowTexts& want = Expected();
  QString okButton;
  // The button can only be read while its box is open, so the hook copies the word out. It must be
  // set before NewWindow(), which shows the opening message.
  answerer.whileOpen = [&](QMessageBox& box) { okButton = box.button(QMessageBox::Ok)->text(); };
  NewWindow();
  // The hook refers to the local okButton, while the fixture outlives this function. Clearing it
  // also keeps the boxes of later stages from overwriting the word.
  answerer.whileOpen = nullptr;
  // Comparing whole lists checks the order and the number of messages too: an extra one fails just
  // like a wrong one.
  EXPECT_EQ(Messages(log.Take()), want.opening);
  EXPECT_EQ(okButton.toStdString(), want.okButton);
  EXPECT_EQ(form->windowTitle().toStdString(), want.title);
  EXPECT_EQ(Group()->title().toStdString(), want.infos);
  EXPECT_EQ(Label("Label1")->text().toStdString(), want.label1);
  EXPECT_EQ(Label("Label2")->text().toStdString(), want.label2);
  EXPECT_EQ(Label("Label4")->text().toStdString(), want.label4);
  EXPECT_EQ(Label("Label5")->text().toStdString(), want.label5);
  // QImage treats images of different formats as unequal, so the expected picture is converted to
  // premultiplied ARGB before the comparison.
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
  // Fatal on purpose: without the escape phase, the countdown set below would not lead to the
  // game-over message.
  ASSERT_TRUE(S().EscapePhase);
  EXPECT_EQ(Messages(log.Take()), want.escape);
  // Cuts the 60 s of the escape down to its last one, so that passing 1000 ms is enough to end the
  // game.
  S().Countdown = 1;
  PassMs(1000);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Messages(log.Take()), want.gameOver);
}

// S shows the records of the building played and of all, in the player's language.
TEST_F(WindowLanguage, RecordsKeyShowsThisBuildingAndAll) {
  const TempDir dir;
  // Written before KeepRecords() gets the path, so the session finds these games there.
  WriteFile(dir.File("records.txt"), kRecordsFile);
  NewWindow();
  form->GameSession().KeepRecords(dir.File("records.txt"));
  // Throws away the opening message, so that the comparison below sees only what S brings up.
  log.Take();
  Press(Qt::Key_S);
  ASSERT_TRUE(Settle());
  // A list of one element: S must open exactly one message that holds all of the records text.
  EXPECT_EQ(Messages(log.Take()), std::vector<std::string>{Expected().records});
}

// Where a label's letters are drawn, in its group's coordinates: every pixel of ink, wrapped
// and aligned as the label draws its text, without the clipping of its box.
QRect InkInGroup(const QLabel& label) {
  // Draws the text again on an image of its own and collects the painted pixels. The drawing
  // rectangle keeps the label's width, so lines wrap at the same places, but is four times as
  // high, so text too long for the label is still measured in full. For a box of 200 by 20 the
  // image is 296 by 176, with a text area of 200 by 80 inside the 48-pixel margin.
  const QRect box = label.contentsRect();
  constexpr int kPad = 48;
  QImage image(box.width() + 2 * kPad, 4 * box.height() + 2 * kPad,
               QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels. The search below counts anything not fully transparent as
  // ink, so the image has to start out clear.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(label.font());
  painter.setPen(Qt::black);
  painter.drawText(QRect(kPad, kPad, box.width(), image.height() - 2 * kPad),
                   int(label.alignment()) | Qt::TextWordWrap, label.text());
  // Ends the painting before the pixels are read.
  painter.end();
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Grows the rectangle by one pixel at a time; joining with the initial null rectangle gives
      // just that pixel. Ink at (50, 60) and (70, 65) gives left 50, top 60, right 70, bottom 65.
      // Faint edge pixels of smoothed letters count as well.
      if (qAlpha(row[x]) != 0) ink |= QRect(x, y, 1, 1);
    }
  }
  // Takes off the margin and adds the position of the label and its contents. With the label at x
  // 10 and its contents at 0, ink in image column 50 lies at 50 + 10 + 0 - 48 = 12 in the group.
  return ink.translated(label.x() + box.x() - kPad, label.y() + box.y() - kPad);
}

// At every scale the window can take, the Info panel's texts, drawn at the scaled size, stay
// inside the group's etched frame with room to spare, each above the next, and its caption
// stays on the frame line.
TEST_F(WindowLanguage, InfoTextsStayInsideTheirFrameAtEveryScale) {
  NewWindow();
  for (double scale = kSmallestScale; scale <= kLargestScale; scale += kScaleStep) {
    form->SetScale(scale);
    // The cast is unchecked and relies on GroupBox1 being an InfoGroupBox; FrameTop() and
    // CaptionRect() are needed from that type.
    const auto* group = static_cast<const InfoGroupBox*>(Group());
    // The frame's lines, each `line` pixels wide, take 2 * line pixels at every edge.
    const int line = std::max(1, int(scale));
    // Both values are cut to whole pixels and have a lower limit. At scale 1.5, line is 1 and
    // spare is 3; at small scales they stay at 1 and 2, so some room is still demanded.
    const int spare = std::max(2, int(2 * scale));
    // A QRect made from two points includes both, hence the - 1 at the right and bottom. For a
    // group 300 wide at scale 1.5, the left edge is 2 + 3 = 5 and the right one 300 - 2 - 1 - 3 =
    // 294. The top counts from FrameTop(), not from the group's own edge.
    const QRect inside =
        QRect(QPoint(2 * line, group->FrameTop() + 2 * line),
              QPoint(group->width() - 2 * line - 1, group->height() - 2 * line - 1))
            .adjusted(spare, spare, -spare, -spare);
    // Starting with the caption makes the first label keep clear of it too. The labels that follow
    // must be listed from top to bottom, as each is compared with the one before.
    QRect above = group->CaptionRect();
    for (const QLabel* label :
         {Label("Label1"), Label("Label2"), Label("Label4"), Label("Label5")}) {
      const QRect ink = InkInGroup(*label);
      SCOPED_TRACE(std::to_string(scale) + " " + label->text().toStdString());
      // A label without any ink gives a null rectangle, which contains() rejects, so an empty text
      // fails here as well.
      EXPECT_TRUE(inside.contains(ink))
          << "ink " << ink.left() << "," << ink.top() << " to " << ink.right() << ","
          << ink.bottom() << "; inside the frame " << inside.left() << "," << inside.top() << " to "
          << inside.right() << "," << inside.bottom();
      // bottom() is the last row still covered, so strictly greater means no shared row: if the
      // text above ends in row 40, this one may begin in row 41.
      EXPECT_GT(ink.top(), above.bottom()) << "runs into the text above";
      above = ink;
    }
    // The caption may take at most half of the group's width.
    EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()), group->width() / 2);
    // The caption's letters, drawn from the top of their box, stay inside the group.
    const QFontMetrics caption = group->fontMetrics();
    // The tight rectangle is measured from the baseline, so its top is negative for letters above
    // it. With the caption at 0, an ascent of 12 and a tight top of -10, the letters begin at 2; a
    // tight top of -14 would give -2 and fail.
    EXPECT_GE(group->CaptionRect().top() + caption.ascent() +
                  caption.tightBoundingRect(group->title()).top(),
              0)
        << scale << " the caption reaches above the group";
  }
}

// The messages the game shows (the opening, the controls, the records) fit their boxes, their
// buttons' words their buttons; the pause cover's words fit the board, at every
// scale.
TEST_F(WindowLanguage, MessagesFitTheirBoxesAtEveryScale) {
  const TempDir dir;
  WriteFile(dir.File("records.txt"), kRecordsFile);
  // Counts the boxes the hook has measured. Without it the test would pass even if no message
  // opened, since the checks inside the hook would never run.
  int checked = 0;
  answerer.whileOpen = [&](QMessageBox& box) {
    ++checked;
    SCOPED_TRACE(box.text().toStdString());
    // qt_msgbox_label is the object name Qt gives the text label inside a QMessageBox. The ASSERT
    // after it leaves only the hook, not the test, but saves the code below from a null pointer.
    const auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(text, nullptr);
    // Lays the text out at the label's real width with practically unlimited height, so the result
    // tells how high the wrapped text becomes. It gets wider than the label only where something
    // cannot be wrapped: a 340-pixel word in a label 300 wide gives 340 and fails the width check.
    const QRect needed = QFontMetrics(text->font())
                             .boundingRect(QRect(0, 0, text->contentsRect().width(), 100000),
                                           int(text->alignment()) | Qt::TextWordWrap, text->text());
    EXPECT_LE(needed.width(), text->contentsRect().width());
    EXPECT_LE(needed.height(), text->contentsRect().height());
    for (const QAbstractButton* button : box.buttons()) {
      // The ampersand marks a shortcut letter and is not drawn, so it must not count towards the
      // width. text() returns a copy, so the button keeps its own. The word has to be strictly
      // narrower than the button.
      EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text().remove(u'&')),
                button->width())
          << button->text().toStdString();
    }
  };
  NewWindow();
  EXPECT_EQ(checked, 1) << "the opening message";
  form->GameSession().KeepRecords(dir.File("records.txt"));
  // Every scale a player can choose on this screen: a larger one does not fit it.
  const double largest =
      LargestScaleThatFits(QGuiApplication::primaryScreen()->availableGeometry().size());
  // SetScale() changes the same window each time, so every pass has to leave it with no message
  // open and the game unpaused.
  for (double scale = kSmallestScale; scale <= largest; scale += kScaleStep) {
    form->SetScale(scale);
    // The controls and the records, each a message of its own.
    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_S}) {
      // The count from before the key lets the check below demand exactly one new box for this
      // key, whatever earlier scales have added.
      const int before = checked;
      Press(key);
      ASSERT_TRUE(Settle());
      EXPECT_EQ(checked, before + 1) << "no message opened for key " << key;
    }
    Press(Qt::Key_P);
    ASSERT_TRUE(Settle());
    const auto* cover = Child<QLabel>("PauseCover");
    ASSERT_TRUE(cover->isVisible());
    // sizeHint() is the size the cover's words ask for at the current font, compared with the size
    // the cover really has.
    const QSize words = cover->sizeHint();
    EXPECT_LE(words.width(), cover->width()) << scale;
    EXPECT_LE(words.height(), cover->height()) << scale;
    // The second P takes the pause back, so the next scale begins with a running game and its own
    // first P shows the cover again.
    Press(Qt::Key_P);
    ASSERT_TRUE(Settle());
  }
}

}  // namespace
}  // namespace quarvent::testing
