<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Aufruf: %1 [Optionen]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Zeigt die Version des Programms und endet.</source>
        <translation>Mostra la versione del programma ed esce.</translation>
    </message>
    <message>
        <source>Spielt ohne Ton. Töne brauchen trotzdem ihre Zeit.</source>
        <translation>Gioca senza audio. I suoni durano comunque lo stesso tempo.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Spielt das in DATEI gezeichnete Gebäude statt des eingebauten: 50 Zeilen mit je 34 Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang).</source>
        <translation>Gioca nell&apos;edificio disegnato in FILE invece che in quello integrato: 50 righe di 34 caratteri tra .#DTE (pavimento, muro, porta, innesco, uscita).</translation>
    </message>
    <message>
        <source>Spielt ein erzeugtes Gebäude, das nachweislich zu gewinnen ist: Gebäude N, wenn eine Zahl N von 0 bis 18446744073709551615 folgt, sonst ein neues, dessen Nummer ausgegeben wird.</source>
        <translation>Gioca in un edificio generato che si può sicuramente vincere: nell&apos;edificio N se segue un numero N da 0 a 18446744073709551615, altrimenti in uno nuovo, di cui viene stampato il numero.</translation>
    </message>
    <message>
        <source>%1: %2 (siehe &apos;%1 --help&apos;)</source>
        <translation>%1: %2 (vedi &apos;%1 --help&apos;)</translation>
    </message>
    <message>
        <source>unbekannte Option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>nach --level fehlt der Name der Datei</source>
        <translation>--level richiede il nome di un file</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Gebäudenummer: sie reichen von 0 bis 18446744073709551615</source>
        <translation>«%1» non è un numero di edificio valido: vanno da 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>unerwartetes Argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>--level und --random gehen nicht zusammen</source>
        <translation>--level e --random non si possono usare insieme</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem: ein Rätselspiel mit Türen,
die sich hinter Ihnen schließen.
Ohne Optionen spielt es das eingebaute Gebäude.</source>
        <translation>Quarvent - Il problema logico e matematico: un rompicapo con porte che si
chiudono alle tue spalle.
Senza opzioni si gioca nell&apos;edificio integrato.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>nach --scale fehlt der Maßstab</source>
        <translation>--scale richiede una scala</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Maßstab: erlaubt sind 1, 1.5, 2, 2.5, 3, 3.5 und 4</source>
        <translation>«%1» non è una scala valida: sono ammessi 1, 1.5, 2, 2.5, 3, 3.5 e 4</translation>
    </message>
    <message>
        <source>DATUM</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>Spielt das Gebäude des Tages, für alle dasselbe: das von heute, oder das des Tages DATUM (JJJJ-MM-TT). Im Spiel bringt es D.</source>
        <translation>Gioca nell&apos;edificio del giorno, lo stesso per tutti: quello di oggi o quello del giorno DATA (AAAA-MM-GG). Durante il gioco lo carica D.</translation>
    </message>
    <message>
        <source>STUFE</source>
        <translation>LIVELLO</translation>
    </message>
    <message>
        <source>Die Schwierigkeit der erzeugten Gebäude für diesen Lauf: easy (6 bis 7 Räume, wenige Türen, 90 s zur Flucht), normal (6 bis 14 Räume, 60 s) oder hard (12 bis 14 Räume, 45 s). Ohne die Option gilt die zuletzt im Menü (F10) gewählte, zuerst normal.</source>
        <translation>La difficoltà degli edifici generati per questo avvio: easy (da 6 a 7 stanze, poche porte, 90 s per fuggire), normal (da 6 a 14 stanze, 60 s) o hard (da 12 a 14 stanze, 45 s). Senza questa opzione vale l&apos;ultima scelta nel menu (F10), all&apos;inizio normal.</translation>
    </message>
    <message>
        <source>nach --difficulty fehlt die Stufe</source>
        <translation>--difficulty richiede un livello</translation>
    </message>
    <message>
        <source>--daily geht weder mit --level noch mit --random zusammen</source>
        <translation>--daily non si può usare né con --level né con --random</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Datum: geschrieben wird es JJJJ-MM-TT</source>
        <translation>«%1» non è una data valida: si scrive AAAA-MM-GG</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Stufe: erlaubt sind easy, normal und hard</source>
        <translation>«%1» non è un livello valido: sono ammessi easy, normal e hard</translation>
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
        <translation>Tasti: le frecce muovono il giocatore, R preme il pulsante Reset, P mette in
