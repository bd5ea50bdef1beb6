<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Aufruf: %1 [Optionen]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Zeigt die Version des Programms und endet.</source>
        <translation>Muestra la versión del programa y termina.</translation>
    </message>
    <message>
        <source>Spielt ohne Ton. Töne brauchen trotzdem ihre Zeit.</source>
        <translation>Juega sin sonido. Los sonidos siguen durando lo mismo.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Spielt das in DATEI gezeichnete Gebäude statt des eingebauten: 50 Zeilen mit je 34 Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang).</source>
        <translation>Juega en el edificio dibujado en ARCHIVO en lugar de en el integrado: 50 líneas de 34 caracteres de .#DTE (suelo, pared, puerta, activador, salida).</translation>
    </message>
    <message>
        <source>Spielt ein erzeugtes Gebäude, das nachweislich zu gewinnen ist: Gebäude N, wenn eine Zahl N von 0 bis 18446744073709551615 folgt, sonst ein neues, dessen Nummer ausgegeben wird.</source>
        <translation>Juega en un edificio generado que se puede ganar con seguridad: en el edificio N si le sigue un número N de 0 a 18446744073709551615; si no, en uno nuevo, cuyo número se muestra.</translation>
    </message>
    <message>
        <source>%1: %2 (siehe &apos;%1 --help&apos;)</source>
        <translation>%1: %2 (consulta &apos;%1 --help&apos;)</translation>
    </message>
    <message>
        <source>unbekannte Option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>nach --level fehlt der Name der Datei</source>
        <translation>--level necesita el nombre de un archivo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Gebäudenummer: sie reichen von 0 bis 18446744073709551615</source>
        <translation>«%1» no es un número de edificio válido: van de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>unerwartetes Argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>--level und --random gehen nicht zusammen</source>
        <translation>--level y --random no se pueden usar juntos</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem: ein Rätselspiel mit Türen,
die sich hinter Ihnen schließen.
Ohne Optionen spielt es das eingebaute Gebäude.</source>
        <translation>Quarvent - El problema lógico y matemático: un juego de ingenio con puertas
que se cierran a tu paso.
Sin opciones, se juega en el edificio integrado.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>nach --scale fehlt der Maßstab</source>
        <translation>--scale necesita una escala</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Maßstab: erlaubt sind 1, 1.5, 2, 2.5, 3, 3.5 und 4</source>
        <translation>«%1» no es una escala válida: se permiten 1, 1.5, 2, 2.5, 3, 3.5 y 4</translation>
    </message>
    <message>
        <source>DATUM</source>
        <translation>FECHA</translation>
    </message>
    <message>
        <source>Spielt das Gebäude des Tages, für alle dasselbe: das von heute, oder das des Tages DATUM (JJJJ-MM-TT). Im Spiel bringt es D.</source>
        <translation>Juega en el edificio del día, el mismo para todos: el de hoy o el del día FECHA (AAAA-MM-DD). Durante el juego, D lo carga.</translation>
    </message>
    <message>
        <source>STUFE</source>
        <translation>NIVEL</translation>
    </message>
    <message>
        <source>Die Schwierigkeit der erzeugten Gebäude für diesen Lauf: easy (6 bis 7 Räume, wenige Türen, 90 s zur Flucht), normal (6 bis 14 Räume, 60 s) oder hard (12 bis 14 Räume, 45 s). Ohne die Option gilt die zuletzt im Menü (F10) gewählte, zuerst normal.</source>
        <translation>La dificultad de los edificios generados en esta ejecución: easy (de 6 a 7 salas, pocas puertas, 90 s para huir), normal (de 6 a 14 salas, 60 s) o hard (de 12 a 14 salas, 45 s). Sin esta opción vale la última elegida en el menú (F10); al principio, normal.</translation>
    </message>
    <message>
        <source>nach --difficulty fehlt die Stufe</source>
        <translation>--difficulty necesita un nivel</translation>
    </message>
    <message>
        <source>--daily geht weder mit --level noch mit --random zusammen</source>
        <translation>--daily no se puede usar ni con --level ni con --random</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Datum: geschrieben wird es JJJJ-MM-TT</source>
        <translation>«%1» no es una fecha válida: se escribe AAAA-MM-DD</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Stufe: erlaubt sind easy, normal und hard</source>
        <translation>«%1» no es un nivel válido: se permiten easy, normal y hard</translation>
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
        <translation>Teclas: las flechas mueven al jugador, R pulsa el botón Reset, P pausa y
