<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Aufruf: %1 [Optionen]</source>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Zeigt die Version des Programms und endet.</source>
        <translation>Affiche la version du programme et quitte.</translation>
    </message>
    <message>
        <source>Spielt ohne Ton. Töne brauchen trotzdem ihre Zeit.</source>
        <translation>Joue sans le son. Les sons prennent quand même leur temps.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Spielt das in DATEI gezeichnete Gebäude statt des eingebauten: 50 Zeilen mit je 34 Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang).</source>
        <translation>Joue dans le bâtiment dessiné dans FICHIER au lieu du bâtiment intégré : 50 lignes de 34 caractères parmi .#DTE (sol, mur, porte, déclencheur, sortie).</translation>
    </message>
    <message>
        <source>Spielt ein erzeugtes Gebäude, das nachweislich zu gewinnen ist: Gebäude N, wenn eine Zahl N von 0 bis 18446744073709551615 folgt, sonst ein neues, dessen Nummer ausgegeben wird.</source>
        <translation>Joue dans un bâtiment généré, gagnable à coup sûr : le bâtiment N si un nombre N de 0 à 18446744073709551615 suit, sinon un nouveau, dont le numéro est affiché.</translation>
    </message>
    <message>
        <source>Die Sprache kommt aus LANGUAGE, LC_ALL, LC_MESSAGES oder LANG, der ersten, die
gesetzt ist (aus einer Liste in LANGUAGE die erste, die das Spiel spricht):
Deutsch für de, C oder POSIX, Französisch für fr, Spanisch für es, Italienisch
für it, Polnisch für pl, Englisch für jede andere.</source>
        <translation>La langue vient de LANGUAGE, LC_ALL, LC_MESSAGES ou LANG, la première qui est
définie (d&apos;une liste dans LANGUAGE, la première langue que parle le jeu) :
allemand pour de, C ou POSIX, français pour fr, espagnol pour es, italien pour
it, polonais pour pl, anglais pour toute autre.</translation>
    </message>
    <message>
        <source>%1: %2 (siehe &apos;%1 --help&apos;)</source>
        <translation>%1: %2 (voir &apos;%1 --help&apos;)</translation>
    </message>
    <message>
        <source>unbekannte Option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>nach --level fehlt der Name der Datei</source>
        <translation>--level attend le nom d&apos;un fichier</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Gebäudenummer: sie reichen von 0 bis 18446744073709551615</source>
        <translation>&apos;%1&apos; n&apos;est pas un numéro de bâtiment : ils vont de 0 à 18446744073709551615</translation>
    </message>
    <message>
        <source>unerwartetes Argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--level und --random gehen nicht zusammen</source>
        <translation>--level et --random ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem: ein Rätselspiel mit Türen,
die sich hinter Ihnen schließen.
Ohne Optionen spielt es das eingebaute Gebäude.</source>
        <translation>Quarvent - Le problème logique et mathématique : un jeu de réflexion avec des
portes qui se ferment derrière vous.
Sans option, le jeu propose le bâtiment intégré.</translation>
    </message>
    <message>
        <source>Spielt, ohne die Spielstände zu lesen oder zu schreiben (sonst kommt jedes beendete Spiel als eine Zeile in $XDG_DATA_HOME/quarvent/records.txt, ohne XDG_DATA_HOME in ~/.local/share/quarvent/records.txt).</source>
        <translation>Joue sans lire ni écrire les statistiques (sinon chaque partie terminée s&apos;ajoute en une ligne à $XDG_DATA_HOME/quarvent/records.txt, ou à ~/.local/share/quarvent/records.txt sans XDG_DATA_HOME).</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster F-fach vergrößert, F von 1 bis 4 in halben Schritten, nur für diesen Lauf. Im Spiel wählen Strg+Plus, Strg+Minus und Strg+0 die Größe; sie gilt auch beim nächsten Start.</source>
        <translation>Affiche toute la fenêtre agrandie F fois, F de 1 à 4 par demi-pas, pour cette partie seulement. En jeu, Ctrl+Plus, Ctrl+Moins et Ctrl+0 choisissent la taille ; elle vaut aussi au prochain lancement.</translation>
    </message>
    <message>
        <source>nach --scale fehlt der Maßstab</source>
        <translation>--scale attend une échelle</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Maßstab: erlaubt sind 1, 1.5, 2, 2.5, 3, 3.5 und 4</source>
        <translation>&apos;%1&apos; n&apos;est pas une échelle : 1, 1.5, 2, 2.5, 3, 3.5 et 4 sont permis</translation>
    </message>
    <message>
        <source>Tasten: Pfeile bewegen den Spieler, R drückt den Reset-Knopf, P hält an und
