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
        <source>%1: %2 (siehe &apos;%1 --help&apos;)</source>
        <translation>%1: %2 (voir &apos;%1 --help&apos;)</translation>
    </message>
    <message>
        <source>unbekannte Option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>nach --level fehlt der Name der Datei</source>
        <translation>--level attend le nom d&apos;un fichier</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Gebäudenummer: sie reichen von 0 bis 18446744073709551615</source>
        <translation>« %1 » n&apos;est pas un numéro de bâtiment valide : ils vont de 0 à 18446744073709551615</translation>
    </message>
    <message>
        <source>unerwartetes Argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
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
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>nach --scale fehlt der Maßstab</source>
        <translation>--scale attend une échelle</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Maßstab: erlaubt sind 1, 1.5, 2, 2.5, 3, 3.5 und 4</source>
        <translation>« %1 » n&apos;est pas une échelle valide : 1, 1.5, 2, 2.5, 3, 3.5 et 4 sont permis</translation>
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
        <translation>« %1 » n&apos;est pas une date valide : elle s&apos;écrit AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Stufe: erlaubt sind easy, normal und hard</source>
        <translation>« %1 » n&apos;est pas un niveau valide : easy, normal et hard sont permis</translation>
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
        <source>Spielt, ohne die Statistik zu lesen oder zu schreiben (sonst kommt jedes beendete Spiel als eine Zeile in $XDG_DATA_HOME/quarvent/records.txt, ohne XDG_DATA_HOME in ~/.local/share/quarvent/records.txt).</source>
        <translation>Joue sans lire ni écrire les statistiques (sinon chaque partie terminée s&apos;ajoute en une ligne à $XDG_DATA_HOME/quarvent/records.txt, ou à ~/.local/share/quarvent/records.txt sans XDG_DATA_HOME).</translation>
    </message>
    <message>
        <source>Die Sprache kommt aus LANGUAGE, LC_ALL, LC_MESSAGES oder LANG, der ersten, die
gesetzt ist (aus einer Liste in LANGUAGE die erste, die das Spiel spricht):
Deutsch für de, C oder POSIX; die Sprache selbst für en, fr, es, it, pl, nl,
ru, ja, ko, pt (brasilianisches Portugiesisch, auch für pt_PT) und zh_CN,
zh_SG oder zh_Hans (vereinfachtes Chinesisch); Englisch für jede andere, auch
für zh_TW und zh_HK.</source>
        <translation>La langue vient de LANGUAGE, LC_ALL, LC_MESSAGES ou LANG, la première qui est
