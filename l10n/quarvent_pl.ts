<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Aufruf: %1 [Optionen]</source>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Zeigt die Version des Programms und endet.</source>
        <translation>Wyświetla wersję programu i kończy działanie.</translation>
    </message>
    <message>
        <source>Spielt ohne Ton. Töne brauchen trotzdem ihre Zeit.</source>
        <translation>Gra bez dźwięku. Dźwięki nadal trwają tyle samo.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>Spielt das in DATEI gezeichnete Gebäude statt des eingebauten: 50 Zeilen mit je 34 Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang).</source>
        <translation>Gra w budynku narysowanym w PLIKU zamiast we wbudowanym: 50 wierszy po 34 znaki z .#DTE (podłoga, ściana, drzwi, wyzwalacz, wyjście).</translation>
    </message>
    <message>
        <source>Spielt ein erzeugtes Gebäude, das nachweislich zu gewinnen ist: Gebäude N, wenn eine Zahl N von 0 bis 18446744073709551615 folgt, sonst ein neues, dessen Nummer ausgegeben wird.</source>
        <translation>Gra w wygenerowanym budynku, który na pewno da się wygrać: w budynku N, jeśli podano liczbę N od 0 do 18446744073709551615, w przeciwnym razie w nowym, którego numer zostanie wypisany.</translation>
    </message>
    <message>
        <source>%1: %2 (siehe &apos;%1 --help&apos;)</source>
        <translation>%1: %2 (zobacz &apos;%1 --help&apos;)</translation>
    </message>
    <message>
        <source>unbekannte Option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>nach --level fehlt der Name der Datei</source>
        <translation>po --level brakuje nazwy pliku</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Gebäudenummer: sie reichen von 0 bis 18446744073709551615</source>
        <translation>„%1” nie jest prawidłowym numerem budynku: numery sięgają od 0 do 18446744073709551615</translation>
    </message>
    <message>
        <source>unerwartetes Argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>--level und --random gehen nicht zusammen</source>
        <translation>--level i --random nie mogą być użyte razem</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem: ein Rätselspiel mit Türen,
die sich hinter Ihnen schließen.
Ohne Optionen spielt es das eingebaute Gebäude.</source>
        <translation>Quarvent - Problem logiczny i matematyczny: łamigłówka z drzwiami, które
zamykają się za tobą.
Bez opcji gra toczy się we wbudowanym budynku.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>nach --scale fehlt der Maßstab</source>
        <translation>po --scale brakuje skali</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Maßstab: erlaubt sind 1, 1.5, 2, 2.5, 3, 3.5 und 4</source>
        <translation>„%1” nie jest prawidłową skalą: dozwolone są 1, 1.5, 2, 2.5, 3, 3.5 i 4</translation>
    </message>
    <message>
        <source>DATUM</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>Spielt das Gebäude des Tages, für alle dasselbe: das von heute, oder das des Tages DATUM (JJJJ-MM-TT). Im Spiel bringt es D.</source>
        <translation>Gra w budynku dnia, tym samym dla wszystkich: dzisiejszym albo z dnia DATA (RRRR-MM-DD). W grze przenosi do niego D.</translation>
    </message>
    <message>
        <source>STUFE</source>
        <translation>POZIOM</translation>
    </message>
    <message>
        <source>Die Schwierigkeit der erzeugten Gebäude für diesen Lauf: easy (6 bis 7 Räume, wenige Türen, 90 s zur Flucht), normal (6 bis 14 Räume, 60 s) oder hard (12 bis 14 Räume, 45 s). Ohne die Option gilt die zuletzt im Menü (F10) gewählte, zuerst normal.</source>
        <translation>Poziom trudności generowanych budynków w tym uruchomieniu: easy (od 6 do 7 pokoi, mało drzwi, 90 s na ucieczkę), normal (od 6 do 14 pokoi, 60 s) lub hard (od 12 do 14 pokoi, 45 s). Bez tej opcji obowiązuje poziom ostatnio wybrany w menu (F10), na początku normal.</translation>
    </message>
    <message>
        <source>nach --difficulty fehlt die Stufe</source>
        <translation>po --difficulty brakuje poziomu</translation>
    </message>
    <message>
        <source>--daily geht weder mit --level noch mit --random zusammen</source>
        <translation>--daily nie może być użyte ani z --level, ani z --random</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Datum: geschrieben wird es JJJJ-MM-TT</source>
        <translation>„%1” nie jest prawidłową datą: zapisuje się ją jako RRRR-MM-DD</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Stufe: erlaubt sind easy, normal und hard</source>
        <translation>„%1” nie jest prawidłowym poziomem: dozwolone są easy, normal i hard</translation>
    </message>
    <message>
        <source>Tasten: Pfeile bewegen den Spieler, R drückt den Reset-Knopf, P hält an und
spielt weiter, M schaltet den Ton aus und an (auch während einer Meldung),
H zeigt den nächsten Schritt zum Sieg, U (oder Strg+Z) nimmt einen Zug zurück,
Strg+Y wiederholt ihn, Strg+R beginnt das Gebäude neu, F1 zeigt die Steuerung,
N (oder Strg+N) bringt ein neues Gebäude, D das Gebäude des Tages, G ein
Gebäude nach seiner Nummer, S zeigt die Statistik, F10 (oder die Menütaste)
öffnet das Menü, Strg+Q beendet das Spiel.
Gamepad: Steuerkreuz oder linker Stick bewegen, die untere Taste (A) ist R, die
linke (X) ist H, Start ist P, die obere Taste (Y) ist N, Select ist Strg+R.</source>
        <translation>Klawisze: strzałki poruszają graczem, R naciska przycisk Reset, P wstrzymuje