reanuda, M quita y pone el sonido (también con un mensaje abierto),
H muestra el siguiente paso hacia la victoria, U (o Ctrl+Z) deshace un
movimiento, Ctrl+Y lo rehace, Ctrl+R reinicia el edificio, F1 muestra los
controles, N (o Ctrl+N) carga un edificio nuevo, D el edificio del día, G un
edificio por su número, S muestra las estadísticas, F10 (o la tecla Menú) abre
el menú, Ctrl+Q sale del juego.
Mando: la cruceta o el stick izquierdo mueven, el botón inferior (A) es R, el
izquierdo (X) es H, Start es P, el superior (Y) es N, Select es Ctrl+R.</translation>
    </message>
    <message>
        <source>Spielt, ohne die Statistik zu lesen oder zu schreiben (sonst kommt jedes beendete Spiel als eine Zeile in $XDG_DATA_HOME/quarvent/records.txt, ohne XDG_DATA_HOME in ~/.local/share/quarvent/records.txt).</source>
        <translation>Juega sin leer ni escribir las estadísticas (si no, cada partida terminada se añade como una línea a $XDG_DATA_HOME/quarvent/records.txt, o a ~/.local/share/quarvent/records.txt si no hay XDG_DATA_HOME).</translation>
    </message>
    <message>
        <source>Die Sprache kommt aus LANGUAGE, LC_ALL, LC_MESSAGES oder LANG, der ersten, die
gesetzt ist (aus einer Liste in LANGUAGE die erste, die das Spiel spricht):
Deutsch für de, C oder POSIX; die Sprache selbst für en, fr, es, it, pl, nl,
ru, ja, ko, pt (brasilianisches Portugiesisch, auch für pt_PT) und zh_CN,
zh_SG oder zh_Hans (vereinfachtes Chinesisch); Englisch für jede andere, auch
für zh_TW und zh_HK.</source>
        <translation>El idioma sale de LANGUAGE, LC_ALL, LC_MESSAGES o LANG, la primera que esté