définie (d&apos;une liste dans LANGUAGE, la première langue que parle le jeu) :
allemand pour de, C ou POSIX ; la langue elle-même pour en, fr, es, it, pl, nl,
ru, ja, ko, pt (portugais du Brésil, aussi pour pt_PT) et zh_CN, zh_SG ou
zh_Hans (chinois simplifié) ; anglais pour toute autre, y compris zh_TW et
zh_HK.</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster F-fach vergrößert, F von 1 bis 4 in halben Schritten, nur für diesen Lauf. Im Spiel wählen Strg+Plus, Strg+Minus und Strg+0 die Größe; sie gilt auch beim nächsten Start. Ohne die Option und ohne gemerkte Größe wählt der erste Start die größte Stufe, bei der das Fenster höchstens die halbe Bildschirmhöhe einnimmt.</source>
        <translation>Affiche toute la fenêtre agrandie F fois, F de 1 à 4 par demi-pas, pour cette partie seulement. En jeu, Ctrl+Plus, Ctrl+Moins et Ctrl+0 choisissent la taille ; elle vaut aussi au prochain lancement. Sans l’option ni taille retenue, le premier lancement prend la plus grande taille à laquelle la fenêtre occupe au plus la moitié de la hauteur de l’écran.</translation>
    </message>
    <message>
        <source>AUSSEHEN</source>
        <translation>ASPECT</translation>
    </message>
    <message>
        <source>Das Aussehen des Spielfelds für diesen Lauf: standard (die Farben des Spiels) oder safe (für Farbenblinde: jede Art Feld mit eigenem Muster, in Farben, die auch ohne Rot-, Grün- oder Blausehen und in Graustufen auseinanderzuhalten sind). Im Spiel wechselt C das Aussehen; es gilt auch beim nächsten Start.</source>
        <translation>L&apos;aspect du plateau pour ce lancement : standard (les couleurs du jeu) ou safe (pour les daltoniens : chaque sorte de case a son propre motif, dans des couleurs qui restent distinctes sans vision du rouge, du vert ou du bleu et en niveaux de gris). En jeu, C change l&apos;aspect ; le choix vaut aussi au prochain lancement.</translation>
    </message>
    <message>
        <source>nach --colors fehlt das Aussehen</source>
        <translation>--colors attend un aspect</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Aussehen: erlaubt sind standard und safe</source>
        <translation>« %1 » n&apos;est pas un aspect valide : standard et safe sont permis</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>den Reset-Knopf drücken, sobald er zu sehen ist</source>
        <translation>appuyer sur le bouton Reset, dès qu’il est visible</translation>
    </message>
    <message>
        <source>Pause; noch einmal: weiterspielen</source>
        <translation>pause ; une seconde fois : reprendre</translation>
    </message>
    <message>
        <source>Ton aus und wieder an</source>
        <translation>couper et remettre le son</translation>
    </message>
    <message>
        <source>diese Übersicht</source>
        <translation>cet aperçu</translation>
    </message>
    <message>
        <source>ein neues Gebäude</source>
        <translation>un nouveau bâtiment</translation>
    </message>
    <message>
        <source>ein Tipp für den nächsten Schritt zum Sieg</source>
        <translation>un indice pour la prochaine étape vers la victoire</translation>
    </message>
    <message>
        <source>den letzten Zug zurücknehmen</source>
        <translation>annuler le dernier coup</translation>
    </message>
    <message>
        <source>den zurückgenommenen Zug wiederholen</source>
        <translation>refaire le coup annulé</translation>
    </message>
    <message>
        <source>dieses Gebäude von vorn beginnen</source>
        <translation>recommencer ce bâtiment</translation>
    </message>
    <message>
        <source>das Gebäude des Tages</source>
        <translation>le bâtiment du jour</translation>
    </message>
    <message>
        <source>ein Gebäude nach seiner Nummer</source>
        <translation>un bâtiment par son numéro</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Menütaste</source>
        <translation>touche Menu</translation>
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
        <source>Strg+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>den grünen Spieler bewegen (die Pfeiltasten)</source>
        <translation>déplacer le joueur vert (les flèches)</translation>
    </message>
    <message>
        <source>das Fenster größer</source>
        <translation>agrandir la fenêtre</translation>
    </message>
    <message>
        <source>das Fenster kleiner</source>
        <translation>réduire la fenêtre</translation>
    </message>
    <message>
        <source>das Fenster in seiner eigenen Größe</source>
        <translation>la fenêtre à sa taille d’origine</translation>
    </message>
    <message>
        <source>das Spiel beenden</source>
        <translation>quitter le jeu</translation>
    </message>
    <message>
        <source>das Menü mit allen Befehlen (auch ein Rechtsklick auf die Leiste rechts)</source>
        <translation>le menu de toutes les commandes (aussi un clic droit sur le panneau de droite)</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Gamepad:</source>
        <translation>Manette :</translation>
    </message>
    <message>
        <source>Steuerkreuz, linker Stick</source>
        <translation>croix directionnelle, stick gauche</translation>
    </message>
    <message>
        <source>So gewinnen sie:</source>
        <translation>Comment gagner :</translation>
    </message>
    <message>
        <source>Sobald sie nach oben ins Gebäude gehen, schließt sich die gelbe Leveltür hinter ihnen.</source>
        <translation>Dès que vous montez dans le bâtiment, la porte jaune du niveau se ferme derrière vous.</translation>
    </message>
    <message>
        <source>Gehen sie durch jede Tür genau einmal: sie schließt sich hinter ihnen. Türen sind Lücken von drei Feldern in den Wänden. R öffnet alle wieder.</source>
        <translation>Passez chaque porte exactement une fois : elle se ferme derrière vous. Les portes sont des ouvertures de trois cases dans les murs. R les rouvre toutes.</translation>
    </message>
    <message>
        <source>Ist keine Tür mehr offen, geht die Leveltür auf und ein Countdown von %1 s beginnt.</source>
        <translation>Quand plus aucune porte n’est ouverte, la porte du niveau s’ouvre et un compte à rebours de %1 s commence.</translation>
    </message>
    <message>
        <source>Erreichen sie vor seinem Ende den Ausgang ganz unten: gewonnen.</source>
        <translation>Atteignez la sortie tout en bas avant la fin : gagné.</translation>
    </message>
    <message>
        <source>Statistik und Bestzeiten</source>
        <translation>statistiques et meilleurs temps</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>formes et couleurs pour daltoniens, activer ou désactiver</translation>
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
</context>
<context>
    <name>Generator</name>
    <message>
        <source>Aufruf: quarvent-generate [--seed N] [--rooms R]</source>
        <translation>Utilisation : quarvent-generate [--seed N] [--rooms R]</translation>
    </message>
    <message>
        <source>unbekanntes Argument &apos;%1&apos;</source>
        <translation>argument inconnu « %1 »</translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl</source>
        <translation>%1 attend un nombre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Nummer: eine Nummer ist 0 bis 18446744073709551615</source>
        <translation>« %1 » n&apos;est pas un numéro de bâtiment valide : un numéro va de 0 à 18446744073709551615</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Räume: ein Gebäude hat %2 bis %3 Räume</source>
        <translation>« %1 » pièces : un bâtiment a de %2 à %3 pièces</translation>
    </message>
    <message>
        <source>kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>aucun bâtiment gagnable trouvé pour le numéro %1</translation>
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
        <translation>Affiche un nouveau bâtiment pour Quarvent sous forme de dessin de niveau : 50
