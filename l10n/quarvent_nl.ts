<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Aufruf: %1 [Optionen]</source>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem: ein Rätselspiel mit Türen,
die sich hinter Ihnen schließen.
Ohne Optionen spielt es das eingebaute Gebäude.</source>
        <translation>Quarvent - Het logische en wiskundige probleem: een puzzelspel met deuren die
achter je dichtgaan.
Zonder opties speel je het ingebouwde gebouw.</translation>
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
        <translation>Toetsen: de pijltjes bewegen de speler, R drukt op de resetknop, P pauzeert en
gaat verder, M zet het geluid uit en aan (ook bij een open melding), H toont de
volgende stap naar de overwinning, U (of Ctrl+Z) maakt een zet ongedaan, Ctrl+Y
doet hem opnieuw, Ctrl+R begint het gebouw opnieuw, F1 toont de besturing,
N (of Ctrl+N) start een nieuw gebouw, D het gebouw van de dag, G een gebouw op
nummer, S toont de statistieken, F10 (of de menutoets) opent het menu, Ctrl+Q
sluit af.
Gamepad: de D-pad of de linkerstick beweegt, de onderste knop (A) is R, de
linker (X) is H, Start is P, de bovenste (Y) is N, Select is Ctrl+R.</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Toon deze hulp en sluit af.</translation>
    </message>
    <message>
        <source>Zeigt die Version des Programms und endet.</source>
        <translation>Toon de versie van het programma en sluit af.</translation>
    </message>
    <message>
        <source>Spielt ohne Ton. Töne brauchen trotzdem ihre Zeit.</source>
        <translation>Speel zonder geluid. Geluiden nemen nog steeds hun tijd.</translation>
    </message>
    <message>
        <source>Spielt, ohne die Statistik zu lesen oder zu schreiben (sonst kommt jedes beendete Spiel als eine Zeile in $XDG_DATA_HOME/quarvent/records.txt, ohne XDG_DATA_HOME in ~/.local/share/quarvent/records.txt).</source>
        <translation>Speel zonder de statistieken te lezen of te schrijven (anders komt elk afgelopen spel als één regel in $XDG_DATA_HOME/quarvent/records.txt, zonder XDG_DATA_HOME in ~/.local/share/quarvent/records.txt).</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>Spielt das in DATEI gezeichnete Gebäude statt des eingebauten: 50 Zeilen mit je 34 Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang).</source>
        <translation>Speel het gebouw dat in BESTAND getekend is in plaats van het ingebouwde: 50 regels van 34 tekens uit .#DTE (vloer, muur, deur, trigger, uitgang).</translation>
    </message>
    <message>
        <source>Spielt ein erzeugtes Gebäude, das nachweislich zu gewinnen ist: Gebäude N, wenn eine Zahl N von 0 bis 18446744073709551615 folgt, sonst ein neues, dessen Nummer ausgegeben wird.</source>
        <translation>Speel een gegenereerd gebouw dat aantoonbaar te winnen is: gebouw N als er een getal N van 0 tot 18446744073709551615 volgt, anders een nieuw, waarvan het nummer wordt getoond.</translation>
    </message>
    <message>
        <source>DATUM</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>Spielt das Gebäude des Tages, für alle dasselbe: das von heute, oder das des Tages DATUM (JJJJ-MM-TT). Im Spiel bringt es D.</source>
        <translation>Speel het gebouw van de dag, voor iedereen hetzelfde: dat van vandaag, of dat van de dag DATUM (JJJJ-MM-DD). In het spel opent D het.</translation>
    </message>
    <message>
        <source>STUFE</source>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>Die Schwierigkeit der erzeugten Gebäude für diesen Lauf: easy (6 bis 7 Räume, wenige Türen, 90 s zur Flucht), normal (6 bis 14 Räume, 60 s) oder hard (12 bis 14 Räume, 45 s). Ohne die Option gilt die zuletzt im Menü (F10) gewählte, zuerst normal.</source>
        <translation>De moeilijkheid van de gegenereerde gebouwen voor deze keer: easy (6 tot 7 kamers, weinig deuren, 90 s om te ontsnappen), normal (6 tot 14 kamers, 60 s) of hard (12 tot 14 kamers, 45 s). Zonder deze optie geldt de laatst in het menu (F10) gekozen moeilijkheid, eerst normal.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Die Sprache kommt aus LANGUAGE, LC_ALL, LC_MESSAGES oder LANG, der ersten, die
gesetzt ist (aus einer Liste in LANGUAGE die erste, die das Spiel spricht):
Deutsch für de, C oder POSIX; die Sprache selbst für en, fr, es, it, pl, nl,
ru, ja, ko, pt (brasilianisches Portugiesisch, auch für pt_PT) und zh_CN,
zh_SG oder zh_Hans (vereinfachtes Chinesisch); Englisch für jede andere, auch
für zh_TW und zh_HK.</source>
        <translation>De taal komt uit LANGUAGE, LC_ALL, LC_MESSAGES of LANG, de eerste die is gezet