definida (de una lista en LANGUAGE, el primer idioma que habla el juego):
alemán para de, C o POSIX; el propio idioma para en, fr, es, it, pl, nl, ru,
ja, ko, pt (portugués de Brasil, también para pt_PT) y zh_CN, zh_SG o zh_Hans
(chino simplificado); inglés para cualquier otro, también zh_TW y zh_HK.</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster F-fach vergrößert, F von 1 bis 4 in halben Schritten, nur für diesen Lauf. Im Spiel wählen Strg+Plus, Strg+Minus und Strg+0 die Größe; sie gilt auch beim nächsten Start. Ohne die Option und ohne gemerkte Größe wählt der erste Start die größte Stufe, bei der das Fenster höchstens die halbe Bildschirmhöhe einnimmt.</source>
        <translation>Muestra toda la ventana ampliada F veces, F de 1 a 4 en medios pasos, solo en esta partida. Durante el juego, Ctrl+Más, Ctrl+Menos y Ctrl+0 eligen el tamaño; se mantiene también en el próximo arranque. Sin la opción ni un tamaño recordado, el primer arranque toma el mayor tamaño con el que la ventana ocupa como mucho la mitad de la altura de la pantalla.</translation>
    </message>
    <message>
        <source>AUSSEHEN</source>
        <translation>ASPECTO</translation>
    </message>
    <message>
        <source>Das Aussehen des Spielfelds für diesen Lauf: standard (die Farben des Spiels) oder safe (für Farbenblinde: jede Art Feld mit eigenem Muster, in Farben, die auch ohne Rot-, Grün- oder Blausehen und in Graustufen auseinanderzuhalten sind). Im Spiel wechselt C das Aussehen; es gilt auch beim nächsten Start.</source>
        <translation>El aspecto del tablero para esta ejecución: standard (los colores del juego) o safe (para daltónicos: cada tipo de casilla con su propio patrón, en colores que se distinguen sin visión del rojo, del verde o del azul y en escala de grises). En el juego, C cambia el aspecto; la elección vale también en el próximo inicio.</translation>
    </message>
    <message>
        <source>nach --colors fehlt das Aussehen</source>
        <translation>--colors necesita un aspecto</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Aussehen: erlaubt sind standard und safe</source>
        <translation>«%1» no es un aspecto válido: se permiten standard y safe</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>den Reset-Knopf drücken, sobald er zu sehen ist</source>
        <translation>pulsar el botón Reset, cuando se vea</translation>
    </message>
    <message>
        <source>Pause; noch einmal: weiterspielen</source>
        <translation>pausa; otra vez: seguir jugando</translation>
    </message>
    <message>
        <source>Ton aus und wieder an</source>
        <translation>sonido apagado y encendido</translation>
    </message>
    <message>
        <source>diese Übersicht</source>
        <translation>este resumen</translation>
    </message>
    <message>
        <source>ein neues Gebäude</source>
        <translation>un edificio nuevo</translation>
    </message>
    <message>
        <source>ein Tipp für den nächsten Schritt zum Sieg</source>
        <translation>una pista para el siguiente paso hacia la victoria</translation>
    </message>
    <message>
        <source>den letzten Zug zurücknehmen</source>
        <translation>deshacer el último movimiento</translation>
    </message>
    <message>
        <source>den zurückgenommenen Zug wiederholen</source>
        <translation>rehacer el movimiento deshecho</translation>
    </message>
    <message>
        <source>dieses Gebäude von vorn beginnen</source>
        <translation>empezar este edificio de nuevo</translation>
    </message>
    <message>
        <source>das Gebäude des Tages</source>
        <translation>el edificio del día</translation>
    </message>
    <message>
        <source>ein Gebäude nach seiner Nummer</source>
        <translation>un edificio por su número</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Menütaste</source>
        <translation>tecla de menú</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Strg+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>den grünen Spieler bewegen (die Pfeiltasten)</source>
        <translation>mover al jugador verde (las flechas)</translation>
    </message>
    <message>
        <source>das Fenster größer</source>
        <translation>la ventana más grande</translation>
    </message>
    <message>
        <source>das Fenster kleiner</source>
        <translation>la ventana más pequeña</translation>
    </message>
    <message>
        <source>das Fenster in seiner eigenen Größe</source>
        <translation>la ventana a su tamaño propio</translation>
    </message>
    <message>
        <source>das Spiel beenden</source>
        <translation>salir del juego</translation>
    </message>
    <message>
        <source>das Menü mit allen Befehlen (auch ein Rechtsklick auf die Leiste rechts)</source>
        <translation>el menú con todas las órdenes (también un clic derecho en la barra de la derecha)</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Gamepad:</source>
        <translation>Mando:</translation>
    </message>
    <message>
        <source>Steuerkreuz, linker Stick</source>
        <translation>cruceta, stick izquierdo</translation>
    </message>
    <message>
        <source>So gewinnen sie:</source>
        <translation>Cómo ganar:</translation>
    </message>
    <message>
        <source>Sobald sie nach oben ins Gebäude gehen, schließt sich die gelbe Leveltür hinter ihnen.</source>
        <translation>En cuanto subes al edificio, la puerta amarilla del nivel se cierra detrás de ti.</translation>
    </message>
    <message>
        <source>Gehen sie durch jede Tür genau einmal: sie schließt sich hinter ihnen. Türen sind Lücken von drei Feldern in den Wänden. R öffnet alle wieder.</source>
        <translation>Atraviesa cada puerta exactamente una vez: se cierra detrás de ti. Las puertas son huecos de tres casillas en las paredes. R las vuelve a abrir todas.</translation>
    </message>
    <message>
        <source>Ist keine Tür mehr offen, geht die Leveltür auf und ein Countdown von %1 s beginnt.</source>
        <translation>Cuando no queda ninguna puerta abierta, la puerta del nivel se abre y empieza una cuenta atrás de %1 s.</translation>
    </message>
    <message>
        <source>Erreichen sie vor seinem Ende den Ausgang ganz unten: gewonnen.</source>
        <translation>Llega a la salida de abajo del todo antes de que termine: has ganado.</translation>
    </message>
    <message>
        <source>Statistik und Bestzeiten</source>
        <translation>estadísticas y mejores tiempos</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>formas y colores para daltónicos, activar o desactivar</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Steuern sie ihren grünen Spieler mit den Pfeiltasten</source>
        <translation>Mueve a tu jugador verde con las flechas del teclado</translation>
    </message>
    <message>
        <source>Sie sind gefangen !!!</source>
        <translation>¡¡¡Has caído en una trampa!!!</translation>
    </message>
    <message>
        <source>Um die Leveltür zu öffnen schließen sie alle anderen Türe indem sie hindurch laufen</source>
        <translation>Para abrir la puerta del nivel, cierra todas las demás puertas pasando por ellas</translation>
    </message>
    <message>
        <source>Sie können jederzeit den Reset-knopf drücken wodurch sich alle Türen (auser die Leveltür) öffnen</source>
        <translation>Puedes pulsar el botón Reset en cualquier momento para abrir todas las puertas (salvo la puerta del nivel)</translation>
    </message>
    <message>
        <source>Haben sie alle Türen geöffnet versuchen sie so schnell wie möglich zu entkommen</source>
        <translation>Cuando hayas cerrado todas las puertas, intenta escapar lo más rápido que puedas</translation>
    </message>
    <message>
        <source>Schnell sie haben keine Zeit zu verlieren</source>
        <translation>Rápido, no tienes tiempo que perder</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  60 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>A partir de ahora tienes 60 s para huir antes de que se active el mecanismo de autodestrucción</translation>
    </message>
    <message>
        <source> Game Over </source>
        <translation> Fin de la partida </translation>
    </message>
    <message>
        <source>Dieses Spiel aufgeben und ein neues Gebäude spielen?</source>
        <translation>¿Abandonar esta partida y jugar en un edificio nuevo?</translation>
    </message>
    <message>
        <source>Tipp: Drücken sie jetzt den Reset-knopf (R). Danach beginnt der Weg dort, wo sie jetzt stehen: die Markierung zeigt ihn.</source>
        <translation>Pista: pulsa ahora el botón Reset (R). Después, el camino empieza donde estás ahora: la marca te lo indica.</translation>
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
        <translation>argumento desconocido «%1»</translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl</source>
        <translation>%1 necesita un número</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Nummer: eine Nummer ist 0 bis 18446744073709551615</source>
        <translation>«%1» no es un número de edificio válido: un número va de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Räume: ein Gebäude hat %2 bis %3 Räume</source>
        <translation>«%1» salas: un edificio tiene de %2 a %3 salas</translation>
    </message>
    <message>
        <source>kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>no se ha encontrado ningún edificio que se pueda ganar para el número %1</translation>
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
        <translation>Escribe un edificio nuevo para Quarvent como dibujo de nivel: 50 líneas de 34