i wznawia grę, M wyłącza i włącza dźwięk (także przy otwartym komunikacie),
H pokazuje następny krok do wygranej, U (lub Ctrl+Z) cofa ruch, Ctrl+Y go
powtarza, Ctrl+R zaczyna budynek od nowa, F1 pokazuje sterowanie,
N (lub Ctrl+N) przenosi do nowego budynku, D do budynku dnia, G do budynku
o podanym numerze, S pokazuje statystyki, F10 (lub klawisz Menu) otwiera
menu, Ctrl+Q kończy grę.
Pad: krzyżak lub lewa gałka poruszają graczem, dolny przycisk (A) to R,
lewy (X) to H, Start to P, górny (Y) to N, Select to Ctrl+R.</translation>
    </message>
    <message>
        <source>Spielt, ohne die Statistik zu lesen oder zu schreiben (sonst kommt jedes beendete Spiel als eine Zeile in $XDG_DATA_HOME/quarvent/records.txt, ohne XDG_DATA_HOME in ~/.local/share/quarvent/records.txt).</source>
        <translation>Gra bez odczytu i zapisu statystyk (w przeciwnym razie każda zakończona gra trafia jako jeden wiersz do $XDG_DATA_HOME/quarvent/records.txt, a bez XDG_DATA_HOME do ~/.local/share/quarvent/records.txt).</translation>
    </message>
    <message>
        <source>Die Sprache kommt aus LANGUAGE, LC_ALL, LC_MESSAGES oder LANG, der ersten, die
gesetzt ist (aus einer Liste in LANGUAGE die erste, die das Spiel spricht):
Deutsch für de, C oder POSIX; die Sprache selbst für en, fr, es, it, pl, nl,
ru, ja, ko, pt (brasilianisches Portugiesisch, auch für pt_PT) und zh_CN,
zh_SG oder zh_Hans (vereinfachtes Chinesisch); Englisch für jede andere, auch
für zh_TW und zh_HK.</source>
        <translation>Język pochodzi z LANGUAGE, LC_ALL, LC_MESSAGES lub LANG, pierwszej ustawionej