pausa e riprende, M disattiva e riattiva l&apos;audio (anche con un messaggio
aperto), H mostra il prossimo passo verso la vittoria, U (o Ctrl+Z) annulla una
mossa, Ctrl+Y la ripete, Ctrl+R ricomincia l&apos;edificio, F1 mostra i comandi,
N (o Ctrl+N) carica un nuovo edificio, D l&apos;edificio del giorno, G un edificio
in base al numero, S mostra le statistiche, F10 (o il tasto Menu) apre il menu,
Ctrl+Q esce dal gioco.
Gamepad: la croce direzionale o la levetta sinistra muovono, il tasto in
basso (A) è R, quello a sinistra (X) è H, Start è P, quello in alto (Y) è N,
Select è Ctrl+R.</translation>
    </message>
    <message>
        <source>Spielt, ohne die Statistik zu lesen oder zu schreiben (sonst kommt jedes beendete Spiel als eine Zeile in $XDG_DATA_HOME/quarvent/records.txt, ohne XDG_DATA_HOME in ~/.local/share/quarvent/records.txt).</source>
        <translation>Gioca senza leggere né scrivere le statistiche (altrimenti ogni partita conclusa viene aggiunta come una riga a $XDG_DATA_HOME/quarvent/records.txt, o a ~/.local/share/quarvent/records.txt senza XDG_DATA_HOME).</translation>
    </message>
    <message>
        <source>Die Sprache kommt aus LANGUAGE, LC_ALL, LC_MESSAGES oder LANG, der ersten, die
gesetzt ist (aus einer Liste in LANGUAGE die erste, die das Spiel spricht):
Deutsch für de, C oder POSIX; die Sprache selbst für en, fr, es, it, pl, nl,
ru, ja, ko, pt (brasilianisches Portugiesisch, auch für pt_PT) und zh_CN,
zh_SG oder zh_Hans (vereinfachtes Chinesisch); Englisch für jede andere, auch
für zh_TW und zh_HK.</source>
        <translation>La lingua viene da LANGUAGE, LC_ALL, LC_MESSAGES o LANG, la prima impostata