caracteres de .#DTE (suelo, pared, puerta, activador, salida), para «quarvent
--level ARCHIVO». Antes de escribirlo se comprueba que cada edificio se puede
ganar.

  --seed N   el número del edificio, de 0 a 18446744073709551615: el mismo número
             da el mismo edificio en todas partes. Sin él se elige un número
             nuevo y se indica en la salida de error, como «edificio N».
  --rooms R  cuántas salas, de %1 a %2; sin esta opción, decide el número.
  --help     muestra esta ayuda.

«quarvent --random N» abre el edificio N (si no se indica --rooms).
El idioma sale de LANGUAGE, LC_ALL, LC_MESSAGES o LANG: alemán para de,
C o POSIX; el propio idioma para en, fr, es, it, pl, nl, ru, ja, ko, pt
(portugués de Brasil) y zh_CN, zh_SG o zh_Hans (chino simplificado); inglés
para cualquier otro, también zh_TW y zh_HK.</translation>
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
        <translation>quarvent: no se puede saber dónde está instalado el lanzador %1</translation>
    </message>
    <message>
        <source>quarvent: Der Ordner %1 mit den Daten des Spiels fehlt</source>
        <translation>quarvent: falta la carpeta de datos del juego %1</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>der Spieler beginnt auf Feld %1, das Boden &apos;.&apos; sein muss, nicht %2</source>
        <translation>el jugador empieza en la casilla %1, que debe ser suelo &apos;.&apos;, no %2</translation>
    </message>
    <message>
        <source>Feld %1 ist %2, aber die Leveltür, Reihe %3 von Spalte %4 bis %5, muss aus Auslösefeldern &apos;T&apos; bestehen</source>
        <translation>la casilla %1 es %2, pero la puerta del nivel, fila %3 de la columna %4 a la %5, debe ser de casillas activadoras &apos;T&apos;</translation>
    </message>
    <message>
        <source>Tür aus 3 Feldern, die abknickt</source>
        <translation>puerta de 3 casillas que dobla una esquina</translation>
    </message>
    <message>
        <source>Tür aus 1 Feld</source>
        <translation>puerta de 1 casilla</translation>
    </message>
    <message>
        <source>Tür aus %1 Feldern</source>
        <translation>puerta de %1 casillas</translation>
    </message>
    <message>
        <source>%1: eine Tür sind 3 Felder in gerader Linie</source>
        <translation>%1: una puerta son 3 casillas en línea recta</translation>
    </message>
    <message>
        <source>der Gang durch Türfeld %1 schlösse auch %2 einer anderen Tür: zwischen Türen liegen in gerader Linie mindestens 2 Felder</source>
        <translation>pasar por la casilla de puerta %1 cerraría también la casilla %2 de otra puerta: entre dos puertas debe haber al menos 2 casillas en línea recta</translation>
    </message>
    <message>
        <source>unbekanntes Zeichen %1: ein Feld ist eines von . # D T E (Boden, Wand, Tür, Auslöser, Ausgang)</source>
        <translation>carácter desconocido %1: una casilla es uno de . # D T E (suelo, pared, puerta, activador, salida)</translation>
    </message>
    <message>
        <source>die Zeile hat %1 Zeichen, aber eine Reihe hat %2</source>
        <translation>la línea tiene %1 caracteres, pero una fila tiene %2</translation>
    </message>
    <message>
        <source>die Datei ist leer, aber eine Zeichnung hat %1 Zeilen mit je %2 Zeichen</source>
        <translation>el archivo está vacío, pero un dibujo tiene %1 líneas de %2 caracteres</translation>
    </message>
    <message>
        <source>die Datei beginnt mit einer UTF-8-Byte-Order-Mark (EF BB BF): speichern Sie die Zeichnung ohne sie</source>
        <translation>el archivo empieza con una marca de orden de bytes UTF-8 (EF BB BF): guarda el dibujo sin ella</translation>
    </message>
    <message>
        <source>mehr als %1 Zeilen, aber eine Zeichnung hat eine Zeile für jede der %1 Reihen</source>
        <translation>más de %1 líneas, pero un dibujo tiene una línea por cada una de las %1 filas</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach %1 Zeilen, braucht aber %2, eine für jede Reihe</source>
        <translation>el dibujo termina tras %1 líneas, pero necesita %2, una por fila</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>es gibt sie nicht</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>keine Erlaubnis, sie zu lesen</source>
        <translation>no hay permiso para leerlo</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>ist ein Verzeichnis, keine gewöhnliche Datei</source>
        <translation>es un directorio, no un archivo normal</translation>
    </message>
    <message>
        <source>ist ein FIFO, keine gewöhnliche Datei</source>
        <translation>es una FIFO, no un archivo normal</translation>
    </message>
    <message>
        <source>ist ein Socket, keine gewöhnliche Datei</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>ist größer, als eine Zeichnung sein kann (%1 Bytes: %2 Zeilen mit je %3 Zeichen und CRLF)</source>
        <translation>es más grande de lo que puede ser un dibujo (%1 bytes: %2 líneas de %3 caracteres más CRLF)</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>das Gebäude hat keine Türen, die sich schließen ließen</source>
        <translation>el edificio no tiene puertas que cerrar</translation>
    </message>
    <message>
        <source>eine Tür lässt sich nicht in beiden Richtungen zwischen zwei Räumen durchqueren und schließt sich daher nie</source>
        <translation>una puerta no se puede cruzar en ambos sentidos entre dos salas, así que nunca se cierra</translation>
    </message>
    <message>
        <source>ein Weg durch jede Tür genau einmal braucht null oder zwei Bereiche mit einer ungeraden Zahl von Türen, aber es sind mehr</source>
        <translation>un camino que pase exactamente una vez por cada puerta necesita cero o dos zonas con un número impar de puertas, pero hay más</translation>
    </message>
    <message>
        <source>die Türen bilden getrennte Gruppen, die kein einzelner Weg verbindet</source>
        <translation>las puertas forman grupos separados que ningún camino único puede unir</translation>
    </message>
    <message>
        <source>die Auslösereihe, die Türen oder der Ausgang sind vom Start aus nicht erreichbar</source>
        <translation>la fila de activadores, las puertas o la salida no se pueden alcanzar desde el inicio</translation>
    </message>
    <message>
        <source>kann nicht gewonnen werden: %1</source>
        <translation>no se puede ganar: %1</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach 1 Zeile, braucht aber %1, eine für jede Reihe</source>
        <translation>el dibujo termina tras 1 línea, pero necesita %1, una por fila</translation>
    </message>
    <message>
        <source>(Leerzeichen)</source>
        <translation>(espacio)</translation>
    </message>
    <message>
        <source>(Tabulator)</source>
        <translation>(tabulador)</translation>
    </message>
    <message>
        <source>(Wagenrücklauf)</source>
        <translation>(retorno de carro)</translation>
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
        <translation>Edificio nuevo</translation>
    </message>
    <message>
        <source>Gebäude neu beginnen</source>
        <translation>Reiniciar el edificio</translation>
    </message>
    <message>
        <source>Gebäude nach Nummer …</source>
        <translation>Edificio por número …</translation>
    </message>
    <message>
        <source>Gebäude des Tages</source>
        <translation>Edificio del día</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Leicht: 6 bis 7 Räume, 90 s</source>
        <translation>Fácil: de 6 a 7 salas, 90 s</translation>
    </message>
    <message>
        <source>Normal: 6 bis 14 Räume, 60 s</source>
        <translation>Normal: de 6 a 14 salas, 60 s</translation>
    </message>
    <message>
        <source>Schwer: 12 bis 14 Räume, 45 s</source>
        <translation>Difícil: de 12 a 14 salas, 45 s</translation>
    </message>
    <message>
        <source>Zug zurücknehmen</source>
        <translation>Deshacer movimiento</translation>
    </message>
    <message>
        <source>Zug wiederholen</source>
        <translation>Rehacer movimiento</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Reset-Knopf drücken</source>
        <translation>Pulsar el botón Reset</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Ton aus und an</source>
        <translation>Quitar y poner el sonido</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>Más pequeño</translation>
    </message>
    <message>
        <source>Eigene Größe</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>Poner y quitar formas y colores para daltónicos</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estadísticas</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Schreibfehler</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>die Standardausgabe ließ sich nicht schreiben: %1</source>
        <translation>no se ha podido escribir en la salida estándar: %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>gewonnen</source>
        <translation>ganada</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>perdida</translation>
    </message>
    <message>
        <source>aufgegeben</source>
        <translation>abandonada</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>interrumpida</translation>
    </message>
    <message>
        <source>%1,%2 s</source>
        <translation>%1,%2 s</translation>
    </message>
    <message>
        <source>Dieses Gebäude – Spiele: %1, gewonnen: %2</source>
        <translation>Este edificio – partidas: %1, ganadas: %2</translation>
    </message>
    <message>
        <source>Bestzeit: %1</source>
        <translation>Mejor tiempo: %1</translation>
    </message>
    <message>
        <source>Die letzten Spiele:</source>
        <translation>Últimas partidas:</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>Líneas ilegibles omitidas: %1</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit für dieses Gebäude!</source>
        <translation>Tiempo: %1 – ¡el mejor en este edificio!</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit: %2</source>
        <translation>Tiempo: %1 – mejor tiempo: %2</translation>
    </message>
    <message>
        <source>Schnellster Sieg mit Hilfe: %1</source>
        <translation>Victoria más rápida con ayuda: %1</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6)</source>
        <translation>%1  %2 en %3 (pistas: %4, resets: %5, movimientos deshechos: %6)</translation>
    </message>
    <message>
        <source>Bestzeiten aller Gebäude – leicht: %1, normal: %2, schwer: %3</source>
        <translation>Mejores tiempos de todos los edificios – fácil: %1, normal: %2, difícil: %3</translation>
    </message>
    <message>
        <source>Bestzeiten zählen nur Siege ohne Tipps und ohne zurückgenommene Züge.</source>
        <translation>Los mejores tiempos solo cuentan victorias sin pistas y sin movimientos deshechos.</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute gewonnen, Serie: %1</source>
        <translation>Edificio del día: ganado hoy, racha: %1</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute noch nicht gewonnen, Serie: %1</source>
        <translation>Edificio del día: aún no ganado hoy, racha: %1</translation>
    </message>
    <message>
        <source>Zeit: %1 – mit Hilfe, keine Bestzeit</source>
        <translation>Tiempo: %1 – con ayuda, no cuenta como mejor tiempo</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6) – bearbeitet</source>
        <translation>%1  %2 tras %3 (pistas: %4, resets: %5, movimientos deshechos: %6) – editada</translation>
    </message>
    <message>
        <source>Bearbeitete Spiele (mit den Kartenwerkzeugen geändert) zählen weder als Sieg noch als Bestzeit.</source>
        <translation>Las partidas editadas (cambiadas con las herramientas de mapa) no cuentan como victoria ni como mejor tiempo.</translation>
    </message>
    <message>
        <source>Alle Gebäude – gespielte Gebäude: %3, Spiele: %1, gewonnen: %2</source>
        <translation>Todos los edificios – edificios jugados: %3, partidas: %1, ganadas: %2</translation>
    </message>
    <message>
        <source>Die Statistik ist nicht lesbar: %1</source>
        <translation>No se pueden leer las estadísticas: %1</translation>
    </message>
    <message>
        <source>Dieses Spiel führt keine Statistik (--no-records).</source>
        <translation>Las estadísticas están desactivadas (--no-records).</translation>
    </message>
    <message>
        <source>Zeit: %1 – bearbeitet, kein Sieg für die Statistik</source>
        <translation>Tiempo: %1 – editada, no cuenta como victoria en las estadísticas</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Die Nummer des Gebäudes (0 bis 18446744073709551615):</source>
        <translation>El número del edificio (de 0 a 18446744073709551615):</translation>
    </message>
    <message>
        <source>„%1“ ist keine Gebäudenummer: eine Nummer hat nur Ziffern und reicht von 0 bis 18446744073709551615.</source>
        <translation>«%1» no es un número de edificio: un número solo tiene cifras y va de 0 a 18446744073709551615.</translation>
    </message>
    <message>
        <source>Für die Nummer %1 wurde kein zu gewinnendes Gebäude gefunden.</source>
        <translation>No se ha encontrado ningún edificio que se pueda ganar para el número %1.</translation>
    </message>
    <message>
        <source>Für heute wurde kein Gebäude des Tages gefunden.</source>
        <translation>No se ha encontrado ningún edificio del día para hoy.</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  %1 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>A partir de ahora tienes %1 s para huir antes de que se active el mecanismo de autodestrucción</translation>
    </message>
    <message>
        <source>Kein Tipp: dieses Spiel gibt keine Tipps.</source>
        <translation>Sin pista: esta partida no da pistas.</translation>
    </message>
    <message>
        <source>Kein Tipp während der Pause: weiter mit P.</source>
        <translation>Sin pista durante la pausa: P para seguir.</translation>
    </message>
    <message>
        <source>Kein Tipp, solange eine Meldung offen ist.</source>
        <translation>Sin pista mientras haya un mensaje abierto.</translation>
    </message>
    <message>
        <source>Kein Tipp: das Spiel ist zu Ende. N oder Strg+R beginnt ein neues.</source>
        <translation>Sin pista: la partida ha terminado. N o Ctrl+R empieza una nueva.</translation>
    </message>
    <message>
        <source>Kein Tipp: von hier führt kein Weg mehr zum Sieg. Drücken sie R (Reset) oder beginnen sie mit Strg+R von vorn.</source>
        <translation>Sin pista: desde aquí ya no hay camino a la victoria. Pulsa R (Reset) o empieza de nuevo con Ctrl+R.</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>sin sonido</translation>
    </message>
    <message>
        <source>Tipps: %1</source>
        <translation>pistas: %1</translation>
    </message>
    <message>
        <source>bearbeitet</source>
        <translation>editada</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quarvent: Einstellung nicht gespeichert in %1: %2</source>
        <translation>quarvent: ajuste no guardado en %1: %2</translation>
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
        <translation>%1 (%2 teclas):</translation>
    </message>
    <message>
        <source>Reihenfolge der Türen:</source>
        <translation>Orden de las puertas:</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>puerta</translation>
    </message>
    <message>
        <source>Tasten:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>Falle und Weg zur ersten Tür</source>
        <translation>trampa y camino hasta la primera puerta</translation>
    </message>
    <message>
        <source>durch jede Tür</source>
        <translation>por cada puerta</translation>
    </message>
    <message>
        <source>Flucht</source>
        <translation>huida</translation>
    </message>
    <message>
        <source>Anzahlen: %1 Tasten (%2 Pfeile, %3 Resets); %4 nach Beginn der Flucht, von %5 möglichen im Countdown.</source>
        <translation>Recuento: %1 teclas (%2 flechas, %3 resets); %4 tras empezar la huida, de %5 posibles en la cuenta atrás.</translation>
    </message>
    <message>
        <source>Kein Plan zum Gewinnen: %1.</source>
        <translation>No hay plan para ganar: %1.</translation>
    </message>
    <message>
        <source>%1: %2 Türen</source>
        <translation>%1: %2 puertas</translation>
    </message>
    <message>
        <source>Aufruf: quarvent-solve [LEVEL_ZEICHNUNG]</source>
        <translation>Uso: quarvent-solve [DIBUJO_DE_NIVEL]</translation>
    </message>
    <message>
        <source>Löst das eingebaute Level oder ein Level, gezeichnet als 50 Zeilen mit je 34
Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang). Endet mit 1, wenn
es keinen Plan gibt, mit 2, wenn die Zeichnung abgelehnt wird.</source>
        <translation>Resuelve el nivel integrado o un nivel dibujado como 50 líneas de 34