(uit een lijst in LANGUAGE de eerste taal die het spel spreekt): Duits voor de,
C of POSIX; de taal zelf voor en, fr, es, it, pl, nl, ru, ja, ko, pt
(Braziliaans Portugees, ook voor pt_PT) en zh_CN, zh_SG of zh_Hans
(vereenvoudigd Chinees); Engels voor elke andere, ook voor zh_TW en zh_HK.</translation>
    </message>
    <message>
        <source>%1: %2 (siehe &apos;%1 --help&apos;)</source>
        <translation>%1: %2 (zie ‘%1 --help’)</translation>
    </message>
    <message>
        <source>unbekannte Option &apos;%1&apos;</source>
        <translation>onbekende optie ‘%1’</translation>
    </message>
    <message>
        <source>nach --scale fehlt der Maßstab</source>
        <translation>--scale heeft een schaal nodig</translation>
    </message>
    <message>
        <source>nach --difficulty fehlt die Stufe</source>
        <translation>--difficulty heeft een niveau nodig</translation>
    </message>
    <message>
        <source>nach --level fehlt der Name der Datei</source>
        <translation>--level heeft de naam van een bestand nodig</translation>
    </message>
    <message>
        <source>--daily geht weder mit --level noch mit --random zusammen</source>
        <translation>--daily gaat niet samen met --level of --random</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Datum: geschrieben wird es JJJJ-MM-TT</source>
        <translation>‘%1’ is geen geldige datum: schrijf hem als JJJJ-MM-DD</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Stufe: erlaubt sind easy, normal und hard</source>
        <translation>‘%1’ is geen geldig niveau: gebruik easy, normal of hard</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Gebäudenummer: sie reichen von 0 bis 18446744073709551615</source>
        <translation>‘%1’ is geen geldig gebouwnummer: ze lopen van 0 tot 18446744073709551615</translation>
    </message>
    <message>
        <source>unerwartetes Argument &apos;%1&apos;</source>
        <translation>onverwacht argument ‘%1’</translation>
    </message>
    <message>
        <source>--level und --random gehen nicht zusammen</source>
        <translation>--level en --random gaan niet samen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Maßstab: erlaubt sind 1, 1.5, 2, 2.5, 3, 3.5 und 4</source>
        <translation>‘%1’ is geen geldige schaal: gebruik 1, 1.5, 2, 2.5, 3, 3.5 of 4</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster F-fach vergrößert, F von 1 bis 4 in halben Schritten, nur für diesen Lauf. Im Spiel wählen Strg+Plus, Strg+Minus und Strg+0 die Größe; sie gilt auch beim nächsten Start. Ohne die Option und ohne gemerkte Größe wählt der erste Start die größte Stufe, bei der das Fenster höchstens die halbe Bildschirmhöhe einnimmt.</source>
        <translation>Toon het hele venster F keer vergroot, F van 1 tot 4 in halve stappen, alleen voor deze keer. In het spel kiezen Ctrl+Plus, Ctrl+Min en Ctrl+0 de grootte; die geldt ook bij de volgende start. Zonder de optie en zonder onthouden grootte kiest de eerste start de grootste stap waarbij het venster hoogstens de helft van de schermhoogte inneemt.</translation>
    </message>
    <message>
        <source>AUSSEHEN</source>
        <translation>WEERGAVE</translation>
    </message>
    <message>
        <source>Das Aussehen des Spielfelds für diesen Lauf: standard (die Farben des Spiels) oder safe (für Farbenblinde: jede Art Feld mit eigenem Muster, in Farben, die auch ohne Rot-, Grün- oder Blausehen und in Graustufen auseinanderzuhalten sind). Im Spiel wechselt C das Aussehen; es gilt auch beim nächsten Start.</source>
        <translation>Het uiterlijk van het speelveld voor deze keer: standard (de kleuren van het spel) of safe (voor kleurenblinden: elk soort vakje met een eigen patroon, in kleuren die ook zonder rood-, groen- of blauwzien en in grijstinten te onderscheiden zijn). In het spel wisselt C het uiterlijk; de keuze geldt ook bij de volgende start.</translation>
    </message>
    <message>
        <source>nach --colors fehlt das Aussehen</source>
        <translation>--colors heeft een uiterlijk nodig</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Aussehen: erlaubt sind standard und safe</source>
        <translation>‘%1’ is geen geldig uiterlijk: gebruik standard of safe</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>den Reset-Knopf drücken, sobald er zu sehen ist</source>
        <translation>op de resetknop drukken, zodra die te zien is</translation>
    </message>
    <message>
        <source>Pause; noch einmal: weiterspielen</source>
        <translation>pauze; nog eens: verder spelen</translation>
    </message>
    <message>
        <source>Ton aus und wieder an</source>
        <translation>geluid uit en weer aan</translation>
    </message>
    <message>
        <source>diese Übersicht</source>
        <translation>dit overzicht</translation>
    </message>
    <message>
        <source>ein neues Gebäude</source>
        <translation>een nieuw gebouw</translation>
    </message>
    <message>
        <source>Statistik und Bestzeiten</source>
        <translation>statistieken en beste tijden</translation>
    </message>
    <message>
        <source>ein Tipp für den nächsten Schritt zum Sieg</source>
        <translation>een hint voor de volgende stap naar de overwinning</translation>
    </message>
    <message>
        <source>den letzten Zug zurücknehmen</source>
        <translation>de laatste zet ongedaan maken</translation>
    </message>
    <message>
        <source>den zurückgenommenen Zug wiederholen</source>
        <translation>de ongedaan gemaakte zet opnieuw doen</translation>
    </message>
    <message>
        <source>dieses Gebäude von vorn beginnen</source>
        <translation>dit gebouw opnieuw beginnen</translation>
    </message>
    <message>
        <source>das Gebäude des Tages</source>
        <translation>het gebouw van de dag</translation>
    </message>
    <message>
        <source>ein Gebäude nach seiner Nummer</source>
        <translation>een gebouw op nummer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Menütaste</source>
        <translation>menutoets</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Strg+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>den grünen Spieler bewegen (die Pfeiltasten)</source>
        <translation>de groene speler bewegen (de pijltjestoetsen)</translation>
    </message>
    <message>
        <source>das Fenster größer</source>
        <translation>het venster groter maken</translation>
    </message>
    <message>
        <source>das Fenster kleiner</source>
        <translation>het venster kleiner maken</translation>
    </message>
    <message>
        <source>das Fenster in seiner eigenen Größe</source>
        <translation>het venster op zijn eigen grootte</translation>
    </message>
    <message>
        <source>das Spiel beenden</source>
        <translation>het spel afsluiten</translation>
    </message>
    <message>
        <source>das Menü mit allen Befehlen (auch ein Rechtsklick auf die Leiste rechts)</source>
        <translation>het menu met alle opdrachten (ook met een rechtsklik op de balk rechts)</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Gamepad:</source>
        <translation>Gamepad:</translation>
    </message>
    <message>
        <source>Steuerkreuz, linker Stick</source>
        <translation>D-pad, linkerstick</translation>
    </message>
    <message>
        <source>So gewinnen sie:</source>
        <translation>Zo win je:</translation>
    </message>
    <message>
        <source>Sobald sie nach oben ins Gebäude gehen, schließt sich die gelbe Leveltür hinter ihnen.</source>
        <translation>Zodra je naar boven het gebouw in gaat, sluit de gele niveaudeur achter je.</translation>
    </message>
    <message>
        <source>Gehen sie durch jede Tür genau einmal: sie schließt sich hinter ihnen. Türen sind Lücken von drei Feldern in den Wänden. R öffnet alle wieder.</source>
        <translation>Ga door elke deur precies één keer: ze sluit achter je. Deuren zijn openingen van drie vakjes in de muren. R opent ze allemaal weer.</translation>
    </message>
    <message>
        <source>Ist keine Tür mehr offen, geht die Leveltür auf und ein Countdown von %1 s beginnt.</source>
        <translation>Staat er geen deur meer open, dan gaat de niveaudeur open en begint een aftelling van %1 s.</translation>
    </message>
    <message>
        <source>Erreichen sie vor seinem Ende den Ausgang ganz unten: gewonnen.</source>
        <translation>Bereik vóór het einde van de aftelling de uitgang helemaal onderaan: gewonnen.</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>vormen en kleuren voor kleurenblinden aan en uit</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Steuern sie ihren grünen Spieler mit den Pfeiltasten</source>
        <translation>Bestuur je groene speler met de pijltjestoetsen (F1: besturing)</translation>
    </message>
    <message>
        <source>Sie sind gefangen !!!</source>
        <translation>Je zit in de val!!!</translation>
    </message>
    <message>
        <source>Um die Leveltür zu öffnen schließen sie alle anderen Türe indem sie hindurch laufen</source>
        <translation>Om de niveaudeur te openen, sluit je alle andere deuren door erdoorheen te lopen</translation>
    </message>
    <message>
        <source>Sie können jederzeit den Reset-knopf drücken wodurch sich alle Türen (auser die Leveltür) öffnen</source>
        <translation>Je kunt op elk moment op de resetknop drukken; dan gaan alle deuren open (behalve de niveaudeur)</translation>
    </message>
    <message>
        <source>Haben sie alle Türen geöffnet versuchen sie so schnell wie möglich zu entkommen</source>
        <translation>Heb je alle deuren gesloten, probeer dan zo snel mogelijk te ontsnappen</translation>
    </message>
    <message>
        <source>Schnell sie haben keine Zeit zu verlieren</source>
        <translation>Snel, je hebt geen tijd te verliezen</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  60 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>Vanaf nu heb je 60 s om te vluchten voordat het zelfvernietigingsmechanisme in werking treedt</translation>
    </message>
    <message>
        <source> Game Over </source>
        <translation> Game over </translation>
    </message>
    <message>
        <source>Dieses Spiel aufgeben und ein neues Gebäude spielen?</source>
        <translation>Dit spel opgeven en een nieuw gebouw spelen?</translation>
    </message>
    <message>
        <source>Tipp: Drücken sie jetzt den Reset-knopf (R). Danach beginnt der Weg dort, wo sie jetzt stehen: die Markierung zeigt ihn.</source>
        <translation>Hint: druk nu op de resetknop (R). Daarna begint de weg waar je nu staat; de markering laat hem zien.</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>Aufruf: quarvent-generate [--seed N] [--rooms R]</source>
        <translation>Gebruik: quarvent-generate [--seed N] [--rooms R]</translation>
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
        <translation>Schrijft een nieuw gebouw voor Quarvent als niveautekening: 50 regels van 34