(di un elenco in LANGUAGE, la prima lingua che il gioco parla): tedesco per de,
C o POSIX; la lingua stessa per en, fr, es, it, pl, nl, ru, ja, ko, pt
(portoghese brasiliano, anche per pt_PT) e zh_CN, zh_SG o zh_Hans (cinese
semplificato); inglese per qualsiasi altra, anche per zh_TW e zh_HK.</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster F-fach vergrößert, F von 1 bis 4 in halben Schritten, nur für diesen Lauf. Im Spiel wählen Strg+Plus, Strg+Minus und Strg+0 die Größe; sie gilt auch beim nächsten Start. Ohne die Option und ohne gemerkte Größe wählt der erste Start die größte Stufe, bei der das Fenster höchstens die halbe Bildschirmhöhe einnimmt.</source>
        <translation>Mostra tutta la finestra ingrandita F volte, F da 1 a 4 a mezzi passi, solo per questa partita. Durante il gioco Ctrl+Più, Ctrl+Meno e Ctrl+0 scelgono la grandezza, che vale anche all&apos;avvio successivo. Senza l&apos;opzione né una grandezza ricordata, il primo avvio prende la grandezza maggiore a cui la finestra occupa al massimo metà dell&apos;altezza dello schermo.</translation>
    </message>
    <message>
        <source>AUSSEHEN</source>
        <translation>ASPETTO</translation>
    </message>
    <message>
        <source>Das Aussehen des Spielfelds für diesen Lauf: standard (die Farben des Spiels) oder safe (für Farbenblinde: jede Art Feld mit eigenem Muster, in Farben, die auch ohne Rot-, Grün- oder Blausehen und in Graustufen auseinanderzuhalten sind). Im Spiel wechselt C das Aussehen; es gilt auch beim nächsten Start.</source>
        <translation>L&apos;aspetto del campo per questa esecuzione: standard (i colori del gioco) o safe (per daltonici: ogni tipo di casella con un motivo proprio, in colori distinguibili anche senza la visione del rosso, del verde o del blu e in scala di grigi). Nel gioco C cambia l&apos;aspetto; la scelta vale anche al prossimo avvio.</translation>
    </message>
    <message>
        <source>nach --colors fehlt das Aussehen</source>
        <translation>--colors richiede un aspetto</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Aussehen: erlaubt sind standard und safe</source>
        <translation>«%1» non è un aspetto valido: sono ammessi standard e safe</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>den Reset-Knopf drücken, sobald er zu sehen ist</source>
        <translation>premere il pulsante Reset, appena è visibile</translation>
    </message>
    <message>
        <source>Pause; noch einmal: weiterspielen</source>
        <translation>pausa; di nuovo: continuare</translation>
    </message>
    <message>
        <source>Ton aus und wieder an</source>
        <translation>audio spento e di nuovo acceso</translation>
    </message>
    <message>
        <source>diese Übersicht</source>
        <translation>questa panoramica</translation>
    </message>
    <message>
        <source>ein neues Gebäude</source>
        <translation>un nuovo edificio</translation>
    </message>
    <message>
        <source>ein Tipp für den nächsten Schritt zum Sieg</source>
        <translation>un suggerimento per il prossimo passo verso la vittoria</translation>
    </message>
    <message>
        <source>den letzten Zug zurücknehmen</source>
        <translation>annullare l’ultima mossa</translation>
    </message>
    <message>
        <source>den zurückgenommenen Zug wiederholen</source>
        <translation>ripetere la mossa annullata</translation>
    </message>
    <message>
        <source>dieses Gebäude von vorn beginnen</source>
        <translation>ricominciare questo edificio</translation>
    </message>
    <message>
        <source>das Gebäude des Tages</source>
        <translation>l’edificio del giorno</translation>
    </message>
    <message>
        <source>ein Gebäude nach seiner Nummer</source>
        <translation>un edificio dal suo numero</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Menütaste</source>
        <translation>tasto Menu</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Più</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Strg+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>den grünen Spieler bewegen (die Pfeiltasten)</source>
        <translation>muovere il giocatore verde (i tasti freccia)</translation>
    </message>
    <message>
        <source>das Fenster größer</source>
        <translation>finestra più grande</translation>
    </message>
    <message>
        <source>das Fenster kleiner</source>
        <translation>finestra più piccola</translation>
    </message>
    <message>
        <source>das Fenster in seiner eigenen Größe</source>
        <translation>finestra nella sua dimensione originale</translation>
    </message>
    <message>
        <source>das Spiel beenden</source>
        <translation>uscire dal gioco</translation>
    </message>
    <message>
        <source>das Menü mit allen Befehlen (auch ein Rechtsklick auf die Leiste rechts)</source>
        <translation>il menu con tutti i comandi (anche un clic destro sul pannello a destra)</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Gamepad:</source>
        <translation>Gamepad:</translation>
    </message>
    <message>
        <source>Steuerkreuz, linker Stick</source>
        <translation>croce direzionale, levetta sinistra</translation>
    </message>
    <message>
        <source>So gewinnen sie:</source>
        <translation>Come vincere:</translation>
    </message>
    <message>
        <source>Sobald sie nach oben ins Gebäude gehen, schließt sich die gelbe Leveltür hinter ihnen.</source>
        <translation>Appena sali nell’edificio, la porta gialla del livello si chiude dietro di te.</translation>
    </message>
    <message>
        <source>Gehen sie durch jede Tür genau einmal: sie schließt sich hinter ihnen. Türen sind Lücken von drei Feldern in den Wänden. R öffnet alle wieder.</source>
        <translation>Attraversa ogni porta esattamente una volta: si chiude dietro di te. Le porte sono varchi di tre caselle nei muri. R le riapre tutte.</translation>
    </message>
    <message>
        <source>Ist keine Tür mehr offen, geht die Leveltür auf und ein Countdown von %1 s beginnt.</source>
        <translation>Quando non resta nessuna porta aperta, la porta del livello si apre e parte un conto alla rovescia di %1 s.</translation>
    </message>
    <message>
        <source>Erreichen sie vor seinem Ende den Ausgang ganz unten: gewonnen.</source>
        <translation>Raggiungi l’uscita in fondo prima che finisca: hai vinto.</translation>
    </message>
    <message>
        <source>Statistik und Bestzeiten</source>
        <translation>statistiche e tempi migliori</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>forme e colori per daltonici, attivare o disattivare</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Steuern sie ihren grünen Spieler mit den Pfeiltasten</source>
        <translation>Guida il tuo giocatore verde con i tasti freccia</translation>
    </message>
    <message>
        <source>Sie sind gefangen !!!</source>
        <translation>Sei in trappola!!!</translation>
    </message>
    <message>
        <source>Um die Leveltür zu öffnen schließen sie alle anderen Türe indem sie hindurch laufen</source>
        <translation>Per aprire la porta del livello, chiudi tutte le altre porte passandoci attraverso</translation>
    </message>
    <message>
        <source>Sie können jederzeit den Reset-knopf drücken wodurch sich alle Türen (auser die Leveltür) öffnen</source>
        <translation>Puoi premere il pulsante Reset in qualsiasi momento per riaprire tutte le porte (tranne la porta del livello)</translation>
    </message>
    <message>
        <source>Haben sie alle Türen geöffnet versuchen sie so schnell wie möglich zu entkommen</source>
        <translation>Quando avrai chiuso tutte le porte, cerca di fuggire il più in fretta possibile</translation>
    </message>
    <message>
        <source>Schnell sie haben keine Zeit zu verlieren</source>
        <translation>Presto, non hai tempo da perdere</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  60 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>Da questo momento hai 60 s per fuggire prima che scatti il meccanismo di autodistruzione</translation>
    </message>
    <message>
        <source> Game Over </source>
        <translation> Partita finita </translation>
    </message>
    <message>
        <source>Dieses Spiel aufgeben und ein neues Gebäude spielen?</source>
        <translation>Abbandonare questa partita e giocare in un nuovo edificio?</translation>
    </message>
    <message>
        <source>Tipp: Drücken sie jetzt den Reset-knopf (R). Danach beginnt der Weg dort, wo sie jetzt stehen: die Markierung zeigt ihn.</source>
        <translation>Suggerimento: premi ora il pulsante Reset (R). Dopo, il percorso parte da dove ti trovi adesso: il segno te lo indica.</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>Aufruf: quarvent-generate [--seed N] [--rooms R]</source>
        <translation>Uso: quarvent-generate [--seed N] [--rooms R]</translation>
    </message>
    <message>
        <source>unbekanntes Argument &apos;%1&apos;</source>
        <translation>argomento sconosciuto «%1»</translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl</source>
        <translation>%1 richiede un numero</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Nummer: eine Nummer ist 0 bis 18446744073709551615</source>
        <translation>«%1» non è un numero di edificio valido: un numero va da 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Räume: ein Gebäude hat %2 bis %3 Räume</source>
        <translation>«%1» stanze: un edificio ha da %2 a %3 stanze</translation>
    </message>
    <message>
        <source>kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>nessun edificio vincibile trovato per il numero %1</translation>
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
        <translation>Stampa un nuovo edificio per Quarvent come disegno di livello: 50 righe di 34