(z listy w LANGUAGE pierwszy język, który zna gra): niemiecki dla de, C lub
POSIX; ten sam język dla en, fr, es, it, pl, nl, ru, ja, ko, pt (portugalski
brazylijski, także dla pt_PT) oraz zh_CN, zh_SG lub zh_Hans (chiński
uproszczony); angielski dla każdego innego, także dla zh_TW i zh_HK.</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster F-fach vergrößert, F von 1 bis 4 in halben Schritten, nur für diesen Lauf. Im Spiel wählen Strg+Plus, Strg+Minus und Strg+0 die Größe; sie gilt auch beim nächsten Start. Ohne die Option und ohne gemerkte Größe wählt der erste Start die größte Stufe, bei der das Fenster höchstens die halbe Bildschirmhöhe einnimmt.</source>
        <translation>Pokazuje całe okno powiększone F razy, F od 1 do 4 co pół, tylko w tym uruchomieniu. W grze Ctrl+Plus, Ctrl+Minus i Ctrl+0 wybierają rozmiar; obowiązuje on też przy następnym uruchomieniu. Bez tej opcji i bez zapamiętanego rozmiaru pierwsze uruchomienie wybiera największy stopień, przy którym okno zajmuje najwyżej połowę wysokości ekranu.</translation>
    </message>
    <message>
        <source>AUSSEHEN</source>
        <translation>WYGLĄD</translation>
    </message>
    <message>
        <source>Das Aussehen des Spielfelds für diesen Lauf: standard (die Farben des Spiels) oder safe (für Farbenblinde: jede Art Feld mit eigenem Muster, in Farben, die auch ohne Rot-, Grün- oder Blausehen und in Graustufen auseinanderzuhalten sind). Im Spiel wechselt C das Aussehen; es gilt auch beim nächsten Start.</source>
        <translation>Wygląd planszy w tym uruchomieniu: standard (kolory gry) lub safe (dla daltonistów: każdy rodzaj pola z własnym wzorem, w kolorach rozróżnialnych także bez widzenia czerwieni, zieleni lub błękitu i w skali szarości). W grze C przełącza wygląd; wybór obowiązuje też przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>nach --colors fehlt das Aussehen</source>
        <translation>po --colors brakuje wyglądu</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Aussehen: erlaubt sind standard und safe</source>
        <translation>„%1” nie jest prawidłowym wyglądem: dozwolone są standard i safe</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>den Reset-Knopf drücken, sobald er zu sehen ist</source>
        <translation>naciśnij przycisk Reset, gdy tylko się pojawi</translation>
    </message>
    <message>
        <source>Pause; noch einmal: weiterspielen</source>
        <translation>pauza; jeszcze raz: graj dalej</translation>
    </message>
    <message>
        <source>Ton aus und wieder an</source>
        <translation>dźwięk wyłącz i włącz</translation>
    </message>
    <message>
        <source>diese Übersicht</source>
        <translation>ten przegląd</translation>
    </message>
    <message>
        <source>ein neues Gebäude</source>
        <translation>nowy budynek</translation>
    </message>
    <message>
        <source>ein Tipp für den nächsten Schritt zum Sieg</source>
        <translation>podpowiedź do następnego kroku ku zwycięstwu</translation>
    </message>
    <message>
        <source>den letzten Zug zurücknehmen</source>
        <translation>cofnij ostatni ruch</translation>
    </message>
    <message>
        <source>den zurückgenommenen Zug wiederholen</source>
        <translation>ponów cofnięty ruch</translation>
    </message>
    <message>
        <source>dieses Gebäude von vorn beginnen</source>
        <translation>zacznij ten budynek od nowa</translation>
    </message>
    <message>
        <source>das Gebäude des Tages</source>
        <translation>budynek dnia</translation>
    </message>
    <message>
        <source>ein Gebäude nach seiner Nummer</source>
        <translation>budynek według numeru</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Menütaste</source>
        <translation>klawisz menu</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Strg+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>den grünen Spieler bewegen (die Pfeiltasten)</source>
        <translation>poruszaj zielonym graczem (strzałki)</translation>
    </message>
    <message>
        <source>das Fenster größer</source>
        <translation>większe okno</translation>
    </message>
    <message>
        <source>das Fenster kleiner</source>
        <translation>mniejsze okno</translation>
    </message>
    <message>
        <source>das Fenster in seiner eigenen Größe</source>
        <translation>okno w jego własnym rozmiarze</translation>
    </message>
    <message>
        <source>das Spiel beenden</source>
        <translation>zakończ grę</translation>
    </message>
    <message>
        <source>das Menü mit allen Befehlen (auch ein Rechtsklick auf die Leiste rechts)</source>
        <translation>menu ze wszystkimi poleceniami (także prawy klik na panelu po prawej)</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Gamepad:</source>
        <translation>Gamepad:</translation>
    </message>
    <message>
        <source>Steuerkreuz, linker Stick</source>
        <translation>krzyżak, lewa gałka</translation>
    </message>
    <message>
        <source>So gewinnen sie:</source>
        <translation>Jak wygrać:</translation>
    </message>
    <message>
        <source>Sobald sie nach oben ins Gebäude gehen, schließt sich die gelbe Leveltür hinter ihnen.</source>
        <translation>Gdy tylko wejdziesz w górę do budynku, żółte drzwi poziomu zamkną się za tobą.</translation>
    </message>
    <message>
        <source>Gehen sie durch jede Tür genau einmal: sie schließt sich hinter ihnen. Türen sind Lücken von drei Feldern in den Wänden. R öffnet alle wieder.</source>
        <translation>Przejdź przez każde drzwi dokładnie raz: zamykają się za tobą. Drzwi to przerwy szerokości trzech pól w ścianach. R otwiera je wszystkie ponownie.</translation>
    </message>
    <message>
        <source>Ist keine Tür mehr offen, geht die Leveltür auf und ein Countdown von %1 s beginnt.</source>
        <translation>Gdy nie zostaną żadne otwarte drzwi, drzwi poziomu się otworzą i zacznie się odliczanie %1 s.</translation>
    </message>
    <message>
        <source>Erreichen sie vor seinem Ende den Ausgang ganz unten: gewonnen.</source>
        <translation>Dotrzyj do wyjścia na samym dole, zanim się skończy: wygrana.</translation>
    </message>
    <message>
        <source>Statistik und Bestzeiten</source>
        <translation>statystyki i najlepsze czasy</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>kształty i kolory dla daltonistów – włącz lub wyłącz</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Steuern sie ihren grünen Spieler mit den Pfeiltasten</source>
        <translation>Steruj swoim zielonym graczem za pomocą strzałek</translation>
    </message>
    <message>
        <source>Sie sind gefangen !!!</source>
        <translation>Jesteś w pułapce!!!</translation>
    </message>
    <message>
        <source>Um die Leveltür zu öffnen schließen sie alle anderen Türe indem sie hindurch laufen</source>
        <translation>Aby otworzyć drzwi poziomu, zamknij wszystkie pozostałe drzwi, przechodząc przez nie</translation>
    </message>
    <message>
        <source>Sie können jederzeit den Reset-knopf drücken wodurch sich alle Türen (auser die Leveltür) öffnen</source>
        <translation>W każdej chwili możesz nacisnąć przycisk Reset, który otwiera wszystkie drzwi (oprócz drzwi poziomu)</translation>
    </message>
    <message>
        <source>Haben sie alle Türen geöffnet versuchen sie so schnell wie möglich zu entkommen</source>
        <translation>Gdy zamkniesz wszystkie drzwi, spróbuj jak najszybciej uciec</translation>
    </message>
    <message>
        <source>Schnell sie haben keine Zeit zu verlieren</source>
        <translation>Szybko, nie masz czasu do stracenia</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  60 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>Od teraz masz 60 s na ucieczkę, zanim uruchomi się mechanizm samozniszczenia</translation>
    </message>
    <message>
        <source> Game Over </source>
        <translation> Koniec gry </translation>
    </message>
    <message>
        <source>Dieses Spiel aufgeben und ein neues Gebäude spielen?</source>
        <translation>Przerwać tę grę i zagrać w nowym budynku?</translation>
    </message>
    <message>
        <source>Tipp: Drücken sie jetzt den Reset-knopf (R). Danach beginnt der Weg dort, wo sie jetzt stehen: die Markierung zeigt ihn.</source>
        <translation>Podpowiedź: naciśnij teraz przycisk Reset (R). Potem droga zaczyna się tam, gdzie teraz stoisz: pokazuje ją znacznik.</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>Aufruf: quarvent-generate [--seed N] [--rooms R]</source>
        <translation>Użycie: quarvent-generate [--seed N] [--rooms R]</translation>
    </message>
    <message>
        <source>unbekanntes Argument &apos;%1&apos;</source>
        <translation>nieznany argument „%1”</translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl</source>
        <translation>%1 wymaga liczby</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Nummer: eine Nummer ist 0 bis 18446744073709551615</source>
        <translation>„%1” nie jest prawidłowym numerem budynku: numer to liczba od 0 do 18446744073709551615</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Räume: ein Gebäude hat %2 bis %3 Räume</source>
        <translation>liczba pokoi „%1”: budynek ma od %2 do %3 pokoi</translation>
    </message>
    <message>
        <source>kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>nie znaleziono budynku możliwego do wygrania dla numeru %1</translation>
    </message>
    <message>
        <source>Gibt ein neues Gebäude für Quarvent als Level-Zeichnung aus: 50 Zeilen mit je 34
Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang), für &apos;quarvent --level
DATEI&apos;. Jedes Gebäude ist nachweislich zu gewinnen, bevor es ausgegeben wird.

  --seed N   die Nummer des Gebäudes, 0 bis 18446744073709551615: dieselbe Nummer
             gibt überall dasselbe Gebäude. Ohne sie wird eine neue Nummer gewählt
             und auf der Standardfehlerausgabe genannt, als &apos;Gebäude N&apos;.
  --rooms R  wie viele Räume, %1 bis %2; ohne die Option wählt die Nummer.
  --help     zeigt diese Hilfe.