caracteres de .#DTE (suelo, pared, puerta, activador, salida). Termina con 1
si no hay ningún plan y con 2 si se rechaza el dibujo.</translation>
    </message>
    <message>
        <source>Level: %1 Türen zwischen %2 Bereichen.</source>
        <translation>Nivel: %1 puertas entre %2 zonas.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Quarvent: Es ließ sich kein Audiogerät öffnen; das Spiel läuft ohne Ton.</source>
        <translation>Quarvent: no se ha podido abrir ningún dispositivo de audio; el juego sigue sin sonido.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong.</source>
        <translation>Quarvent: no se puede reproducir el sonido %1; en su lugar suena el carillón integrado.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong. %2</source>
        <translation>Quarvent: no se puede reproducir el sonido %1; en su lugar suena el carillón integrado. %2</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen (%1).</source>
        <translation>El archivo no se puede abrir (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>El archivo no se puede leer (%1).</translation>
    </message>
    <message>
        <source>Das ist ein Verzeichnis, keine gewöhnliche Datei.</source>
        <translation>Es un directorio, no un archivo normal.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>El archivo ocupa más de %1 bytes.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>Die Datei würde dekodiert %1 MiB belegen, mehr als die %2 MiB, die ein Klang belegen darf.</source>
        <translation>Decodificado, el archivo ocuparía %1 MiB, más que los %2 MiB que puede ocupar un sonido.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Abtastrate oder Kanalzahl, die kein Klang hat.</source>
        <translation>El archivo tiene una frecuencia de muestreo o un número de canales que ningún sonido tiene.</translation>
    </message>
    <message>
        <source>Die Datei hat ein Format, das dieses Spiel nicht lesen kann.</source>
        <translation>El archivo tiene un formato que este juego no sabe leer.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Abtastwerte.</source>
        <translation>El archivo no contiene muestras.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht für das Audiogerät umwandeln.</source>
        <translation>El archivo no se puede convertir para el dispositivo de sonido.</translation>
    </message>
    <message>
        <source>Die Umwandlung der Datei bräuchte mehr als die %1 MiB, die ein Klang belegen darf.</source>
        <translation>Convertir el archivo requeriría más de los %1 MiB que puede ocupar un sonido.</translation>
    </message>
    <message>
        <source>Die Datei würde mehr als die %1 MiB belegen, die ein Klang belegen darf.</source>
        <translation>El archivo ocuparía más de los %1 MiB que puede ocupar un sonido.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren (%1).</source>
        <translation>El archivo no se puede decodificar (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren.</source>
        <translation>El archivo no se puede decodificar.</translation>
    </message>
    <message>
        <source>Die Datei enthält Gleitkomma-Abtastwerte, die keine endlichen Zahlen sind.</source>
        <translation>El archivo contiene muestras de coma flotante que no son números finitos.</translation>
    </message>
    <message>
        <source>Die Datei ist keine RIFF-WAVE-Datei.</source>
        <translation>El archivo no es un archivo RIFF WAVE.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei steht hinter ihrem data-Block.</source>
        <translation>El bloque fmt del archivo está después de su bloque data.</translation>
    </message>
    <message>
        <source>Der data-Block der Datei gibt %1 Bytes an, es folgen aber nur %2.</source>
        <translation>El bloque data del archivo declara %1 bytes, pero solo siguen %2.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen fmt-Block.</source>
        <translation>El archivo no tiene bloque fmt.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen data-Block.</source>
        <translation>El archivo no tiene bloque data.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei ist abgeschnitten.</source>
        <translation>El bloque fmt del archivo está cortado.</translation>
    </message>
    <message>
        <source>Die Datei hat ein erweitertes Format, das dieses Spiel nicht lesen kann.</source>
        <translation>El archivo tiene un formato extensible que este juego no sabe leer.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Kodierung, die dieses Spiel nicht lesen kann.</source>
        <translation>El archivo tiene una codificación que este juego no sabe leer.</translation>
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
        <translation>no se puede iniciar la plataforma de visualización %1</translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich mit %2 nicht starten</source>
        <translation>no se puede iniciar la plataforma de visualización %1 con %2</translation>
    </message>
    <message>
        <source>keine Anzeige antwortet unter %1</source>
        <translation>ninguna pantalla responde en %1</translation>
    </message>
    <message>
        <source>es wurde keine Anzeige gefunden</source>
        <translation>no se ha encontrado ninguna pantalla</translation>
    </message>
    <message>
        <source>Quarvent kann sein Fenster nicht öffnen: %1.
Starten Sie es aus einer Desktop-Sitzung, oder setzen Sie DISPLAY oder WAYLAND_DISPLAY auf eine laufende Anzeige.</source>
        <translation>Quarvent no puede abrir su ventana: %1.
Inícialo desde una sesión de escritorio o haz que DISPLAY o WAYLAND_DISPLAY apunten a una pantalla activa.</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem </source>
        <translation>Quarvent - El problema lógico y matemático </translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Game created by Kim Muster</source>
        <translation>Juego creado por Kim Muster</translation>
    </message>
    <message>
        <source>Website: www.example.org</source>
        <translation>Web: www.example.org</translation>
    </message>
    <message>
        <source>Schickt eure Code-Anfragen an info@example.org</source>
        <translation>Envía tus peticiones de códigos a info@example.org</translation>
    </message>
    <message>
        <source>Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail</source>
        <translation>Si quieres la solución, escríbeme un correo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>Edificio %1</translation>
    </message>
    <message>
        <source>quarvent: kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>quarvent: no se ha encontrado ningún edificio que se pueda ganar para el número %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Weiter mit P</source>
        <translation>Pulsa P para seguir</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>quarvent: kein Gebäude des Tages für %1 gefunden</source>
        <translation>quarvent: no se ha encontrado ningún edificio del día para el %1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nr. %1 – %2</source>
        <translation>n.º %1 – %2</translation>
    </message>
    <message>
        <source>Tag %1 (Nr. %2)</source>
        <translation>Día %1 (n.º %2)</translation>
    </message>
    <message>
        <source>quarvent: Spiel nicht in die Statistik %1 geschrieben: %2</source>
        <translation>quarvent: partida no guardada en las estadísticas %1: %2</translation>
    </message>
    <message>
        <source>CodeGen</source>
        <translation>GenCód</translation>
    </message>
    <message>
        <source>Sekunden übrig: %1</source>
        <translation>Segundos restantes: %1</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Das Gebäude von oben, 34 mal 50 Felder. Die Pfeiltasten bewegen Ihren Spieler.</source>
        <translation>El edificio visto desde arriba, 34 por 50 casillas. Las flechas mueven a tu jugador.</translation>
    </message>
    <message>
        <source>Seitenleiste</source>
        <translation>Panel lateral</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Öffnet alle geschlossenen Türen wieder. Taste: %1</source>
        <translation>Vuelve a abrir todas las puertas cerradas. Tecla: %1</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Llave</translation>
    </message>
    <message>
        <source>Alle Türen sind zu: der Weg zum Ausgang ist offen.</source>
        <translation>Todas las puertas están cerradas: el camino a la salida está abierto.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Zehnerstelle</source>
        <translation>Cifra de las decenas</translation>
    </message>
    <message>
        <source>Einerstelle</source>
        <translation>Cifra de las unidades</translation>
    </message>
    <message>
        <source>Wer das Spiel gemacht hat und wie man ihn erreicht</source>
        <translation>Quién hizo el juego y cómo contactar con él</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <translation>Has ganado</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Alle Befehle mit ihren Tasten</source>
        <translation>Todas las órdenes con sus teclas</translation>
    </message>
    <message>
        <source>Größer passt das Fenster nicht auf den Bildschirm</source>
        <translation>Más grande, la ventana no cabría en la pantalla</translation>
    </message>
</context>
</TS>