caratteri tra .#DTE (pavimento, muro, porta, innesco, uscita), per «quarvent
--level FILE». Prima di stamparlo si verifica che ogni edificio si possa
vincere.

  --seed N   il numero dell&apos;edificio, da 0 a 18446744073709551615: lo stesso
             numero dà ovunque lo stesso edificio. Senza, si sceglie un numero
             nuovo e lo si indica sullo standard error, come «edificio N».
  --rooms R  quante stanze, da %1 a %2; senza questa opzione sceglie il numero.
  --help     mostra questo aiuto.

«quarvent --random N» apre l&apos;edificio N (se --rooms non è indicato).
La lingua viene da LANGUAGE, LC_ALL, LC_MESSAGES o LANG: tedesco per de,
C o POSIX; la lingua stessa per en, fr, es, it, pl, nl, ru, ja, ko, pt
(portoghese brasiliano) e zh_CN, zh_SG o zh_Hans (cinese semplificato);
inglese per qualsiasi altra, anche per zh_TW e zh_HK.</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>edificio %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quarvent: Es lässt sich nicht feststellen, wo der Starter %1 installiert ist</source>
        <translation>quarvent: impossibile stabilire dove è installato il programma di avvio %1</translation>
    </message>
    <message>
        <source>quarvent: Der Ordner %1 mit den Daten des Spiels fehlt</source>
        <translation>quarvent: manca la cartella dei dati del gioco %1</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>der Spieler beginnt auf Feld %1, das Boden &apos;.&apos; sein muss, nicht %2</source>
        <translation>il giocatore parte dalla casella %1, che deve essere pavimento &apos;.&apos;, non %2</translation>
    </message>
    <message>
        <source>Feld %1 ist %2, aber die Leveltür, Reihe %3 von Spalte %4 bis %5, muss aus Auslösefeldern &apos;T&apos; bestehen</source>
        <translation>la casella %1 è %2, ma la porta del livello, fila %3 dalla colonna %4 alla %5, deve essere fatta di caselle d&apos;innesco &apos;T&apos;</translation>
    </message>
    <message>
        <source>Tür aus 3 Feldern, die abknickt</source>
        <translation>porta di 3 caselle che piega ad angolo</translation>
    </message>
    <message>
        <source>Tür aus 1 Feld</source>
        <translation>porta di 1 casella</translation>
    </message>
    <message>
        <source>Tür aus %1 Feldern</source>
        <translation>porta di %1 caselle</translation>
    </message>
    <message>
        <source>%1: eine Tür sind 3 Felder in gerader Linie</source>
        <translation>%1: una porta è di 3 caselle in linea retta</translation>
    </message>
    <message>
        <source>der Gang durch Türfeld %1 schlösse auch %2 einer anderen Tür: zwischen Türen liegen in gerader Linie mindestens 2 Felder</source>
        <translation>passare per la casella di porta %1 chiuderebbe anche la casella %2 di un&apos;altra porta: tra due porte servono almeno 2 caselle in linea retta</translation>
    </message>
    <message>
        <source>unbekanntes Zeichen %1: ein Feld ist eines von . # D T E (Boden, Wand, Tür, Auslöser, Ausgang)</source>
        <translation>carattere sconosciuto %1: una casella è uno tra . # D T E (pavimento, muro, porta, innesco, uscita)</translation>
    </message>
    <message>
        <source>die Zeile hat %1 Zeichen, aber eine Reihe hat %2</source>
        <translation>la riga ha %1 caratteri, ma una fila ne ha %2</translation>
    </message>
    <message>
        <source>die Datei ist leer, aber eine Zeichnung hat %1 Zeilen mit je %2 Zeichen</source>
        <translation>il file è vuoto, ma un disegno ha %1 righe di %2 caratteri</translation>
    </message>
    <message>
        <source>die Datei beginnt mit einer UTF-8-Byte-Order-Mark (EF BB BF): speichern Sie die Zeichnung ohne sie</source>
        <translation>il file inizia con un BOM UTF-8 (EF BB BF): salva il disegno senza</translation>
    </message>
    <message>
        <source>mehr als %1 Zeilen, aber eine Zeichnung hat eine Zeile für jede der %1 Reihen</source>
        <translation>più di %1 righe, ma un disegno ha una riga per ciascuna delle %1 file</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach %1 Zeilen, braucht aber %2, eine für jede Reihe</source>
        <translation>il disegno finisce dopo %1 righe, ma ne servono %2, una per fila</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>es gibt sie nicht</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>keine Erlaubnis, sie zu lesen</source>
        <translation>manca il permesso di leggerlo</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden: %1</source>
        <translation>non si può aprire: %1</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden: %1</source>
        <translation>non si può leggere: %1</translation>
    </message>
    <message>
        <source>ist ein Verzeichnis, keine gewöhnliche Datei</source>
        <translation>è una cartella, non un file normale</translation>
    </message>
    <message>
        <source>ist ein FIFO, keine gewöhnliche Datei</source>
        <translation>è una FIFO, non un file normale</translation>
    </message>
    <message>
        <source>ist ein Socket, keine gewöhnliche Datei</source>
        <translation>è un socket, non un file normale</translation>
    </message>
    <message>
        <source>ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>è un dispositivo, non un file normale</translation>
    </message>
    <message>
        <source>ist größer, als eine Zeichnung sein kann (%1 Bytes: %2 Zeilen mit je %3 Zeichen und CRLF)</source>
        <translation>è più grande di quanto possa essere un disegno (%1 byte: %2 righe di %3 caratteri più CRLF)</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>das Gebäude hat keine Türen, die sich schließen ließen</source>
        <translation>l&apos;edificio non ha porte da chiudere</translation>
    </message>
    <message>
        <source>eine Tür lässt sich nicht in beiden Richtungen zwischen zwei Räumen durchqueren und schließt sich daher nie</source>
        <translation>una porta non si può attraversare nei due sensi tra due stanze, quindi non si chiude mai</translation>
    </message>
    <message>
        <source>ein Weg durch jede Tür genau einmal braucht null oder zwei Bereiche mit einer ungeraden Zahl von Türen, aber es sind mehr</source>
        <translation>un percorso che attraversi ogni porta esattamente una volta richiede zero o due zone con un numero dispari di porte, ma ce ne sono di più</translation>
    </message>
    <message>
        <source>die Türen bilden getrennte Gruppen, die kein einzelner Weg verbindet</source>
        <translation>le porte formano gruppi separati che nessun percorso unico può collegare</translation>
    </message>
    <message>
        <source>die Auslösereihe, die Türen oder der Ausgang sind vom Start aus nicht erreichbar</source>
        <translation>la fila d&apos;innesco, le porte o l&apos;uscita non si possono raggiungere dalla partenza</translation>
    </message>
    <message>
        <source>kann nicht gewonnen werden: %1</source>
        <translation>non si può vincere: %1</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach 1 Zeile, braucht aber %1, eine für jede Reihe</source>
        <translation>il disegno finisce dopo 1 riga, ma ne servono %1, una per fila</translation>
    </message>
    <message>
        <source>(Leerzeichen)</source>
        <translation>(spazio)</translation>
    </message>
    <message>
        <source>(Tabulator)</source>
        <translation>(tabulazione)</translation>
    </message>
    <message>
        <source>(Wagenrücklauf)</source>
        <translation>(ritorno carrello)</translation>
    </message>
    <message>
        <source>(Byte %1)</source>
        <translation>(byte %1)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Neues Gebäude</source>
        <translation>Nuovo edificio</translation>
    </message>
    <message>
        <source>Gebäude neu beginnen</source>
        <translation>Ricomincia l&apos;edificio</translation>
    </message>
    <message>
        <source>Gebäude nach Nummer …</source>
        <translation>Edificio per numero …</translation>
    </message>
    <message>
        <source>Gebäude des Tages</source>
        <translation>Edificio del giorno</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Leicht: 6 bis 7 Räume, 90 s</source>
        <translation>Facile: da 6 a 7 stanze, 90 s</translation>
    </message>
    <message>
        <source>Normal: 6 bis 14 Räume, 60 s</source>
        <translation>Normale: da 6 a 14 stanze, 60 s</translation>
    </message>
    <message>
        <source>Schwer: 12 bis 14 Räume, 45 s</source>
        <translation>Difficile: da 12 a 14 stanze, 45 s</translation>
    </message>
    <message>
        <source>Zug zurücknehmen</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>Zug wiederholen</source>
        <translation>Ripeti mossa</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Reset-Knopf drücken</source>
        <translation>Premi il pulsante Reset</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Ton aus und an</source>
        <translation>Disattiva e riattiva l&apos;audio</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Eigene Größe</source>
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>Attiva e disattiva forme e colori per daltonici</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiche</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Schreibfehler</source>
        <translation>errore di scrittura</translation>
    </message>
    <message>
        <source>die Standardausgabe ließ sich nicht schreiben: %1</source>
        <translation>impossibile scrivere sullo standard output: %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>gewonnen</source>
        <translation>vinta</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>persa</translation>
    </message>
    <message>
        <source>aufgegeben</source>
        <translation>abbandonata</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>interrotta</translation>
    </message>
    <message>
        <source>%1,%2 s</source>
        <translation>%1,%2 s</translation>
    </message>
    <message>
        <source>Dieses Gebäude – Spiele: %1, gewonnen: %2</source>
        <translation>Questo edificio – partite: %1, vinte: %2</translation>
    </message>
    <message>
        <source>Bestzeit: %1</source>
        <translation>Miglior tempo: %1</translation>
    </message>
    <message>
        <source>Die letzten Spiele:</source>
        <translation>Ultime partite:</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>Righe illeggibili saltate: %1</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit für dieses Gebäude!</source>
        <translation>Tempo: %1 – miglior tempo per questo edificio!</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit: %2</source>
        <translation>Tempo: %1 – miglior tempo: %2</translation>
    </message>
    <message>
        <source>Schnellster Sieg mit Hilfe: %1</source>
        <translation>Vittoria più veloce con aiuto: %1</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6)</source>
        <translation>%1  %2 in %3 (suggerimenti: %4, reset: %5, mosse annullate: %6)</translation>
    </message>
    <message>
        <source>Bestzeiten aller Gebäude – leicht: %1, normal: %2, schwer: %3</source>
        <translation>Migliori tempi di tutti gli edifici – facile: %1, normale: %2, difficile: %3</translation>
    </message>
    <message>
        <source>Bestzeiten zählen nur Siege ohne Tipps und ohne zurückgenommene Züge.</source>
        <translation>I migliori tempi contano solo le vittorie senza suggerimenti e senza mosse annullate.</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute gewonnen, Serie: %1</source>
        <translation>Edificio del giorno: vinto oggi, serie: %1</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute noch nicht gewonnen, Serie: %1</source>
        <translation>Edificio del giorno: non ancora vinto oggi, serie: %1</translation>
    </message>
    <message>
        <source>Zeit: %1 – mit Hilfe, keine Bestzeit</source>
        <translation>Tempo: %1 – con aiuto, non vale come miglior tempo</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6) – bearbeitet</source>
        <translation>%1  %2 dopo %3 (suggerimenti: %4, reset: %5, mosse annullate: %6) – modificata</translation>
    </message>
    <message>
        <source>Bearbeitete Spiele (mit den Kartenwerkzeugen geändert) zählen weder als Sieg noch als Bestzeit.</source>
        <translation>Le partite modificate (con gli strumenti della mappa) non contano né come vittoria né come tempo migliore.</translation>
    </message>
    <message>
        <source>Alle Gebäude – gespielte Gebäude: %3, Spiele: %1, gewonnen: %2</source>
        <translation>Tutti gli edifici – edifici giocati: %3, partite: %1, vinte: %2</translation>
    </message>
    <message>
        <source>Die Statistik ist nicht lesbar: %1</source>
        <translation>Impossibile leggere le statistiche: %1</translation>
    </message>
    <message>
        <source>Dieses Spiel führt keine Statistik (--no-records).</source>
        <translation>Le statistiche sono disattivate (--no-records).</translation>
    </message>
    <message>
        <source>Zeit: %1 – bearbeitet, kein Sieg für die Statistik</source>
        <translation>Tempo: %1 – modificata, nessuna vittoria nelle statistiche</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Die Nummer des Gebäudes (0 bis 18446744073709551615):</source>
        <translation>Il numero dell&apos;edificio (da 0 a 18446744073709551615):</translation>
    </message>
    <message>
        <source>„%1“ ist keine Gebäudenummer: eine Nummer hat nur Ziffern und reicht von 0 bis 18446744073709551615.</source>
        <translation>«%1» non è un numero di edificio: un numero ha solo cifre e va da 0 a 18446744073709551615.</translation>
    </message>
    <message>
        <source>Für die Nummer %1 wurde kein zu gewinnendes Gebäude gefunden.</source>
        <translation>Non è stato trovato nessun edificio vincibile per il numero %1.</translation>
    </message>
    <message>
        <source>Für heute wurde kein Gebäude des Tages gefunden.</source>
        <translation>Non è stato trovato nessun edificio del giorno per oggi.</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  %1 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>Da questo momento hai %1 s per fuggire prima che scatti il meccanismo di autodistruzione</translation>
    </message>
    <message>
        <source>Kein Tipp: dieses Spiel gibt keine Tipps.</source>
        <translation>Nessun suggerimento: questa partita non ne dà.</translation>
    </message>
    <message>
        <source>Kein Tipp während der Pause: weiter mit P.</source>
        <translation>Nessun suggerimento durante la pausa: P per continuare.</translation>
    </message>
    <message>
        <source>Kein Tipp, solange eine Meldung offen ist.</source>
        <translation>Nessun suggerimento finché un messaggio è aperto.</translation>
    </message>
    <message>
        <source>Kein Tipp: das Spiel ist zu Ende. N oder Strg+R beginnt ein neues.</source>
        <translation>Nessun suggerimento: la partita è finita. N o Ctrl+R ne inizia una nuova.</translation>
    </message>
    <message>
        <source>Kein Tipp: von hier führt kein Weg mehr zum Sieg. Drücken sie R (Reset) oder beginnen sie mit Strg+R von vorn.</source>
        <translation>Nessun suggerimento: da qui non c’è più via per la vittoria. Premi R (Reset) o ricomincia con Ctrl+R.</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>muto</translation>
    </message>
    <message>
        <source>Tipps: %1</source>
        <translation>suggerimenti: %1</translation>
    </message>
    <message>
        <source>bearbeitet</source>
        <translation>modificata</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quarvent: Einstellung nicht gespeichert in %1: %2</source>
        <translation>quarvent: impostazione non salvata in %1: %2</translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message>
        <source>Bereich (%1,%2)</source>
        <translation>zona (%1,%2)</translation>
    </message>
    <message>
        <source>%1 (%2 Tasten):</source>
        <translation>%1 (%2 tasti):</translation>
    </message>
    <message>
        <source>Reihenfolge der Türen:</source>
        <translation>Ordine delle porte:</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>porta</translation>
    </message>
    <message>
        <source>Tasten:</source>
        <translation>Tasti:</translation>
    </message>
    <message>
        <source>Falle und Weg zur ersten Tür</source>
        <translation>trappola e strada fino alla prima porta</translation>
    </message>
    <message>
        <source>durch jede Tür</source>
        <translation>attraverso ogni porta</translation>
    </message>
    <message>
        <source>Flucht</source>
        <translation>fuga</translation>
    </message>
    <message>
        <source>Anzahlen: %1 Tasten (%2 Pfeile, %3 Resets); %4 nach Beginn der Flucht, von %5 möglichen im Countdown.</source>
        <translation>Conteggi: %1 tasti (%2 frecce, %3 reset); %4 dopo l&apos;inizio della fuga, su %5 possibili nel conto alla rovescia.</translation>
    </message>
    <message>
        <source>Kein Plan zum Gewinnen: %1.</source>
        <translation>Nessun piano per vincere: %1.</translation>
    </message>
    <message>
        <source>%1: %2 Türen</source>
        <translation>%1: %2 porte</translation>
    </message>
    <message>
        <source>Aufruf: quarvent-solve [LEVEL_ZEICHNUNG]</source>
        <translation>Uso: quarvent-solve [DISEGNO_DI_LIVELLO]</translation>
    </message>
    <message>
        <source>Löst das eingebaute Level oder ein Level, gezeichnet als 50 Zeilen mit je 34
Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang). Endet mit 1, wenn
es keinen Plan gibt, mit 2, wenn die Zeichnung abgelehnt wird.</source>
        <translation>Risolve il livello integrato o un livello disegnato come 50 righe di 34