spielt weiter, M schaltet den Ton aus und an (auch während einer Meldung),
H zeigt den nächsten Schritt zum Sieg, U (oder Strg+Z) nimmt einen Zug zurück,
Strg+Y wiederholt ihn, Strg+R beginnt das Gebäude neu, F1 zeigt die Steuerung,
N (oder Strg+N) bringt ein neues Gebäude, D das Gebäude des Tages, G ein
Gebäude nach seiner Nummer, S zeigt die Spielstände, F10 (oder die Menütaste)
öffnet das Menü, Strg+Q beendet das Spiel.
Gamepad: Steuerkreuz oder linker Stick bewegen, die untere Taste (A) ist R, die
linke (X) ist H, Start ist P, die obere Taste (Y) ist N, Select ist Strg+R.</source>
        <translation>Touches : les flèches déplacent le joueur, R appuie sur le bouton Reset, P met
en pause et reprend, M coupe et remet le son (même pendant un message),
H indique la prochaine étape vers la victoire, U (ou Ctrl+Z) annule un coup,
Ctrl+Y le rétablit, Ctrl+R recommence le bâtiment, F1 affiche les commandes,
N (ou Ctrl+N) passe à un nouveau bâtiment, D au bâtiment du jour, G à un
bâtiment choisi par son numéro, S affiche les statistiques, F10 (ou la
touche Menu) ouvre le menu, Ctrl+Q quitte le jeu.
Manette : la croix ou le stick gauche déplace, le bouton du bas (A) fait R,
celui de gauche (X) fait H, Start fait P, celui du haut (Y) fait N,
Select fait Ctrl+R.</translation>
    </message>
    <message>
        <source>DATUM</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Spielt das Gebäude des Tages, für alle dasselbe: das von heute, oder das des Tages DATUM (JJJJ-MM-TT). Im Spiel bringt es D.</source>
        <translation>Joue dans le bâtiment du jour, le même pour tous : celui d&apos;aujourd&apos;hui, ou celui du jour DATE (AAAA-MM-JJ). En jeu, D l&apos;ouvre.</translation>
    </message>
    <message>
        <source>STUFE</source>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>Die Schwierigkeit der erzeugten Gebäude für diesen Lauf: easy (6 bis 7 Räume, wenige Türen, 90 s zur Flucht), normal (6 bis 14 Räume, 60 s) oder hard (12 bis 14 Räume, 45 s). Ohne die Option gilt die zuletzt im Menü (F10) gewählte, zuerst normal.</source>
        <translation>La difficulté des bâtiments générés pour ce lancement : easy (6 à 7 pièces, peu de portes, 90 s pour fuir), normal (6 à 14 pièces, 60 s) ou hard (12 à 14 pièces, 45 s). Sans cette option, c&apos;est la dernière difficulté choisie dans le menu (F10) qui s&apos;applique, normal au départ.</translation>
    </message>
    <message>
        <source>nach --difficulty fehlt die Stufe</source>
        <translation>--difficulty attend un niveau</translation>
    </message>
    <message>
        <source>--daily geht weder mit --level noch mit --random zusammen</source>
        <translation>--daily ne peut être utilisé ni avec --level ni avec --random</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Datum: geschrieben wird es JJJJ-MM-TT</source>
        <translation>&apos;%1&apos; n&apos;est pas une date : elle s&apos;écrit AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Stufe: erlaubt sind easy, normal und hard</source>
        <translation>&apos;%1&apos; n&apos;est pas un niveau : easy, normal et hard sont permis</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Steuern sie ihren grünen Spieler mit den Pfeiltasten</source>
        <translation>Dirigez votre joueur vert avec les flèches du clavier</translation>
    </message>
    <message>
        <source>Sie sind gefangen !!!</source>
        <translation>Vous êtes pris au piège&#xa0;!!!</translation>
    </message>
    <message>
        <source>Um die Leveltür zu öffnen schließen sie alle anderen Türe indem sie hindurch laufen</source>
        <translation>Pour ouvrir la porte du niveau, fermez toutes les autres portes en les traversant</translation>
    </message>
    <message>
        <source>Sie können jederzeit den Reset-knopf drücken wodurch sich alle Türen (auser die Leveltür) öffnen</source>
        <translation>Vous pouvez appuyer à tout moment sur le bouton Reset, qui rouvre toutes les portes (sauf la porte du niveau)</translation>
    </message>
    <message>
        <source>Haben sie alle Türen geöffnet versuchen sie so schnell wie möglich zu entkommen</source>
        <translation>Une fois toutes les portes fermées, tentez de vous échapper le plus vite possible</translation>
    </message>
    <message>
        <source>Schnell sie haben keine Zeit zu verlieren</source>
        <translation>Vite, vous n&apos;avez pas de temps à perdre</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  60 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>Vous avez désormais 60 s pour fuir avant que le mécanisme d&apos;autodestruction ne se déclenche</translation>
    </message>
    <message>
        <source> Game Over </source>
        <translation> Partie terminée </translation>
    </message>
    <message>
        <source>Dieses Spiel aufgeben und ein neues Gebäude spielen?</source>
        <translation>Abandonner cette partie et passer à un nouveau bâtiment&#xa0;?</translation>
    </message>
    <message>
        <source>Tipp: Drücken sie jetzt den Reset-knopf (R). Danach beginnt der Weg dort, wo sie jetzt stehen: die Markierung zeigt ihn.</source>
        <translation>Indice&#xa0;: appuyez maintenant sur le bouton Reset (R). Ensuite, le chemin part de l&apos;endroit où vous vous trouvez&#xa0;: le repère vous le montre.</translation>
    </message>
    <message>
        <source>Steuerung