&apos;quarvent --random N&apos; spielt Gebäude N (wenn --rooms nicht angegeben ist).
Die Sprache kommt aus LANGUAGE, LC_ALL, LC_MESSAGES oder LANG: Deutsch für de,
C oder POSIX; die Sprache selbst für en, fr, es, it, pl, nl, ru, ja, ko, pt
(brasilianisches Portugiesisch) und zh_CN, zh_SG oder zh_Hans (vereinfachtes
Chinesisch); Englisch für jede andere, auch für zh_TW und zh_HK.</source>
        <translation>Wypisuje nowy budynek dla gry Quarvent jako rysunek poziomu: 50 wierszy po 34
znaki z .#DTE (podłoga, ściana, drzwi, wyzwalacz, wyjście), dla „quarvent
--level PLIK”. Przed wypisaniem sprawdzane jest, czy każdy budynek da się
wygrać.

  --seed N   numer budynku, od 0 do 18446744073709551615: ten sam numer daje
             wszędzie ten sam budynek. Bez niego wybierany jest nowy numer,
             podawany na standardowym wyjściu błędów jako „budynek N”.
  --rooms R  liczba pokoi, od %1 do %2; bez tej opcji decyduje numer.
  --help     wyświetla tę pomoc.

„quarvent --random N” uruchamia budynek N (gdy nie podano --rooms).
Język pochodzi z LANGUAGE, LC_ALL, LC_MESSAGES lub LANG: niemiecki dla de,
C lub POSIX; ten sam język dla en, fr, es, it, pl, nl, ru, ja, ko, pt
(portugalski brazylijski) oraz zh_CN, zh_SG lub zh_Hans (chiński uproszczony);
angielski dla każdego innego, także dla zh_TW i zh_HK.</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>budynek %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quarvent: Es lässt sich nicht feststellen, wo der Starter %1 installiert ist</source>
        <translation>quarvent: nie można ustalić, gdzie zainstalowano program startowy %1</translation>
    </message>
    <message>
        <source>quarvent: Der Ordner %1 mit den Daten des Spiels fehlt</source>
        <translation>quarvent: brak katalogu z danymi gry %1</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>der Spieler beginnt auf Feld %1, das Boden &apos;.&apos; sein muss, nicht %2</source>
        <translation>gracz zaczyna na polu %1, które musi być podłogą &apos;.&apos;, a nie %2</translation>
    </message>
    <message>
        <source>Feld %1 ist %2, aber die Leveltür, Reihe %3 von Spalte %4 bis %5, muss aus Auslösefeldern &apos;T&apos; bestehen</source>
        <translation>pole %1 to %2, ale drzwi poziomu, rząd %3 od kolumny %4 do %5, muszą składać się z pól wyzwalacza &apos;T&apos;</translation>
    </message>
    <message>
        <source>Tür aus 3 Feldern, die abknickt</source>
        <translation>drzwi z 3 pól załamane pod kątem</translation>
    </message>
    <message>
        <source>Tür aus 1 Feld</source>
        <translation>drzwi z 1 pola</translation>
    </message>
    <message>
        <source>Tür aus %1 Feldern</source>
        <translation>drzwi z %1 pól</translation>
    </message>
    <message>
        <source>%1: eine Tür sind 3 Felder in gerader Linie</source>
        <translation>%1: drzwi to 3 pola w linii prostej</translation>
    </message>
    <message>
        <source>der Gang durch Türfeld %1 schlösse auch %2 einer anderen Tür: zwischen Türen liegen in gerader Linie mindestens 2 Felder</source>
        <translation>przejście przez pole drzwi %1 zamknęłoby też pole %2 innych drzwi: między drzwiami muszą być co najmniej 2 pola w linii prostej</translation>
    </message>
    <message>
        <source>unbekanntes Zeichen %1: ein Feld ist eines von . # D T E (Boden, Wand, Tür, Auslöser, Ausgang)</source>
        <translation>nieznany znak %1: pole to jeden ze znaków . # D T E (podłoga, ściana, drzwi, wyzwalacz, wyjście)</translation>
    </message>
    <message>
        <source>die Zeile hat %1 Zeichen, aber eine Reihe hat %2</source>
        <translation>liczba znaków w wierszu to %1, a rząd ma ich mieć %2</translation>
    </message>
    <message>
        <source>die Datei ist leer, aber eine Zeichnung hat %1 Zeilen mit je %2 Zeichen</source>
        <translation>plik jest pusty, a rysunek ma %1 wierszy po %2 znaki</translation>
    </message>
    <message>
        <source>die Datei beginnt mit einer UTF-8-Byte-Order-Mark (EF BB BF): speichern Sie die Zeichnung ohne sie</source>
        <translation>plik zaczyna się od znacznika kolejności bajtów UTF-8 (EF BB BF): zapisz rysunek bez niego</translation>
    </message>
    <message>
        <source>mehr als %1 Zeilen, aber eine Zeichnung hat eine Zeile für jede der %1 Reihen</source>
        <translation>więcej niż %1 wierszy, a rysunek ma po jednym wierszu na każdy z %1 rzędów</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach %1 Zeilen, braucht aber %2, eine für jede Reihe</source>
        <translation>rysunek kończy się po wierszu %1, a potrzeba %2 wierszy, po jednym na każdy rząd</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>i jeszcze %1</translation>
    </message>
    <message>
        <source>es gibt sie nicht</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>keine Erlaubnis, sie zu lesen</source>
        <translation>brak uprawnień do odczytu</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden: %1</source>
        <translation>nie można go otworzyć: %1</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden: %1</source>
        <translation>nie można go odczytać: %1</translation>
    </message>
    <message>
        <source>ist ein Verzeichnis, keine gewöhnliche Datei</source>
        <translation>jest katalogiem, a nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>ist ein FIFO, keine gewöhnliche Datei</source>
        <translation>jest kolejką FIFO, a nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>ist ein Socket, keine gewöhnliche Datei</source>
        <translation>jest gniazdem, a nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>jest urządzeniem, a nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>ist größer, als eine Zeichnung sein kann (%1 Bytes: %2 Zeilen mit je %3 Zeichen und CRLF)</source>
        <translation>jest większy, niż może być rysunek (%1 bajtów: %2 wierszy po %3 znaki i CRLF)</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>das Gebäude hat keine Türen, die sich schließen ließen</source>
        <translation>budynek nie ma drzwi, które dałoby się zamknąć</translation>
    </message>
    <message>
        <source>eine Tür lässt sich nicht in beiden Richtungen zwischen zwei Räumen durchqueren und schließt sich daher nie</source>
        <translation>jednych drzwi nie da się przejść w obu kierunkach między dwoma pokojami, więc nigdy się nie zamykają</translation>
    </message>
    <message>
        <source>ein Weg durch jede Tür genau einmal braucht null oder zwei Bereiche mit einer ungeraden Zahl von Türen, aber es sind mehr</source>
        <translation>przejście przez każde drzwi dokładnie raz wymaga zera lub dwóch obszarów z nieparzystą liczbą drzwi, a jest ich więcej</translation>
    </message>
    <message>
        <source>die Türen bilden getrennte Gruppen, die kein einzelner Weg verbindet</source>
        <translation>drzwi tworzą osobne grupy, których nie połączy żadna pojedyncza droga</translation>
    </message>
    <message>
        <source>die Auslösereihe, die Türen oder der Ausgang sind vom Start aus nicht erreichbar</source>
        <translation>rząd wyzwalaczy, drzwi lub wyjście są nieosiągalne ze startu</translation>
    </message>
    <message>
        <source>kann nicht gewonnen werden: %1</source>
        <translation>nie da się go wygrać: %1</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach 1 Zeile, braucht aber %1, eine für jede Reihe</source>
        <translation>rysunek kończy się po pierwszym wierszu, a potrzeba %1 wierszy, po jednym na każdy rząd</translation>
    </message>
    <message>
        <source>(Leerzeichen)</source>
        <translation>(spacja)</translation>
    </message>
    <message>
        <source>(Tabulator)</source>
        <translation>(tabulator)</translation>
    </message>
    <message>
        <source>(Wagenrücklauf)</source>
        <translation>(powrót karetki)</translation>
    </message>
    <message>
        <source>(Byte %1)</source>
        <translation>(bajt %1)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Neues Gebäude</source>
        <translation>Nowy budynek</translation>
    </message>
    <message>
        <source>Gebäude neu beginnen</source>
        <translation>Zacznij budynek od nowa</translation>
    </message>
    <message>
        <source>Gebäude nach Nummer …</source>
        <translation>Budynek o numerze …</translation>
    </message>
    <message>
        <source>Gebäude des Tages</source>
        <translation>Budynek dnia</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Poziom trudności</translation>
    </message>
    <message>
        <source>Leicht: 6 bis 7 Räume, 90 s</source>
        <translation>Łatwy: od 6 do 7 pokoi, 90 s</translation>
    </message>
    <message>
        <source>Normal: 6 bis 14 Räume, 60 s</source>
        <translation>Normalny: od 6 do 14 pokoi, 60 s</translation>
    </message>
    <message>
        <source>Schwer: 12 bis 14 Räume, 45 s</source>
        <translation>Trudny: od 12 do 14 pokoi, 45 s</translation>
    </message>
    <message>
        <source>Zug zurücknehmen</source>
        <translation>Cofnij ruch</translation>
    </message>
    <message>
        <source>Zug wiederholen</source>
        <translation>Powtórz ruch</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Reset-Knopf drücken</source>
        <translation>Naciśnij przycisk Reset</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Ton aus und an</source>
        <translation>Wyłącz i włącz dźwięk</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Eigene Größe</source>
        <translation>Oryginalny rozmiar</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>Włącz i wyłącz kształty i kolory dla daltonistów</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statystyki</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Schreibfehler</source>
        <translation>błąd zapisu</translation>
    </message>
    <message>
        <source>die Standardausgabe ließ sich nicht schreiben: %1</source>
        <translation>nie można pisać na standardowe wyjście: %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>gewonnen</source>
        <translation>wygrana</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>przegrana</translation>
    </message>
    <message>
        <source>aufgegeben</source>
        <translation>poddana</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>przerwana</translation>
    </message>
    <message>
        <source>%1,%2 s</source>
        <translation>%1,%2 s</translation>
    </message>
    <message>
        <source>Dieses Gebäude – Spiele: %1, gewonnen: %2</source>
        <translation>Ten budynek – gry: %1, wygrane: %2</translation>
    </message>
    <message>
        <source>Bestzeit: %1</source>
        <translation>Najlepszy czas: %1</translation>
    </message>
    <message>
        <source>Die letzten Spiele:</source>
        <translation>Ostatnie gry:</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>Pominięte nieczytelne wiersze: %1</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Czas: %1</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit für dieses Gebäude!</source>
        <translation>Czas: %1 – najlepszy czas w tym budynku!</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit: %2</source>
        <translation>Czas: %1 – najlepszy czas: %2</translation>
    </message>
    <message>
        <source>Schnellster Sieg mit Hilfe: %1</source>
        <translation>Najszybsza wygrana z pomocą: %1</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6)</source>
        <translation>%1  %2 w %3 (podpowiedzi: %4, resety: %5, cofnięte ruchy: %6)</translation>
    </message>
    <message>
        <source>Bestzeiten aller Gebäude – leicht: %1, normal: %2, schwer: %3</source>
        <translation>Najlepsze czasy wszystkich budynków – łatwy: %1, normalny: %2, trudny: %3</translation>
    </message>
    <message>
        <source>Bestzeiten zählen nur Siege ohne Tipps und ohne zurückgenommene Züge.</source>
        <translation>Najlepsze czasy liczą tylko wygrane bez podpowiedzi i bez cofniętych ruchów.</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute gewonnen, Serie: %1</source>
        <translation>Budynek dnia: dziś wygrany, seria: %1</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute noch nicht gewonnen, Serie: %1</source>
        <translation>Budynek dnia: dziś jeszcze niewygrany, seria: %1</translation>
    </message>
    <message>
        <source>Zeit: %1 – mit Hilfe, keine Bestzeit</source>
        <translation>Czas: %1 – z pomocą, nie liczy się jako najlepszy czas</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6) – bearbeitet</source>
        <translation>%1  %2 po %3 (podpowiedzi: %4, resety: %5, cofnięte ruchy: %6) – edytowana</translation>
    </message>
    <message>
        <source>Bearbeitete Spiele (mit den Kartenwerkzeugen geändert) zählen weder als Sieg noch als Bestzeit.</source>
        <translation>Edytowane gry (zmienione narzędziami mapy) nie liczą się ani jako wygrana, ani jako najlepszy czas.</translation>
    </message>
    <message>
        <source>Alle Gebäude – gespielte Gebäude: %3, Spiele: %1, gewonnen: %2</source>
        <translation>Wszystkie budynki – rozegrane budynki: %3, gry: %1, wygrane: %2</translation>
    </message>
    <message>
        <source>Die Statistik ist nicht lesbar: %1</source>
        <translation>Nie można odczytać statystyk: %1</translation>
    </message>
    <message>
        <source>Dieses Spiel führt keine Statistik (--no-records).</source>
        <translation>Statystyki są wyłączone (--no-records).</translation>
    </message>
    <message>
        <source>Zeit: %1 – bearbeitet, kein Sieg für die Statistik</source>
        <translation>Czas: %1 – edytowana, bez wygranej w statystykach</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Die Nummer des Gebäudes (0 bis 18446744073709551615):</source>
        <translation>Numer budynku (od 0 do 18446744073709551615):</translation>
    </message>
    <message>
        <source>„%1“ ist keine Gebäudenummer: eine Nummer hat nur Ziffern und reicht von 0 bis 18446744073709551615.</source>
        <translation>„%1” nie jest numerem budynku: numer składa się tylko z cyfr i sięga od 0 do 18446744073709551615.</translation>
    </message>
    <message>
        <source>Für die Nummer %1 wurde kein zu gewinnendes Gebäude gefunden.</source>
        <translation>Nie znaleziono budynku możliwego do wygrania dla numeru %1.</translation>
    </message>
    <message>
        <source>Für heute wurde kein Gebäude des Tages gefunden.</source>
        <translation>Nie znaleziono budynku dnia na dzisiaj.</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  %1 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>Od teraz masz %1 s na ucieczkę, zanim uruchomi się mechanizm samozniszczenia</translation>
    </message>
    <message>
        <source>Kein Tipp: dieses Spiel gibt keine Tipps.</source>
        <translation>Brak podpowiedzi: ta gra nie daje podpowiedzi.</translation>
    </message>
    <message>
        <source>Kein Tipp während der Pause: weiter mit P.</source>
        <translation>Brak podpowiedzi w czasie pauzy: P, aby grać dalej.</translation>
    </message>
    <message>
        <source>Kein Tipp, solange eine Meldung offen ist.</source>
        <translation>Brak podpowiedzi, dopóki otwarty jest komunikat.</translation>
    </message>
    <message>
        <source>Kein Tipp: das Spiel ist zu Ende. N oder Strg+R beginnt ein neues.</source>
        <translation>Brak podpowiedzi: gra się skończyła. N lub Ctrl+R zaczyna nową.</translation>
    </message>
    <message>
        <source>Kein Tipp: von hier führt kein Weg mehr zum Sieg. Drücken sie R (Reset) oder beginnen sie mit Strg+R von vorn.</source>
        <translation>Brak podpowiedzi: stąd nie ma już drogi do zwycięstwa. Naciśnij R (Reset) albo zacznij od nowa z Ctrl+R.</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>wyciszone</translation>
    </message>
    <message>
        <source>Tipps: %1</source>
        <translation>podpowiedzi: %1</translation>
    </message>
    <message>
        <source>bearbeitet</source>
        <translation>edytowana</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quarvent: Einstellung nicht gespeichert in %1: %2</source>
        <translation>quarvent: nie zapisano ustawienia w %1: %2</translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message>
        <source>Bereich (%1,%2)</source>
        <translation>obszar (%1,%2)</translation>
    </message>
    <message>
        <source>%1 (%2 Tasten):</source>
        <translation>%1 (klawisze: %2):</translation>
    </message>
    <message>
        <source>Reihenfolge der Türen:</source>
        <translation>Kolejność drzwi:</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>drzwi</translation>
    </message>
    <message>
        <source>Tasten:</source>
        <translation>Klawisze:</translation>
    </message>
    <message>
        <source>Falle und Weg zur ersten Tür</source>
        <translation>pułapka i droga do pierwszych drzwi</translation>
    </message>
    <message>
        <source>durch jede Tür</source>
        <translation>przez wszystkie drzwi</translation>
    </message>
    <message>
        <source>Flucht</source>
        <translation>ucieczka</translation>
    </message>
    <message>
        <source>Anzahlen: %1 Tasten (%2 Pfeile, %3 Resets); %4 nach Beginn der Flucht, von %5 möglichen im Countdown.</source>
        <translation>Liczby: klawisze: %1 (strzałki: %2, resety: %3); po rozpoczęciu ucieczki: %4 z %5 możliwych w czasie odliczania.</translation>
    </message>
    <message>
        <source>Kein Plan zum Gewinnen: %1.</source>
        <translation>Brak planu wygranej: %1.</translation>
    </message>
    <message>
        <source>%1: %2 Türen</source>
        <translation>%1 – drzwi: %2</translation>
    </message>
    <message>
        <source>Aufruf: quarvent-solve [LEVEL_ZEICHNUNG]</source>
        <translation>Użycie: quarvent-solve [RYSUNEK_POZIOMU]</translation>
    </message>
    <message>
        <source>Löst das eingebaute Level oder ein Level, gezeichnet als 50 Zeilen mit je 34
Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang). Endet mit 1, wenn
es keinen Plan gibt, mit 2, wenn die Zeichnung abgelehnt wird.</source>
        <translation>Rozwiązuje wbudowany poziom albo poziom narysowany jako 50 wierszy po 34