caratteri tra .#DTE (pavimento, muro, porta, innesco, uscita). Esce con 1 se
non esiste un piano, con 2 se il disegno viene rifiutato.</translation>
    </message>
    <message>
        <source>Level: %1 Türen zwischen %2 Bereichen.</source>
        <translation>Livello: %1 porte tra %2 zone.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Quarvent: Es ließ sich kein Audiogerät öffnen; das Spiel läuft ohne Ton.</source>
        <translation>Quarvent: impossibile aprire un dispositivo audio; il gioco prosegue senza audio.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong.</source>
        <translation>Quarvent: impossibile riprodurre il suono %1; al suo posto suona il carillon integrato.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong. %2</source>
        <translation>Quarvent: impossibile riprodurre il suono %1; al suo posto suona il carillon integrato. %2</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen (%1).</source>
        <translation>Il file non si può aprire (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>Il file non si può leggere (%1).</translation>
    </message>
    <message>
        <source>Das ist ein Verzeichnis, keine gewöhnliche Datei.</source>
        <translation>È una cartella, non un file normale.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>Il file supera i %1 byte.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>Die Datei würde dekodiert %1 MiB belegen, mehr als die %2 MiB, die ein Klang belegen darf.</source>
        <translation>Decodificato, il file occuperebbe %1 MiB, più dei %2 MiB concessi a un suono.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Abtastrate oder Kanalzahl, die kein Klang hat.</source>
        <translation>Il file ha una frequenza di campionamento o un numero di canali che nessun suono ha.</translation>
    </message>
    <message>
        <source>Die Datei hat ein Format, das dieses Spiel nicht lesen kann.</source>
        <translation>Il file ha un formato che questo gioco non sa leggere.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Abtastwerte.</source>
        <translation>Il file non contiene campioni.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht für das Audiogerät umwandeln.</source>
        <translation>Il file non si può convertire per il dispositivo audio.</translation>
    </message>
    <message>
        <source>Die Umwandlung der Datei bräuchte mehr als die %1 MiB, die ein Klang belegen darf.</source>
        <translation>Convertire il file richiederebbe più dei %1 MiB concessi a un suono.</translation>
    </message>
    <message>
        <source>Die Datei würde mehr als die %1 MiB belegen, die ein Klang belegen darf.</source>
        <translation>Il file occuperebbe più dei %1 MiB concessi a un suono.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren (%1).</source>
        <translation>Il file non si può decodificare (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren.</source>
        <translation>Il file non si può decodificare.</translation>
    </message>
    <message>
        <source>Die Datei enthält Gleitkomma-Abtastwerte, die keine endlichen Zahlen sind.</source>
        <translation>Il file contiene campioni in virgola mobile che non sono numeri finiti.</translation>
    </message>
    <message>
        <source>Die Datei ist keine RIFF-WAVE-Datei.</source>
        <translation>Il file non è un file RIFF WAVE.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei steht hinter ihrem data-Block.</source>
        <translation>Il blocco fmt del file si trova dopo il suo blocco data.</translation>
    </message>
    <message>
        <source>Der data-Block der Datei gibt %1 Bytes an, es folgen aber nur %2.</source>
        <translation>Il blocco data del file dichiara %1 byte, ma ne seguono solo %2.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen fmt-Block.</source>
        <translation>Il file non ha un blocco fmt.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen data-Block.</source>
        <translation>Il file non ha un blocco data.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei ist abgeschnitten.</source>
        <translation>Il blocco fmt del file è troncato.</translation>
    </message>
    <message>
        <source>Die Datei hat ein erweitertes Format, das dieses Spiel nicht lesen kann.</source>
        <translation>Il file ha un formato esteso che questo gioco non sa leggere.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Kodierung, die dieses Spiel nicht lesen kann.</source>
        <translation>Il file ha una codifica che questo gioco non sa leggere.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source> oder </source>
        <translation> o </translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich nicht starten</source>
        <translation>impossibile avviare la piattaforma di visualizzazione %1</translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich mit %2 nicht starten</source>
        <translation>impossibile avviare la piattaforma di visualizzazione %1 con %2</translation>
    </message>
    <message>
        <source>keine Anzeige antwortet unter %1</source>
        <translation>nessun display risponde su %1</translation>
    </message>
    <message>
        <source>es wurde keine Anzeige gefunden</source>
        <translation>non è stato trovato nessun display</translation>
    </message>
    <message>
        <source>Quarvent kann sein Fenster nicht öffnen: %1.
Starten Sie es aus einer Desktop-Sitzung, oder setzen Sie DISPLAY oder WAYLAND_DISPLAY auf eine laufende Anzeige.</source>
        <translation>Quarvent non riesce ad aprire la sua finestra: %1.
Avvialo da una sessione desktop, oppure imposta DISPLAY o WAYLAND_DISPLAY su un display attivo.</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem </source>
        <translation>Quarvent - Il problema logico e matematico </translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Game created by Kim Muster</source>
        <translation>Gioco creato da Kim Muster</translation>
    </message>
    <message>
        <source>Website: www.example.org</source>
        <translation>Sito web: www.example.org</translation>
    </message>
    <message>
        <source>Schickt eure Code-Anfragen an info@example.org</source>
        <translation>Invia le tue richieste di codici a info@example.org</translation>
    </message>
    <message>
        <source>Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail</source>
        <translation>Se vuoi la soluzione, scrivimi anche una mail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>Edificio %1</translation>
    </message>
    <message>
        <source>quarvent: kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>quarvent: nessun edificio vincibile trovato per il numero %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Weiter mit P</source>
        <translation>Premi P per continuare</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>quarvent: kein Gebäude des Tages für %1 gefunden</source>
        <translation>quarvent: nessun edificio del giorno trovato per il %1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Nr. %1 – %2</source>
        <translation>n. %1 – %2</translation>
    </message>
    <message>
        <source>Tag %1 (Nr. %2)</source>
        <translation>Giorno %1 (n. %2)</translation>
    </message>
    <message>
        <source>quarvent: Spiel nicht in die Statistik %1 geschrieben: %2</source>
        <translation>quarvent: partita non registrata nelle statistiche %1: %2</translation>
    </message>
    <message>
        <source>CodeGen</source>
        <translation>GenCod</translation>
    </message>
    <message>
        <source>Sekunden übrig: %1</source>
        <translation>Secondi rimasti: %1</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Das Gebäude von oben, 34 mal 50 Felder. Die Pfeiltasten bewegen Ihren Spieler.</source>
        <translation>L&apos;edificio visto dall&apos;alto, 34 caselle per 50. I tasti freccia muovono il tuo giocatore.</translation>
    </message>
    <message>
        <source>Seitenleiste</source>
        <translation>Pannello laterale</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Öffnet alle geschlossenen Türen wieder. Taste: %1</source>
        <translation>Riapre tutte le porte chiuse. Tasto: %1</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Chiave</translation>
    </message>
    <message>
        <source>Alle Türen sind zu: der Weg zum Ausgang ist offen.</source>
        <translation>Tutte le porte sono chiuse: la via per l&apos;uscita è aperta.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>Zehnerstelle</source>
        <translation>Cifra delle decine</translation>
    </message>
    <message>
        <source>Einerstelle</source>
        <translation>Cifra delle unità</translation>
    </message>
    <message>
        <source>Wer das Spiel gemacht hat und wie man ihn erreicht</source>
        <translation>Chi ha fatto il gioco e come contattarlo</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <translation>Hai vinto</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Alle Befehle mit ihren Tasten</source>
        <translation>Tutti i comandi con i loro tasti</translation>
    </message>
    <message>
        <source>Größer passt das Fenster nicht auf den Bildschirm</source>
        <translation>Più grande, la finestra non starebbe nello schermo</translation>
    </message>
</context>
</TS>