lignes de 34 caractères parmi .#DTE (sol, mur, porte, déclencheur, sortie),
pour « quarvent --level FICHIER ». On vérifie que chaque bâtiment peut être
gagné avant de l&apos;afficher.

  --seed N   le numéro du bâtiment, de 0 à 18446744073709551615 : le même numéro
             donne partout le même bâtiment. Sans lui, un nouveau numéro est
             choisi et indiqué sur la sortie d&apos;erreur, sous la forme
             « bâtiment N ».
  --rooms R  le nombre de pièces, de %1 à %2 ; sans cette option, le numéro
             en décide.
  --help     affiche cette aide.

« quarvent --random N » ouvre le bâtiment N (si --rooms n&apos;est pas donné).
La langue vient de LANGUAGE, LC_ALL, LC_MESSAGES ou LANG : allemand pour de,
C ou POSIX ; la langue elle-même pour en, fr, es, it, pl, nl, ru, ja, ko, pt
(portugais du Brésil) et zh_CN, zh_SG ou zh_Hans (chinois simplifié) ; anglais
pour toute autre, y compris zh_TW et zh_HK.</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>bâtiment %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quarvent: Es lässt sich nicht feststellen, wo der Starter %1 installiert ist</source>
        <translation>quarvent : impossible de savoir où le lanceur %1 est installé</translation>
    </message>
    <message>
        <source>quarvent: Der Ordner %1 mit den Daten des Spiels fehlt</source>
        <translation>quarvent : le dossier des données du jeu %1 est introuvable</translation>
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
    <message>
        <source>(Leerzeichen)</source>
        <translation>(espace)</translation>
    </message>
    <message>
        <source>(Tabulator)</source>
        <translation>(tabulation)</translation>
    </message>
    <message>
        <source>(Wagenrücklauf)</source>
        <translation>(retour chariot)</translation>
    </message>
    <message>
        <source>(Byte %1)</source>
        <translation>(octet %1)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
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
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>Activer et désactiver formes et couleurs pour daltoniens</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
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
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>Lignes illisibles ignorées&#xa0;: %1</translation>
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
        <translation>%1  %2 en %3 (indices : %4, resets : %5, coups annulés : %6)</translation>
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
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6) – bearbeitet</source>
        <translation>%1  %2 après %3 (indices&#xa0;: %4, resets&#xa0;: %5, coups annulés&#xa0;: %6) – modifiée</translation>
    </message>
    <message>
        <source>Bearbeitete Spiele (mit den Kartenwerkzeugen geändert) zählen weder als Sieg noch als Bestzeit.</source>
        <translation>Les parties modifiées (avec les outils de carte) ne comptent ni comme victoire ni comme meilleur temps.</translation>
    </message>
    <message>
        <source>Alle Gebäude – gespielte Gebäude: %3, Spiele: %1, gewonnen: %2</source>
        <translation>Tous les bâtiments – bâtiments joués : %3, parties : %1, gagnées : %2</translation>
    </message>
    <message>
        <source>Die Statistik ist nicht lesbar: %1</source>
        <translation>Impossible de lire les statistiques : %1</translation>
    </message>
    <message>
        <source>Dieses Spiel führt keine Statistik (--no-records).</source>
        <translation>Les statistiques sont désactivées (--no-records).</translation>
    </message>
    <message>
        <source>Zeit: %1 – bearbeitet, kein Sieg für die Statistik</source>
        <translation>Temps&#xa0;: %1 – modifiée, pas de victoire dans les statistiques</translation>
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
    <message>
        <source>Kein Tipp: dieses Spiel gibt keine Tipps.</source>
        <translation>Pas d’indice : cette partie n’en donne pas.</translation>
    </message>
    <message>
        <source>Kein Tipp während der Pause: weiter mit P.</source>
        <translation>Pas d’indice pendant la pause : P pour reprendre.</translation>
    </message>
    <message>
        <source>Kein Tipp, solange eine Meldung offen ist.</source>
        <translation>Pas d’indice tant qu’un message est ouvert.</translation>
    </message>
    <message>
        <source>Kein Tipp: das Spiel ist zu Ende. N oder Strg+R beginnt ein neues.</source>
        <translation>Pas d’indice : la partie est finie. N ou Ctrl+R en commence une nouvelle.</translation>
    </message>
    <message>
        <source>Kein Tipp: von hier führt kein Weg mehr zum Sieg. Drücken sie R (Reset) oder beginnen sie mit Strg+R von vorn.</source>
        <translation>Pas d’indice : d’ici, plus aucun chemin ne mène à la victoire. Appuyez sur R (Reset) ou recommencez avec Ctrl+R.</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>muet</translation>
    </message>
    <message>
        <source>Tipps: %1</source>
        <translation>indices : %1</translation>
    </message>
    <message>
        <source>bearbeitet</source>
        <translation>modifiée</translation>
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
    <name>Sound</name>
    <message>
        <source>Quarvent: Es ließ sich kein Audiogerät öffnen; das Spiel läuft ohne Ton.</source>
        <translation>Quarvent : aucun périphérique audio n&apos;a pu être ouvert ; le jeu se joue sans le son.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong.</source>
        <translation>Quarvent : le son %1 ne peut pas être joué ; le carillon intégré le remplace.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong. %2</source>
        <translation>Quarvent : le son %1 ne peut pas être joué ; le carillon intégré le remplace. %2</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen (%1).</source>
        <translation>Le fichier ne peut pas être ouvert (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>Le fichier ne peut pas être lu (%1).</translation>
    </message>
    <message>
        <source>Das ist ein Verzeichnis, keine gewöhnliche Datei.</source>
        <translation>C&apos;est un dossier, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>Le fichier dépasse %1 octets.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Die Datei würde dekodiert %1 MiB belegen, mehr als die %2 MiB, die ein Klang belegen darf.</source>
        <translation>Une fois décodé, le fichier occuperait %1 Mio, plus que les %2 Mio permis pour un son.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Abtastrate oder Kanalzahl, die kein Klang hat.</source>
        <translation>Le fichier a une fréquence d&apos;échantillonnage ou un nombre de canaux qu&apos;aucun son n&apos;a.</translation>
    </message>
    <message>
        <source>Die Datei hat ein Format, das dieses Spiel nicht lesen kann.</source>
        <translation>Le fichier a un format que ce jeu ne sait pas lire.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Abtastwerte.</source>
        <translation>Le fichier ne contient aucun échantillon.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht für das Audiogerät umwandeln.</source>
        <translation>Le fichier ne peut pas être converti pour le périphérique audio.</translation>
    </message>
    <message>
        <source>Die Umwandlung der Datei bräuchte mehr als die %1 MiB, die ein Klang belegen darf.</source>
        <translation>La conversion du fichier demanderait plus que les %1 Mio permis pour un son.</translation>
    </message>
    <message>
        <source>Die Datei würde mehr als die %1 MiB belegen, die ein Klang belegen darf.</source>
        <translation>Le fichier occuperait plus que les %1 Mio permis pour un son.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren (%1).</source>
        <translation>Le fichier ne peut pas être décodé (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren.</source>
        <translation>Le fichier ne peut pas être décodé.</translation>
    </message>
    <message>
        <source>Die Datei enthält Gleitkomma-Abtastwerte, die keine endlichen Zahlen sind.</source>
        <translation>Le fichier contient des échantillons à virgule flottante qui ne sont pas des nombres finis.</translation>
    </message>
    <message>
        <source>Die Datei ist keine RIFF-WAVE-Datei.</source>
        <translation>Le fichier n&apos;est pas un fichier RIFF WAVE.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei steht hinter ihrem data-Block.</source>
        <translation>Le bloc fmt du fichier se trouve après son bloc data.</translation>
    </message>
    <message>
        <source>Der data-Block der Datei gibt %1 Bytes an, es folgen aber nur %2.</source>
        <translation>Le bloc data du fichier annonce %1 octets, mais seuls %2 suivent.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen fmt-Block.</source>
        <translation>Le fichier n&apos;a pas de bloc fmt.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen data-Block.</source>
        <translation>Le fichier n&apos;a pas de bloc data.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei ist abgeschnitten.</source>
        <translation>Le bloc fmt du fichier est tronqué.</translation>
    </message>
    <message>
        <source>Die Datei hat ein erweitertes Format, das dieses Spiel nicht lesen kann.</source>
        <translation>Le fichier a un format étendu que ce jeu ne sait pas lire.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Kodierung, die dieses Spiel nicht lesen kann.</source>
        <translation>Le fichier a un encodage que ce jeu ne sait pas lire.</translation>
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
        <translation>Pour la solution, écrivez-moi aussi un mail</translation>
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
        <source>quarvent: kein Gebäude des Tages für %1 gefunden</source>
        <translation>quarvent: aucun bâtiment du jour trouvé pour le %1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Nr. %1 – %2</source>
        <translation>n° %1 – %2</translation>
    </message>
    <message>
        <source>Tag %1 (Nr. %2)</source>
        <translation>Jour %1 (n° %2)</translation>
    </message>
    <message>
        <source>quarvent: Spiel nicht in die Statistik %1 geschrieben: %2</source>
        <translation>quarvent : partie non inscrite dans les statistiques %1 : %2</translation>
    </message>
    <message>
        <source>CodeGen</source>
        <translation>GénCode</translation>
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
    <message>
        <source>Größer passt das Fenster nicht auf den Bildschirm</source>
        <translation>Plus grande, la fenêtre ne tiendrait pas sur l’écran</translation>
    </message>
</context>
</TS>