Pfeiltasten: den grünen Spieler bewegen
R: den Reset-Knopf drücken, sobald er zu sehen ist
P: Pause, noch einmal P: weiterspielen
M: Ton aus und wieder an
H: ein Tipp für den nächsten Schritt zum Sieg
U: den letzten Zug zurücknehmen (auch Strg+Z)
Strg+Y: den zurückgenommenen Zug wiederholen
Strg+R: dieses Gebäude von vorn beginnen
F1: diese Übersicht
F10: das Menü mit allen Befehlen (auch die Menütaste oder ein Rechtsklick auf die Leiste rechts)
N: ein neues Gebäude
D: das Gebäude des Tages
G: ein Gebäude nach seiner Nummer
S: Spielstände und Bestzeiten
Strg+Q: das Spiel beenden

Gamepad: Steuerkreuz oder linker Stick bewegen den Spieler, die untere Taste (A) drückt den Reset-Knopf, die linke (X) gibt einen Tipp, Start hält das Spiel an, die obere Taste (Y) bringt ein neues Gebäude, Select beginnt das Gebäude von vorn.</source>
        <translation>Commandes

Flèches&#xa0;: déplacer le joueur vert
R&#xa0;: appuyer sur le bouton Reset dès qu&apos;il apparaît
P&#xa0;: pause, encore P&#xa0;: reprendre la partie
M&#xa0;: couper et remettre le son
H&#xa0;: un indice pour la prochaine étape vers la victoire
U&#xa0;: annuler le dernier coup (aussi Ctrl+Z)
Ctrl+Y&#xa0;: rétablir le coup annulé
Ctrl+R&#xa0;: recommencer ce bâtiment depuis le début
F1&#xa0;: cet aperçu
F10&#xa0;: le menu avec toutes les commandes (aussi la touche Menu ou un clic droit sur la barre de droite)
N&#xa0;: un nouveau bâtiment
D&#xa0;: le bâtiment du jour
G&#xa0;: un bâtiment choisi par son numéro
S&#xa0;: statistiques et meilleurs temps
Ctrl+Q&#xa0;: quitter le jeu