tekens uit .#DTE (vloer, muur, deur, trigger, uitgang), voor ‘quarvent --level
BESTAND’. Van elk gebouw is bewezen dat het te winnen is voordat het verschijnt.

  --seed N   het nummer van het gebouw, 0 tot 18446744073709551615: hetzelfde
             nummer geeft overal hetzelfde gebouw. Zonder deze optie wordt een
             nieuw nummer gekozen en op standaardfout getoond, als ‘gebouw N’.
  --rooms R  hoeveel kamers, %1 tot %2; zonder de optie kiest het nummer.
  --help     toont deze hulp.

‘quarvent --random N’ speelt gebouw N (als --rooms niet is opgegeven).
De taal komt uit LANGUAGE, LC_ALL, LC_MESSAGES of LANG: Duits voor de,
C of POSIX; de taal zelf voor en, fr, es, it, pl, nl, ru, ja, ko, pt
(Braziliaans Portugees) en zh_CN, zh_SG of zh_Hans (vereenvoudigd Chinees);
Engels voor elke andere, ook voor zh_TW en zh_HK.</translation>
    </message>
    <message>
        <source>unbekanntes Argument &apos;%1&apos;</source>
        <translation>onbekend argument ‘%1’</translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl</source>
        <translation>%1 heeft een getal nodig</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Nummer: eine Nummer ist 0 bis 18446744073709551615</source>
        <translation>‘%1’ is geen geldig gebouwnummer: een nummer loopt van 0 tot 18446744073709551615</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Räume: ein Gebäude hat %2 bis %3 Räume</source>
        <translation>‘%1’ kamers: een gebouw heeft %2 tot %3 kamers</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>gebouw %1</translation>
    </message>
    <message>
        <source>kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>geen winbaar gebouw gevonden voor nummer %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quarvent: Es lässt sich nicht feststellen, wo der Starter %1 installiert ist</source>
        <translation>quarvent: niet vast te stellen waar het startprogramma %1 is geïnstalleerd</translation>
    </message>
    <message>
        <source>quarvent: Der Ordner %1 mit den Daten des Spiels fehlt</source>
        <translation>quarvent: de gegevensmap van het spel %1 ontbreekt</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>kann nicht gewonnen werden: %1</source>
        <translation>kan niet worden gewonnen: %1</translation>
    </message>
    <message>
        <source>der Spieler beginnt auf Feld %1, das Boden &apos;.&apos; sein muss, nicht %2</source>
        <translation>de speler begint op vak %1, dat vloer ‘.’ moet zijn, niet %2</translation>
    </message>
    <message>
        <source>Feld %1 ist %2, aber die Leveltür, Reihe %3 von Spalte %4 bis %5, muss aus Auslösefeldern &apos;T&apos; bestehen</source>
        <translation>vak %1 is %2, maar de niveaudeur, rij %3 van kolom %4 tot %5, moet uit triggervakken ‘T’ bestaan</translation>
    </message>
    <message>
        <source>der Gang durch Türfeld %1 schlösse auch %2 einer anderen Tür: zwischen Türen liegen in gerader Linie mindestens 2 Felder</source>
        <translation>door deurvak %1 lopen zou ook %2 van een andere deur sluiten: tussen deuren liggen in een rechte lijn minstens 2 vakken</translation>
    </message>
    <message>
        <source>Tür aus 3 Feldern, die abknickt</source>
        <translation>deur van 3 vakken met een knik</translation>
    </message>
    <message>
        <source>Tür aus 1 Feld</source>
        <translation>deur van 1 vak</translation>
    </message>
    <message>
        <source>Tür aus %1 Feldern</source>
        <translation>deur van %1 vakken</translation>
    </message>
    <message>
        <source>%1: eine Tür sind 3 Felder in gerader Linie</source>
        <translation>%1: een deur bestaat uit 3 vakken in een rechte lijn</translation>
    </message>
    <message>
        <source>(Leerzeichen)</source>
        <translation>(spatie)</translation>
    </message>
    <message>
        <source>(Tabulator)</source>
        <translation>(tab)</translation>
    </message>
    <message>
        <source>(Wagenrücklauf)</source>
        <translation>(regelterugloop)</translation>
    </message>
    <message>
        <source>(Byte %1)</source>
        <translation>(byte %1)</translation>
    </message>
    <message>
        <source>unbekanntes Zeichen %1: ein Feld ist eines von . # D T E (Boden, Wand, Tür, Auslöser, Ausgang)</source>
        <translation>onbekend teken %1: een vak is een van . # D T E (vloer, muur, deur, trigger, uitgang)</translation>
    </message>
    <message>
        <source>die Zeile hat %1 Zeichen, aber eine Reihe hat %2</source>
        <translation>de regel heeft %1 tekens, maar een rij heeft er %2</translation>
    </message>
    <message>
        <source>die Datei ist leer, aber eine Zeichnung hat %1 Zeilen mit je %2 Zeichen</source>
        <translation>het bestand is leeg, maar een tekening heeft %1 regels van %2 tekens</translation>
    </message>
    <message>
        <source>die Datei beginnt mit einer UTF-8-Byte-Order-Mark (EF BB BF): speichern Sie die Zeichnung ohne sie</source>
        <translation>het bestand begint met een UTF-8-bytevolgordemarkering (EF BB BF): sla de tekening zonder op</translation>
    </message>
    <message>
        <source>mehr als %1 Zeilen, aber eine Zeichnung hat eine Zeile für jede der %1 Reihen</source>
        <translation>meer dan %1 regels, maar een tekening heeft één regel voor elk van de %1 rijen</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach 1 Zeile, braucht aber %1, eine für jede Reihe</source>
        <translation>de tekening eindigt na 1 regel, maar heeft er %1 nodig, één voor elke rij</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach %1 Zeilen, braucht aber %2, eine für jede Reihe</source>
        <translation>de tekening eindigt na %1 regels, maar heeft er %2 nodig, één voor elke rij</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>es gibt sie nicht</source>
        <translation>het bestaat niet</translation>
    </message>
    <message>
        <source>keine Erlaubnis, sie zu lesen</source>
        <translation>geen toestemming om het te lezen</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden: %1</source>
        <translation>kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden: %1</source>
        <translation>kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>ist ein Verzeichnis, keine gewöhnliche Datei</source>
        <translation>is een map, geen gewoon bestand</translation>
    </message>
    <message>
        <source>ist ein FIFO, keine gewöhnliche Datei</source>
        <translation>is een FIFO, geen gewoon bestand</translation>
    </message>
    <message>
        <source>ist ein Socket, keine gewöhnliche Datei</source>
        <translation>is een socket, geen gewoon bestand</translation>
    </message>
    <message>
        <source>ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>is een apparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>ist größer, als eine Zeichnung sein kann (%1 Bytes: %2 Zeilen mit je %3 Zeichen und CRLF)</source>
        <translation>is groter dan een tekening kan zijn (%1 bytes: %2 regels van %3 tekens en CRLF)</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>is geen gewoon bestand</translation>
    </message>
    <message>
        <source>das Gebäude hat keine Türen, die sich schließen ließen</source>
        <translation>het gebouw heeft geen deuren die dicht kunnen</translation>
    </message>
    <message>
        <source>eine Tür lässt sich nicht in beiden Richtungen zwischen zwei Räumen durchqueren und schließt sich daher nie</source>
        <translation>een deur is tussen twee kamers niet in beide richtingen te passeren en gaat daarom nooit dicht</translation>
    </message>
    <message>
        <source>ein Weg durch jede Tür genau einmal braucht null oder zwei Bereiche mit einer ungeraden Zahl von Türen, aber es sind mehr</source>
        <translation>een weg door elke deur precies één keer heeft nul of twee gebieden met een oneven aantal deuren nodig, maar er zijn er meer</translation>
    </message>
    <message>
        <source>die Türen bilden getrennte Gruppen, die kein einzelner Weg verbindet</source>
        <translation>de deuren vormen losse groepen die geen enkele weg verbindt</translation>
    </message>
    <message>
        <source>die Auslösereihe, die Türen oder der Ausgang sind vom Start aus nicht erreichbar</source>
        <translation>de triggerrij, de deuren of de uitgang zijn vanaf de start niet bereikbaar</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Neues Gebäude</source>
        <translation>Nieuw gebouw</translation>
    </message>
    <message>
        <source>Gebäude neu beginnen</source>
        <translation>Gebouw opnieuw beginnen</translation>
    </message>
    <message>
        <source>Gebäude nach Nummer …</source>
        <translation>Gebouw op nummer …</translation>
    </message>
    <message>
        <source>Gebäude des Tages</source>
        <translation>Gebouw van de dag</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Leicht: 6 bis 7 Räume, 90 s</source>
        <translation>Makkelijk: 6 tot 7 kamers, 90 s</translation>
    </message>
    <message>
        <source>Normal: 6 bis 14 Räume, 60 s</source>
        <translation>Normaal: 6 tot 14 kamers, 60 s</translation>
    </message>
    <message>
        <source>Schwer: 12 bis 14 Räume, 45 s</source>
        <translation>Moeilijk: 12 tot 14 kamers, 45 s</translation>
    </message>
    <message>
        <source>Zug zurücknehmen</source>
        <translation>Zet ongedaan maken</translation>
    </message>
    <message>
        <source>Zug wiederholen</source>
        <translation>Zet opnieuw doen</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Reset-Knopf drücken</source>
        <translation>Resetknop indrukken</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Ton aus und an</source>
        <translation>Geluid uit en aan</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>Groter</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Eigene Größe</source>
        <translation>Oorspronkelijke grootte</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>Vormen en kleuren voor kleurenblinden aan en uit</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Schreibfehler</source>
        <translation>schrijffout</translation>
    </message>
    <message>
        <source>die Standardausgabe ließ sich nicht schreiben: %1</source>
        <translation>de standaarduitvoer kon niet worden geschreven: %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>gewonnen</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>aufgegeben</source>
        <translation>opgegeven</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>afgebroken</translation>
    </message>
    <message>
        <source>%1,%2 s</source>
        <translation>%1,%2 s</translation>
    </message>
    <message>
        <source>Dieses Gebäude – Spiele: %1, gewonnen: %2</source>
        <translation>Dit gebouw – spellen: %1, gewonnen: %2</translation>
    </message>
    <message>
        <source>Bestzeit: %1</source>
        <translation>Beste tijd: %1</translation>
    </message>
    <message>
        <source>Schnellster Sieg mit Hilfe: %1</source>
        <translation>Snelste overwinning met hulp: %1</translation>
    </message>
    <message>
        <source>Die letzten Spiele:</source>
        <translation>Recente spellen:</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6)</source>
        <translation>%1  %2 in %3 (hints: %4, resets: %5, ongedaan: %6)</translation>
    </message>
    <message>
        <source>Bestzeiten aller Gebäude – leicht: %1, normal: %2, schwer: %3</source>
        <translation>Beste tijden van alle gebouwen – makkelijk: %1, normaal: %2, moeilijk: %3</translation>
    </message>
    <message>
        <source>Bestzeiten zählen nur Siege ohne Tipps und ohne zurückgenommene Züge.</source>
        <translation>Beste tijden tellen alleen overwinningen zonder hints en zonder ongedaan gemaakte zetten.</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute gewonnen, Serie: %1</source>
        <translation>Gebouw van de dag: vandaag gewonnen, reeks: %1</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute noch nicht gewonnen, Serie: %1</source>
        <translation>Gebouw van de dag: vandaag nog niet gewonnen, reeks: %1</translation>
    </message>
    <message>
        <source>Alle Gebäude – gespielte Gebäude: %3, Spiele: %1, gewonnen: %2</source>
        <translation>Alle gebouwen – gespeelde gebouwen: %3, spellen: %1, gewonnen: %2</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>Onleesbare regels overgeslagen: %1</translation>
    </message>
    <message>
        <source>Die Statistik ist nicht lesbar: %1</source>
        <translation>De statistieken zijn niet leesbaar: %1</translation>
    </message>
    <message>
        <source>Dieses Spiel führt keine Statistik (--no-records).</source>
        <translation>Dit spel houdt geen statistieken bij (--no-records).</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Tijd: %1</translation>
    </message>
    <message>
        <source>Zeit: %1 – mit Hilfe, keine Bestzeit</source>
        <translation>Tijd: %1 – met hulp, geen beste tijd</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit für dieses Gebäude!</source>
        <translation>Tijd: %1 – de beste voor dit gebouw!</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit: %2</source>
        <translation>Tijd: %1 – beste: %2</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6) – bearbeitet</source>
        <translation>%1  %2 in %3 (hints: %4, resets: %5, ongedaan: %6) – bewerkt</translation>
    </message>
    <message>
        <source>Bearbeitete Spiele (mit den Kartenwerkzeugen geändert) zählen weder als Sieg noch als Bestzeit.</source>
        <translation>Bewerkte spellen (veranderd met de kaartgereedschappen) tellen niet als overwinning en niet als beste tijd.</translation>
    </message>
    <message>
        <source>Zeit: %1 – bearbeitet, kein Sieg für die Statistik</source>
        <translation>Tijd: %1 – bewerkt, geen overwinning voor de statistieken</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Die Nummer des Gebäudes (0 bis 18446744073709551615):</source>
        <translation>Het nummer van het gebouw (0 tot 18446744073709551615):</translation>
    </message>
    <message>
        <source>„%1“ ist keine Gebäudenummer: eine Nummer hat nur Ziffern und reicht von 0 bis 18446744073709551615.</source>
        <translation>‘%1’ is geen geldig gebouwnummer: een nummer heeft alleen cijfers en loopt van 0 tot 18446744073709551615.</translation>
    </message>
    <message>
        <source>Für die Nummer %1 wurde kein zu gewinnendes Gebäude gefunden.</source>
        <translation>Voor nummer %1 is geen winbaar gebouw gevonden.</translation>
    </message>
    <message>
        <source>Für heute wurde kein Gebäude des Tages gefunden.</source>
        <translation>Voor vandaag is geen gebouw van de dag gevonden.</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  %1 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>Vanaf nu heb je %1 s om te vluchten voordat het zelfvernietigingsmechanisme in werking treedt</translation>
    </message>
    <message>
        <source>Kein Tipp: dieses Spiel gibt keine Tipps.</source>
        <translation>Geen hint: dit spel geeft geen hints.</translation>
    </message>
    <message>
        <source>Kein Tipp während der Pause: weiter mit P.</source>
        <translation>Geen hint tijdens de pauze: ga verder met P.</translation>
    </message>
    <message>
        <source>Kein Tipp, solange eine Meldung offen ist.</source>
        <translation>Geen hint zolang er een melding open is.</translation>
    </message>
    <message>
        <source>Kein Tipp: das Spiel ist zu Ende. N oder Strg+R beginnt ein neues.</source>
        <translation>Geen hint: het spel is voorbij. N of Ctrl+R begint een nieuw spel.</translation>
    </message>
    <message>
        <source>Kein Tipp: von hier führt kein Weg mehr zum Sieg. Drücken sie R (Reset) oder beginnen sie mit Strg+R von vorn.</source>
        <translation>Geen hint: vanaf hier is de overwinning niet meer te halen. Druk op R (reset) of begin opnieuw met Ctrl+R.</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>geluid uit</translation>
    </message>
    <message>
        <source>Tipps: %1</source>
        <translation>hints: %1</translation>
    </message>
    <message>
        <source>bearbeitet</source>
        <translation>bewerkt</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quarvent: Einstellung nicht gespeichert in %1: %2</source>
        <translation>quarvent: instelling niet opgeslagen in %1: %2</translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message>
        <source>Bereich (%1,%2)</source>
        <translation>gebied (%1,%2)</translation>
    </message>
    <message>
        <source>%1 (%2 Tasten):</source>
        <translation>%1 (%2 toetsen):</translation>
    </message>
    <message>
        <source>Reihenfolge der Türen:</source>
        <translation>Volgorde van de deuren:</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>deur</translation>
    </message>
    <message>
        <source>Tasten:</source>
        <translation>Toetsen:</translation>
    </message>
    <message>
        <source>Falle und Weg zur ersten Tür</source>
        <translation>val en weg naar de eerste deur</translation>
    </message>
    <message>
        <source>durch jede Tür</source>
        <translation>door elke deur</translation>
    </message>
    <message>
        <source>Flucht</source>
        <translation>ontsnapping</translation>
    </message>
    <message>
        <source>Anzahlen: %1 Tasten (%2 Pfeile, %3 Resets); %4 nach Beginn der Flucht, von %5 möglichen im Countdown.</source>
        <translation>Aantallen: %1 toetsen (%2 pijltjes, %3 resets); %4 na het begin van de ontsnapping, van %5 mogelijk in het aftellen.</translation>
    </message>
    <message>
        <source>Kein Plan zum Gewinnen: %1.</source>
        <translation>Geen plan om te winnen: %1.</translation>
    </message>
    <message>
        <source>%1: %2 Türen</source>
        <translation>%1: %2 deuren</translation>
    </message>
    <message>
        <source>Aufruf: quarvent-solve [LEVEL_ZEICHNUNG]</source>
        <translation>Gebruik: quarvent-solve [NIVEAUTEKENING]</translation>
    </message>
    <message>
        <source>Löst das eingebaute Level oder ein Level, gezeichnet als 50 Zeilen mit je 34
Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang). Endet mit 1, wenn
es keinen Plan gibt, mit 2, wenn die Zeichnung abgelehnt wird.</source>
        <translation>Lost het ingebouwde niveau op, of een niveau getekend als 50 regels van 34