znaki z .#DTE (podłoga, ściana, drzwi, wyzwalacz, wyjście). Kończy się kodem
1, gdy nie ma planu, i kodem 2, gdy rysunek zostanie odrzucony.</translation>
    </message>
    <message>
        <source>Level: %1 Türen zwischen %2 Bereichen.</source>
        <translation>Poziom: drzwi: %1, obszary: %2.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Quarvent: Es ließ sich kein Audiogerät öffnen; das Spiel läuft ohne Ton.</source>
        <translation>Quarvent: nie udało się otworzyć żadnego urządzenia audio; gra toczy się bez dźwięku.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong.</source>
        <translation>Quarvent: nie można odtworzyć dźwięku %1; zamiast niego gra wbudowany dzwonek.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong. %2</source>
        <translation>Quarvent: nie można odtworzyć dźwięku %1; zamiast niego gra wbudowany dzwonek. %2</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen (%1).</source>
        <translation>Nie można otworzyć pliku (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>Nie można odczytać pliku (%1).</translation>
    </message>
    <message>
        <source>Das ist ein Verzeichnis, keine gewöhnliche Datei.</source>
        <translation>To jest katalog, a nie zwykły plik.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>Plik jest większy niż %1 bajtów.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>Die Datei würde dekodiert %1 MiB belegen, mehr als die %2 MiB, die ein Klang belegen darf.</source>
        <translation>Po zdekodowaniu plik zająłby %1 MiB, więcej niż %2 MiB dozwolone dla dźwięku.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Abtastrate oder Kanalzahl, die kein Klang hat.</source>
        <translation>Plik ma częstotliwość próbkowania lub liczbę kanałów, jakiej nie ma żaden dźwięk.</translation>
    </message>
    <message>
        <source>Die Datei hat ein Format, das dieses Spiel nicht lesen kann.</source>
        <translation>Plik ma format, którego ta gra nie potrafi odczytać.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Abtastwerte.</source>
        <translation>Plik nie zawiera próbek.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht für das Audiogerät umwandeln.</source>
        <translation>Nie można przekonwertować pliku dla urządzenia dźwiękowego.</translation>
    </message>
    <message>
        <source>Die Umwandlung der Datei bräuchte mehr als die %1 MiB, die ein Klang belegen darf.</source>
        <translation>Konwersja pliku wymagałaby więcej niż %1 MiB dozwolone dla dźwięku.</translation>
    </message>
    <message>
        <source>Die Datei würde mehr als die %1 MiB belegen, die ein Klang belegen darf.</source>
        <translation>Plik zająłby więcej niż %1 MiB dozwolone dla dźwięku.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren (%1).</source>
        <translation>Nie można zdekodować pliku (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren.</source>
        <translation>Nie można zdekodować pliku.</translation>
    </message>
    <message>
        <source>Die Datei enthält Gleitkomma-Abtastwerte, die keine endlichen Zahlen sind.</source>
        <translation>Plik zawiera próbki zmiennoprzecinkowe, które nie są liczbami skończonymi.</translation>
    </message>
    <message>
        <source>Die Datei ist keine RIFF-WAVE-Datei.</source>
        <translation>Plik nie jest plikiem RIFF WAVE.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei steht hinter ihrem data-Block.</source>
        <translation>Blok fmt pliku znajduje się za jego blokiem data.</translation>
    </message>
    <message>
        <source>Der data-Block der Datei gibt %1 Bytes an, es folgen aber nur %2.</source>
        <translation>Blok data pliku deklaruje %1 bajtów, ale następuje tylko %2.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen fmt-Block.</source>
        <translation>Plik nie ma bloku fmt.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen data-Block.</source>
        <translation>Plik nie ma bloku data.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei ist abgeschnitten.</source>
        <translation>Blok fmt pliku jest ucięty.</translation>
    </message>
    <message>
        <source>Die Datei hat ein erweitertes Format, das dieses Spiel nicht lesen kann.</source>
        <translation>Plik ma rozszerzony format, którego ta gra nie potrafi odczytać.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Kodierung, die dieses Spiel nicht lesen kann.</source>
        <translation>Plik ma kodowanie, którego ta gra nie potrafi odczytać.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source> oder </source>
        <translation> lub </translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich nicht starten</source>
        <translation>nie można uruchomić platformy wyświetlania %1</translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich mit %2 nicht starten</source>
        <translation>nie można uruchomić platformy wyświetlania %1 z %2</translation>
    </message>
    <message>
        <source>keine Anzeige antwortet unter %1</source>
        <translation>żaden ekran nie odpowiada pod %1</translation>
    </message>
    <message>
        <source>es wurde keine Anzeige gefunden</source>
        <translation>nie znaleziono żadnego ekranu</translation>
    </message>
    <message>
        <source>Quarvent kann sein Fenster nicht öffnen: %1.
Starten Sie es aus einer Desktop-Sitzung, oder setzen Sie DISPLAY oder WAYLAND_DISPLAY auf eine laufende Anzeige.</source>
        <translation>Quarvent nie może otworzyć okna: %1.
Uruchom go w sesji pulpitu albo ustaw DISPLAY lub WAYLAND_DISPLAY na działający ekran.</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem </source>
        <translation>Quarvent - Problem logiczny i matematyczny </translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Game created by Kim Muster</source>
        <translation>Autor gry: Kim Muster</translation>
    </message>
    <message>
        <source>Website: www.example.org</source>
        <translation>Strona: www.example.org</translation>
    </message>
    <message>
        <source>Schickt eure Code-Anfragen an info@example.org</source>
        <translation>Prośby o kody wysyłaj na info@example.org</translation>
    </message>
    <message>
        <source>Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail</source>
        <translation>Jeśli chcesz poznać rozwiązanie, napisz też maila</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>Budynek %1</translation>
    </message>
    <message>
        <source>quarvent: kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>quarvent: nie znaleziono budynku możliwego do wygrania dla numeru %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Weiter mit P</source>
        <translation>Naciśnij P, aby grać dalej</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>łatwy</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normalny</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>trudny</translation>
    </message>
    <message>
        <source>quarvent: kein Gebäude des Tages für %1 gefunden</source>
        <translation>quarvent: nie znaleziono budynku dnia na dzień %1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Nr. %1 – %2</source>
        <translation>nr %1 – %2</translation>
    </message>
    <message>
        <source>Tag %1 (Nr. %2)</source>
        <translation>Dzień %1 (nr %2)</translation>
    </message>
    <message>
        <source>quarvent: Spiel nicht in die Statistik %1 geschrieben: %2</source>
        <translation>quarvent: nie zapisano gry w statystykach %1: %2</translation>
    </message>
    <message>
        <source>CodeGen</source>
        <translation>GenKod</translation>
    </message>
    <message>
        <source>Sekunden übrig: %1</source>
        <translation>Pozostało sekund: %1</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Das Gebäude von oben, 34 mal 50 Felder. Die Pfeiltasten bewegen Ihren Spieler.</source>
        <translation>Budynek widziany z góry, 34 na 50 pól. Strzałki poruszają Twoim graczem.</translation>
    </message>
    <message>
        <source>Seitenleiste</source>
        <translation>Panel boczny</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Öffnet alle geschlossenen Türen wieder. Taste: %1</source>
        <translation>Ponownie otwiera wszystkie zamknięte drzwi. Klawisz: %1</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Klucz</translation>
    </message>
    <message>
        <source>Alle Türen sind zu: der Weg zum Ausgang ist offen.</source>
        <translation>Wszystkie drzwi są zamknięte: droga do wyjścia jest otwarta.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Zehnerstelle</source>
        <translation>Cyfra dziesiątek</translation>
    </message>
    <message>
        <source>Einerstelle</source>
        <translation>Cyfra jedności</translation>
    </message>
    <message>
        <source>Wer das Spiel gemacht hat und wie man ihn erreicht</source>
        <translation>Kto stworzył grę i jak się z nim skontaktować</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <translation>Wygrana</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Alle Befehle mit ihren Tasten</source>
        <translation>Wszystkie polecenia z ich klawiszami</translation>
    </message>
    <message>
        <source>Größer passt das Fenster nicht auf den Bildschirm</source>
        <translation>Większe okno nie zmieściłoby się na ekranie</translation>
    </message>
</context>
</TS>