Manette&#xa0;: la croix directionnelle ou le stick gauche déplace le joueur, le bouton du bas (A) appuie sur le bouton Reset, celui de gauche (X) donne un indice, Start met le jeu en pause, celui du haut (Y) passe à un nouveau bâtiment, Select recommence le bâtiment depuis le début.</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>Aufruf: quarvent-generate [--seed N] [--rooms R]</source>
        <translation>Utilisation : quarvent-generate [--seed N] [--rooms R]</translation>
    </message>
    <message>
        <source>Gibt ein neues Gebäude für Quarvent als Level-Zeichnung aus: 50 Zeilen mit je 34
Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang), für &apos;quarvent --level
DATEI&apos;. Jedes Gebäude ist nachweislich zu gewinnen, bevor es ausgegeben wird.

  --seed N   die Nummer des Gebäudes, 0 bis 18446744073709551615: dieselbe Nummer
             gibt überall dasselbe Gebäude. Ohne sie wird eine neue Nummer gewählt
             und auf der Standardfehlerausgabe genannt, als &apos;seed N&apos;.
  --rooms R  wie viele Räume, %1 bis %2; ohne die Option wählt die Nummer.
  --help     zeigt diese Hilfe.

&apos;quarvent --random N&apos; spielt Gebäude N (wenn --rooms nicht angegeben ist).
Die Sprache kommt aus LANGUAGE, LC_ALL, LC_MESSAGES oder LANG: Deutsch für de,
C oder POSIX, Französisch für fr, Spanisch für es, Italienisch für it, Polnisch
für pl, Englisch für jede andere.</source>
        <translation>Affiche un nouveau bâtiment pour Quarvent sous forme de dessin de niveau : 50
lignes de 34 caractères parmi .#DTE (sol, mur, porte, déclencheur, sortie),
pour &apos;quarvent --level FICHIER&apos;. On vérifie que chaque bâtiment peut être
gagné avant de l&apos;afficher.

  --seed N   le numéro du bâtiment, de 0 à 18446744073709551615 : le même numéro
             donne partout le même bâtiment. Sans lui, un nouveau numéro est
             choisi et indiqué sur la sortie d&apos;erreur, sous la forme &apos;seed N&apos;.
  --rooms R  le nombre de pièces, de %1 à %2 ; sans cette option, le numéro
             en décide.
  --help     affiche cette aide.