tekens uit .#DTE (vloer, muur, deur, trigger, uitgang). Eindigt met 1 als er
geen plan is, met 2 als de tekening wordt geweigerd.</translation>
    </message>
    <message>
        <source>Level: %1 Türen zwischen %2 Bereichen.</source>
        <translation>Niveau: %1 deuren tussen %2 gebieden.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Quarvent: Es ließ sich kein Audiogerät öffnen; das Spiel läuft ohne Ton.</source>
        <translation>Quarvent: er kon geen audioapparaat worden geopend; het spel gaat verder zonder geluid.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong.</source>
        <translation>Quarvent: het geluid %1 kan niet worden afgespeeld; in plaats daarvan klinkt de ingebouwde gong.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong. %2</source>
        <translation>Quarvent: het geluid %1 kan niet worden afgespeeld; in plaats daarvan klinkt de ingebouwde gong. %2</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen (%1).</source>
        <translation>Het bestand kan niet worden geopend (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>Het bestand kan niet worden gelezen (%1).</translation>
    </message>
    <message>
        <source>Das ist ein Verzeichnis, keine gewöhnliche Datei.</source>
        <translation>Dit is een map, geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>Het bestand is groter dan %1 bytes.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Dit is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Die Datei würde dekodiert %1 MiB belegen, mehr als die %2 MiB, die ein Klang belegen darf.</source>
        <translation>Gedecodeerd zou het bestand %1 MiB innemen, meer dan de %2 MiB die een geluid mag innemen.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Abtastrate oder Kanalzahl, die kein Klang hat.</source>
        <translation>Het bestand heeft een samplefrequentie of een aantal kanalen die geen enkel geluid heeft.</translation>
    </message>
    <message>
        <source>Die Datei hat ein Format, das dieses Spiel nicht lesen kann.</source>
        <translation>Het bestand heeft een formaat dat dit spel niet kan lezen.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Abtastwerte.</source>
        <translation>Het bestand bevat geen samples.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht für das Audiogerät umwandeln.</source>
        <translation>Het bestand kan niet worden omgezet voor het geluidsapparaat.</translation>
    </message>
    <message>
        <source>Die Umwandlung der Datei bräuchte mehr als die %1 MiB, die ein Klang belegen darf.</source>
        <translation>Het omzetten van het bestand zou meer vragen dan de %1 MiB die een geluid mag innemen.</translation>
    </message>
    <message>
        <source>Die Datei würde mehr als die %1 MiB belegen, die ein Klang belegen darf.</source>
        <translation>Het bestand zou meer innemen dan de %1 MiB die een geluid mag innemen.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren (%1).</source>
        <translation>Het bestand kan niet worden gedecodeerd (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren.</source>
        <translation>Het bestand kan niet worden gedecodeerd.</translation>
    </message>
    <message>
        <source>Die Datei enthält Gleitkomma-Abtastwerte, die keine endlichen Zahlen sind.</source>
        <translation>Het bestand bevat drijvendekommasamples die geen eindige getallen zijn.</translation>
    </message>
    <message>
        <source>Die Datei ist keine RIFF-WAVE-Datei.</source>
        <translation>Het bestand is geen RIFF-WAVE-bestand.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei steht hinter ihrem data-Block.</source>
        <translation>Het fmt-blok van het bestand staat na zijn data-blok.</translation>
    </message>
    <message>
        <source>Der data-Block der Datei gibt %1 Bytes an, es folgen aber nur %2.</source>
        <translation>Het data-blok van het bestand claimt %1 bytes, maar er volgen er maar %2.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen fmt-Block.</source>
        <translation>Het bestand heeft geen fmt-blok.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen data-Block.</source>
        <translation>Het bestand heeft geen data-blok.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei ist abgeschnitten.</source>
        <translation>Het fmt-blok van het bestand is afgekapt.</translation>
    </message>
    <message>
        <source>Die Datei hat ein erweitertes Format, das dieses Spiel nicht lesen kann.</source>
        <translation>Het bestand heeft een uitgebreid formaat dat dit spel niet kan lezen.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Kodierung, die dieses Spiel nicht lesen kann.</source>
        <translation>Het bestand heeft een codering die dit spel niet kan lezen.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source> oder </source>
        <translation> of </translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich nicht starten</source>
        <translation>het weergaveplatform %1 kan niet worden gestart</translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich mit %2 nicht starten</source>
        <translation>het weergaveplatform %1 kan niet worden gestart met %2</translation>
    </message>
    <message>
        <source>keine Anzeige antwortet unter %1</source>
        <translation>geen beeldscherm antwoordt op %1</translation>
    </message>
    <message>
        <source>es wurde keine Anzeige gefunden</source>
        <translation>er is geen beeldscherm gevonden</translation>
    </message>
    <message>
        <source>Quarvent kann sein Fenster nicht öffnen: %1.
Starten Sie es aus einer Desktop-Sitzung, oder setzen Sie DISPLAY oder WAYLAND_DISPLAY auf eine laufende Anzeige.</source>
        <translation>Quarvent kan zijn venster niet openen: %1.
Start het vanuit een bureaubladsessie, of zet DISPLAY of WAYLAND_DISPLAY op een draaiend beeldscherm.</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>makkelijk</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normaal</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>moeilijk</translation>
    </message>
    <message>
        <source>Nr. %1 – %2</source>
        <translation>nr. %1 – %2</translation>
    </message>
    <message>
        <source>Tag %1 (Nr. %2)</source>
        <translation>Dag %1 (nr. %2)</translation>
    </message>
    <message>
        <source>quarvent: kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>quarvent: geen winbaar gebouw gevonden voor nummer %1</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>Gebouw %1</translation>
    </message>
    <message>
        <source>quarvent: kein Gebäude des Tages für %1 gefunden</source>
        <translation>quarvent: geen gebouw van de dag gevonden voor %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Weiter mit P</source>
        <translation>Druk op P om verder te gaan</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem </source>
        <translation>Quarvent - Het logische en wiskundige probleem </translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Game created by Kim Muster</source>
        <translation>Spel gemaakt door Kim Muster</translation>
    </message>
    <message>
        <source>Website: www.example.org</source>
        <translation>Website: www.example.org</translation>
    </message>
    <message>
        <source>Schickt eure Code-Anfragen an info@example.org</source>
        <translation>Stuur je codeverzoeken naar info@example.org</translation>
    </message>
    <message>
        <source>Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail</source>
        <translation>Wil je de oplossing weten, mail me dan ook</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>quarvent: Spiel nicht in die Statistik %1 geschrieben: %2</source>
        <translation>quarvent: spel niet in de statistieken %1 geschreven: %2</translation>
    </message>
    <message>
        <source>CodeGen</source>
        <translation>CodeGen</translation>
    </message>
    <message>
        <source>Größer passt das Fenster nicht auf den Bildschirm</source>
        <translation>Groter past het venster niet op het scherm</translation>
    </message>
    <message>
        <source>Sekunden übrig: %1</source>
        <translation>Seconden over: %1</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Speelveld</translation>
    </message>
    <message>
        <source>Das Gebäude von oben, 34 mal 50 Felder. Die Pfeiltasten bewegen Ihren Spieler.</source>
        <translation>Het gebouw van bovenaf, 34 bij 50 vakjes. De pijltjestoetsen bewegen je speler.</translation>
    </message>
    <message>
        <source>Seitenleiste</source>
        <translation>Zijbalk</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Öffnet alle geschlossenen Türen wieder. Taste: %1</source>
        <translation>Opent alle gesloten deuren weer. Toets: %1</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Sleutel</translation>
    </message>
    <message>
        <source>Alle Türen sind zu: der Weg zum Ausgang ist offen.</source>
        <translation>Alle deuren zijn dicht: de weg naar de uitgang is open.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Aftellen</translation>
    </message>
    <message>
        <source>Zehnerstelle</source>
        <translation>Tientallen</translation>
    </message>
    <message>
        <source>Einerstelle</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Wer das Spiel gemacht hat und wie man ihn erreicht</source>
        <translation>Wie het spel heeft gemaakt en hoe je hem bereikt</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Alle Befehle mit ihren Tasten</source>
        <translation>Alle opdrachten met hun toetsen</translation>
    </message>
</context>
</TS>