&apos;quarvent --random N&apos; ouvre le bâtiment N (si --rooms n&apos;est pas donné).
La langue vient de LANGUAGE, LC_ALL, LC_MESSAGES ou LANG : allemand pour de,
C ou POSIX, français pour fr, espagnol pour es, italien pour it, polonais pour
pl, anglais pour toute autre.</translation>
    </message>
    <message>
        <source>unbekanntes Argument &apos;%1&apos;</source>
        <translation>argument inconnu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl</source>
        <translation>%1 attend un nombre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Nummer: eine Nummer ist 0 bis 18446744073709551615</source>
        <translation>&apos;%1&apos; n&apos;est pas un numéro : un numéro va de 0 à 18446744073709551615</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Räume: ein Gebäude hat %2 bis %3 Räume</source>
        <translation>&apos;%1&apos; pièces : un bâtiment a de %2 à %3 pièces</translation>
    </message>
    <message>
        <source>kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>aucun bâtiment gagnable trouvé pour le numéro %1</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>der Spieler beginnt auf Feld %1, das Boden &apos;.&apos; sein muss, nicht %2</source>
        <translation>le joueur commence sur la case %1, qui doit être du sol &apos;.&apos;, pas %2</translation>
    </message>
    <message>
        <source>Feld %1 ist %2, aber die Leveltür, Reihe %3 von Spalte %4 bis %5, muss aus Auslösefeldern &apos;T&apos; bestehen</source>
        <translation>la case %1 est %2, mais la porte du niveau, rangée %3 de la colonne %4 à %5, doit être faite de cases déclencheur &apos;T&apos;</translation>
    </message>
    <message>
        <source>Tür aus 3 Feldern, die abknickt</source>
        <translation>porte de 3 cases qui fait un coude</translation>
    </message>
    <message>
        <source>Tür aus 1 Feld</source>
        <translation>porte d&apos;une seule case</translation>
    </message>
    <message>
        <source>Tür aus %1 Feldern</source>
        <translation>porte de %1 cases</translation>
    </message>
    <message>
        <source>%1: eine Tür sind 3 Felder in gerader Linie</source>
        <translation>%1 : une porte fait 3 cases en ligne droite</translation>
    </message>
    <message>
        <source>der Gang durch Türfeld %1 schlösse auch %2 einer anderen Tür: zwischen Türen liegen in gerader Linie mindestens 2 Felder</source>
        <translation>passer par la case de porte %1 fermerait aussi la case %2 d&apos;une autre porte : entre deux portes, il faut au moins 2 cases en ligne droite</translation>
    </message>
    <message>
        <source>ein Leerzeichen</source>
        <translation>un espace</translation>
    </message>
    <message>
        <source>ein Tabulator</source>
        <translation>une tabulation</translation>
    </message>
    <message>
        <source>ein Wagenrücklauf</source>
        <translation>un retour chariot</translation>
    </message>
    <message>
        <source>Byte %1</source>
        <translation>l&apos;octet %1</translation>
    </message>
    <message>
        <source>unbekanntes Zeichen %1: ein Feld ist eines von . # D T E (Boden, Wand, Tür, Auslöser, Ausgang)</source>
        <translation>caractère inconnu %1 : une case est l&apos;un de . # D T E (sol, mur, porte, déclencheur, sortie)</translation>
    </message>
    <message>
        <source>die Zeile hat %1 Zeichen, aber eine Reihe hat %2</source>
        <translation>la ligne a %1 caractères, mais une rangée en a %2</translation>
    </message>
    <message>
        <source>die Datei ist leer, aber eine Zeichnung hat %1 Zeilen mit je %2 Zeichen</source>
        <translation>le fichier est vide, mais un dessin a %1 lignes de %2 caractères</translation>
    </message>
    <message>
        <source>die Datei beginnt mit einer UTF-8-Byte-Order-Mark (EF BB BF): speichern Sie die Zeichnung ohne sie</source>
        <translation>le fichier commence par une marque d&apos;ordre des octets UTF-8 (EF BB BF) : enregistrez le dessin sans elle</translation>
    </message>
    <message>
        <source>mehr als %1 Zeilen, aber eine Zeichnung hat eine Zeile für jede der %1 Reihen</source>
        <translation>plus de %1 lignes, mais un dessin a une ligne pour chacune des %1 rangées</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach %1 Zeilen, braucht aber %2, eine für jede Reihe</source>
        <translation>le dessin s&apos;arrête après %1 lignes, mais il en faut %2, une par rangée</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>es gibt sie nicht</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>keine Erlaubnis, sie zu lesen</source>
        <translation>pas le droit de le lire</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden: %1</source>
        <translation>ne peut pas être ouvert : %1</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden: %1</source>
        <translation>ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>ist ein Verzeichnis, keine gewöhnliche Datei</source>
        <translation>est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>ist ein FIFO, keine gewöhnliche Datei</source>
        <translation>est une FIFO, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>ist ein Socket, keine gewöhnliche Datei</source>
        <translation>est une socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>ist größer, als eine Zeichnung sein kann (%1 Bytes: %2 Zeilen mit je %3 Zeichen und CRLF)</source>
        <translation>est plus grand qu&apos;un dessin ne peut l&apos;être (%1 octets : %2 lignes de %3 caractères plus CRLF)</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>das Gebäude hat keine Türen, die sich schließen ließen</source>
        <translation>le bâtiment n&apos;a aucune porte à fermer</translation>
    </message>
    <message>
        <source>eine Tür lässt sich nicht in beiden Richtungen zwischen zwei Räumen durchqueren und schließt sich daher nie</source>
        <translation>une porte ne peut pas être traversée dans les deux sens entre deux pièces, elle ne se ferme donc jamais</translation>
    </message>
    <message>
        <source>ein Weg durch jede Tür genau einmal braucht null oder zwei Bereiche mit einer ungeraden Zahl von Türen, aber es sind mehr</source>
        <translation>un chemin qui passe une seule fois par chaque porte demande zéro ou deux zones avec un nombre impair de portes, mais il y en a plus</translation>
    </message>
    <message>
        <source>die Türen bilden getrennte Gruppen, die kein einzelner Weg verbindet</source>
        <translation>les portes forment des groupes séparés qu&apos;aucun chemin unique ne peut relier</translation>
    </message>
    <message>
        <source>die Auslösereihe, die Türen oder der Ausgang sind vom Start aus nicht erreichbar</source>
        <translation>la rangée de déclencheurs, les portes ou la sortie sont inaccessibles depuis le départ</translation>
    </message>
    <message>
        <source>kann nicht gewonnen werden: %1</source>
        <translation>ne peut pas être gagné : %1</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach 1 Zeile, braucht aber %1, eine für jede Reihe</source>
        <translation>le dessin s&apos;arrête après 1 ligne, mais il en faut %1, une par rangée</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Menütaste</source>
        <translation>Touche Menu</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Neues Gebäude</source>
        <translation>Nouveau bâtiment</translation>
    </message>
    <message>
        <source>Gebäude neu beginnen</source>
        <translation>Recommencer le bâtiment</translation>
    </message>
    <message>
        <source>Gebäude nach Nummer …</source>
        <translation>Bâtiment par numéro …</translation>
    </message>
    <message>
        <source>Gebäude des Tages</source>
        <translation>Bâtiment du jour</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Leicht: 6 bis 7 Räume, 90 s</source>
        <translation>Facile&#xa0;: 6 à 7 pièces, 90 s</translation>
    </message>
    <message>
        <source>Normal: 6 bis 14 Räume, 60 s</source>
        <translation>Normal&#xa0;: 6 à 14 pièces, 60 s</translation>
    </message>
    <message>
        <source>Schwer: 12 bis 14 Räume, 45 s</source>
        <translation>Difficile&#xa0;: 12 à 14 pièces, 45 s</translation>
    </message>
    <message>
        <source>Zug zurücknehmen</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>Zug wiederholen</source>
        <translation>Rétablir le coup</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Reset-Knopf drücken</source>
        <translation>Appuyer sur le bouton Reset</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Ton aus und an</source>
        <translation>Couper et remettre le son</translation>
    </message>
    <message>
        <source>Spielstände</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Eigene Größe</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Schreibfehler</source>
        <translation>erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>die Standardausgabe ließ sich nicht schreiben: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>gewonnen</source>
        <translation>gagnée</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>perdue</translation>
    </message>
    <message>
        <source>aufgegeben</source>
        <translation>abandonnée</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>interrompue</translation>
    </message>
    <message>
        <source>%1,%2 s</source>
        <translation>%1,%2 s</translation>
    </message>
    <message>
        <source>Dieses Gebäude – Spiele: %1, gewonnen: %2</source>
        <translation>Ce bâtiment – parties&#xa0;: %1, gagnées&#xa0;: %2</translation>
    </message>
    <message>
        <source>Bestzeit: %1</source>
        <translation>Meilleur temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>Die letzten Spiele:</source>
        <translation>Dernières parties&#xa0;:</translation>
    </message>
    <message>
        <source>Alle Gebäude (%3) – Spiele: %1, gewonnen: %2</source>
        <translation>Tous les bâtiments (%3) – parties&#xa0;: %1, gagnées&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>Lignes illisibles ignorées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Die Spielstände sind nicht lesbar: %1</source>
        <translation>Impossible de lire les statistiques&#xa0;: %1</translation>
    </message>
    <message>
        <source>Dieses Spiel führt keine Spielstände (--no-records).</source>
        <translation>Les statistiques sont désactivées (--no-records).</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit für dieses Gebäude!</source>
        <translation>Temps&#xa0;: %1 – meilleur temps pour ce bâtiment&#xa0;!</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit: %2</source>
        <translation>Temps&#xa0;: %1 – meilleur temps&#xa0;: %2</translation>
    </message>
    <message>
        <source>Schnellster Sieg mit Hilfe: %1</source>
        <translation>Victoire la plus rapide avec aide&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6)</source>
        <translation>%1  %2 après %3 (indices&#xa0;: %4, resets&#xa0;: %5, coups annulés&#xa0;: %6)</translation>
    </message>
    <message>
        <source>Bestzeiten aller Gebäude – leicht: %1, normal: %2, schwer: %3</source>
        <translation>Meilleurs temps de tous les bâtiments – facile&#xa0;: %1, normal&#xa0;: %2, difficile&#xa0;: %3</translation>
    </message>
    <message>
        <source>Bestzeiten zählen nur Siege ohne Tipps und ohne zurückgenommene Züge.</source>
        <translation>Les meilleurs temps ne comptent que les victoires sans indice et sans coup annulé.</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute gewonnen, Serie: %1</source>
        <translation>Bâtiment du jour&#xa0;: gagné aujourd&apos;hui, série&#xa0;: %1</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute noch nicht gewonnen, Serie: %1</source>
        <translation>Bâtiment du jour&#xa0;: pas encore gagné aujourd&apos;hui, série&#xa0;: %1</translation>
    </message>
    <message>
        <source>Zeit: %1 – mit Hilfe, keine Bestzeit</source>
        <translation>Temps&#xa0;: %1 – avec aide, pas de meilleur temps</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Die Nummer des Gebäudes (0 bis 18446744073709551615):</source>
        <translation>Le numéro du bâtiment (de 0 à 18446744073709551615)&#xa0;:</translation>
    </message>
    <message>
        <source>„%1“ ist keine Gebäudenummer: eine Nummer hat nur Ziffern und reicht von 0 bis 18446744073709551615.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de bâtiment&#xa0;: un numéro ne contient que des chiffres et va de 0 à 18446744073709551615.</translation>
    </message>
    <message>
        <source>Für die Nummer %1 wurde kein zu gewinnendes Gebäude gefunden.</source>
        <translation>Aucun bâtiment gagnable n&apos;a été trouvé pour le numéro %1.</translation>
    </message>
    <message>
        <source>Für heute wurde kein Gebäude des Tages gefunden.</source>
        <translation>Aucun bâtiment du jour n&apos;a été trouvé pour aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  %1 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>Vous avez désormais %1 s pour fuir avant que le mécanisme d&apos;autodestruction ne se déclenche</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quarvent: Einstellung nicht gespeichert in %1: %2</source>
        <translation>quarvent: réglage non enregistré dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message>
        <source>Bereich (%1,%2)</source>
        <translation>zone (%1,%2)</translation>
    </message>
    <message>
        <source>%1 (%2 Tasten):</source>
        <translation>%1 (%2 touches) :</translation>
    </message>
    <message>
        <source>Reihenfolge der Türen:</source>
        <translation>Ordre des portes :</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>porte</translation>
    </message>
    <message>
        <source>Tasten:</source>
        <translation>Touches :</translation>
    </message>
    <message>
        <source>Falle und Weg zur ersten Tür</source>
        <translation>piège et chemin jusqu&apos;à la première porte</translation>
    </message>
    <message>
        <source>durch jede Tür</source>
        <translation>à travers chaque porte</translation>
    </message>
    <message>
        <source>Flucht</source>
        <translation>fuite</translation>
    </message>
    <message>
        <source>Anzahlen: %1 Tasten (%2 Pfeile, %3 Resets); %4 nach Beginn der Flucht, von %5 möglichen im Countdown.</source>
        <translation>Totaux : %1 touches (%2 flèches, %3 resets) ; %4 après le début de la fuite, sur %5 possibles pendant le compte à rebours.</translation>
    </message>
    <message>
        <source>Kein Plan zum Gewinnen: %1.</source>
        <translation>Aucun plan pour gagner : %1.</translation>
    </message>
    <message>
        <source>%1: %2 Türen</source>
        <translation>%1 : %2 portes</translation>
    </message>
    <message>
        <source>Aufruf: quarvent-solve [LEVEL_ZEICHNUNG]</source>
        <translation>Utilisation : quarvent-solve [DESSIN_DE_NIVEAU]</translation>
    </message>
    <message>
        <source>Löst das eingebaute Level oder ein Level, gezeichnet als 50 Zeilen mit je 34
Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang). Endet mit 1, wenn
es keinen Plan gibt, mit 2, wenn die Zeichnung abgelehnt wird.</source>
        <translation>Résout le niveau intégré, ou un niveau dessiné en 50 lignes de 34 caractères
parmi .#DTE (sol, mur, porte, déclencheur, sortie). Se termine avec le code 1
s&apos;il n&apos;existe aucun plan, avec 2 si le dessin est refusé.</translation>
    </message>
    <message>
        <source>Level: %1 Türen zwischen %2 Bereichen.</source>
        <translation>Niveau : %1 portes entre %2 zones.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source> oder </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich nicht starten</source>
        <translation>impossible de démarrer la plateforme d&apos;affichage %1</translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich mit %2 nicht starten</source>
        <translation>impossible de démarrer la plateforme d&apos;affichage %1 avec %2</translation>
    </message>
    <message>
        <source>keine Anzeige antwortet unter %1</source>
        <translation>aucun affichage ne répond sur %1</translation>
    </message>
    <message>
        <source>es wurde keine Anzeige gefunden</source>
        <translation>aucun affichage n&apos;a été trouvé</translation>
    </message>
    <message>
        <source>Quarvent kann sein Fenster nicht öffnen: %1.
Starten Sie es aus einer Desktop-Sitzung, oder setzen Sie DISPLAY oder WAYLAND_DISPLAY auf eine laufende Anzeige.</source>
        <translation>Quarvent ne peut pas ouvrir sa fenêtre : %1.
Lancez-le depuis une session de bureau, ou faites pointer DISPLAY ou WAYLAND_DISPLAY vers un affichage actif.</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem </source>
        <translation>Quarvent - Le problème logique et mathématique </translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Game created by Kim Muster</source>
        <translation>Jeu créé par Kim Muster</translation>
    </message>
    <message>
        <source>Website: www.example.org</source>
        <translation>Site web&#xa0;: www.example.org</translation>
    </message>
    <message>
        <source>Schickt eure Code-Anfragen an info@example.org</source>
        <translation>Envoyez vos demandes de code à info@example.org</translation>
    </message>
    <message>
        <source>Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail</source>
        <translation>Pour avoir la solution, écrivez-moi aussi un mail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>Bâtiment %1</translation>
    </message>
    <message>
        <source>quarvent: kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>quarvent: aucun bâtiment gagnable trouvé pour le numéro %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>quarvent: Spielstand nicht gespeichert in %1: %2</source>
        <translation>quarvent: résultat non enregistré dans %1 : %2</translation>
    </message>
    <message>
        <source>Weiter mit P</source>
        <translation>Appuyez sur P pour reprendre</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>Gebäude %1 – %2</source>
        <translation>Bâtiment %1 – %2</translation>
    </message>
    <message>
        <source>Gebäude des Tages %1 (Nummer %2)</source>
        <translation>Bâtiment du jour %1 (numéro %2)</translation>
    </message>
    <message>
        <source>quarvent: kein Gebäude des Tages für %1 gefunden</source>
        <translation>quarvent: aucun bâtiment du jour trouvé pour le %1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sekunden übrig: %1</source>
        <translation>Secondes restantes : %1</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Das Gebäude von oben, 34 mal 50 Felder. Die Pfeiltasten bewegen Ihren Spieler.</source>
        <translation>Le bâtiment vu d&apos;en haut, 34 cases sur 50. Les flèches déplacent votre joueur.</translation>
    </message>
    <message>
        <source>Seitenleiste</source>
        <translation>Panneau latéral</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Öffnet alle geschlossenen Türen wieder. Taste: %1</source>
        <translation>Rouvre toutes les portes fermées. Touche : %1</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Alle Türen sind zu: der Weg zum Ausgang ist offen.</source>
        <translation>Toutes les portes sont fermées : le chemin de la sortie est ouvert.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Zehnerstelle</source>
        <translation>Chiffre des dizaines</translation>
    </message>
    <message>
        <source>Einerstelle</source>
        <translation>Chiffre des unités</translation>
    </message>
    <message>
        <source>Wer das Spiel gemacht hat und wie man ihn erreicht</source>
        <translation>Qui a fait le jeu et comment le joindre</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Alle Befehle mit ihren Tasten</source>
        <translation>Toutes les commandes avec leurs touches</translation>
    </message>
</context>
</TS>
