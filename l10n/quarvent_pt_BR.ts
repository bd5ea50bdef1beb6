<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Aufruf: %1 [Optionen]</source>
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem: ein Rätselspiel mit Türen,
die sich hinter Ihnen schließen.
Ohne Optionen spielt es das eingebaute Gebäude.</source>
        <translation>Quarvent - O problema lógico e matemático: um jogo de quebra-cabeça com portas
que se fecham atrás de você.
Sem opções, joga o prédio embutido.</translation>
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
        <translation>Teclas: as setas movem o jogador, R aperta o botão Reset, P pausa e retoma,
M desliga e liga o som (também com uma mensagem aberta), H mostra o próximo
passo para a vitória, U (ou Ctrl+Z) desfaz um movimento, Ctrl+Y o refaz,
Ctrl+R recomeça o prédio, F1 mostra os controles, N (ou Ctrl+N) abre um prédio
novo, D o prédio do dia, G um prédio pelo número, S mostra as estatísticas,
F10 (ou a tecla Menu) abre o menu, Ctrl+Q sai do jogo.
Controle: o direcional ou o analógico esquerdo movem, o botão de baixo (A) é R,
o da esquerda (X) é H, Start é P, o de cima (Y) é N, Select é Ctrl+R.</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Zeigt die Version des Programms und endet.</source>
        <translation>Mostra a versão do programa e sai.</translation>
    </message>
    <message>
        <source>Spielt ohne Ton. Töne brauchen trotzdem ihre Zeit.</source>
        <translation>Joga sem som. Os sons continuam levando o seu tempo.</translation>
    </message>
    <message>
        <source>Spielt, ohne die Statistik zu lesen oder zu schreiben (sonst kommt jedes beendete Spiel als eine Zeile in $XDG_DATA_HOME/quarvent/records.txt, ohne XDG_DATA_HOME in ~/.local/share/quarvent/records.txt).</source>
        <translation>Joga sem ler nem gravar as estatísticas (senão cada partida terminada vai como uma linha para $XDG_DATA_HOME/quarvent/records.txt, sem XDG_DATA_HOME para ~/.local/share/quarvent/records.txt).</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>Spielt das in DATEI gezeichnete Gebäude statt des eingebauten: 50 Zeilen mit je 34 Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang).</source>
        <translation>Joga no prédio desenhado em ARQUIVO em vez do prédio embutido: 50 linhas de 34 caracteres de .#DTE (chão, parede, porta, gatilho, saída).</translation>
    </message>
    <message>
        <source>Spielt ein erzeugtes Gebäude, das nachweislich zu gewinnen ist: Gebäude N, wenn eine Zahl N von 0 bis 18446744073709551615 folgt, sonst ein neues, dessen Nummer ausgegeben wird.</source>
        <translation>Joga num prédio gerado, comprovadamente vencível: o prédio N quando vem um número N de 0 a 18446744073709551615, senão um novo, cujo número é exibido.</translation>
    </message>
    <message>
        <source>DATUM</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>Spielt das Gebäude des Tages, für alle dasselbe: das von heute, oder das des Tages DATUM (JJJJ-MM-TT). Im Spiel bringt es D.</source>
        <translation>Joga no prédio do dia, o mesmo para todos: o de hoje ou o do dia DATA (AAAA-MM-DD). No jogo, D o abre.</translation>
    </message>
    <message>
        <source>STUFE</source>
        <translation>NÍVEL</translation>
    </message>
    <message>
        <source>Die Schwierigkeit der erzeugten Gebäude für diesen Lauf: easy (6 bis 7 Räume, wenige Türen, 90 s zur Flucht), normal (6 bis 14 Räume, 60 s) oder hard (12 bis 14 Räume, 45 s). Ohne die Option gilt die zuletzt im Menü (F10) gewählte, zuerst normal.</source>
        <translation>A dificuldade dos prédios gerados nesta execução: easy (6 a 7 salas, poucas portas, 90 s para fugir), normal (6 a 14 salas, 60 s) ou hard (12 a 14 salas, 45 s). Sem esta opção vale a última escolhida no menu (F10), no início normal.</translation>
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
        <translation>O idioma vem de LANGUAGE, LC_ALL, LC_MESSAGES ou LANG, a primeira definida
(de uma lista em LANGUAGE, o primeiro idioma que o jogo fala): alemão para de,
C ou POSIX; o próprio idioma para en, fr, es, it, pl, nl, ru, ja, ko, pt
(português do Brasil, também para pt_PT) e zh_CN, zh_SG ou zh_Hans (chinês
simplificado); inglês para qualquer outro, inclusive zh_TW e zh_HK.</translation>
    </message>
    <message>
        <source>%1: %2 (siehe &apos;%1 --help&apos;)</source>
        <translation>%1: %2 (veja “%1 --help”)</translation>
    </message>
    <message>
        <source>unbekannte Option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>nach --scale fehlt der Maßstab</source>
        <translation>--scale precisa de uma escala</translation>
    </message>
    <message>
        <source>nach --difficulty fehlt die Stufe</source>
        <translation>--difficulty precisa de um nível</translation>
    </message>
    <message>
        <source>nach --level fehlt der Name der Datei</source>
        <translation>--level precisa do nome de um arquivo</translation>
    </message>
    <message>
        <source>--daily geht weder mit --level noch mit --random zusammen</source>
        <translation>--daily não pode ser usado com --level nem com --random</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Datum: geschrieben wird es JJJJ-MM-TT</source>
        <translation>“%1” não é uma data válida: escreva AAAA-MM-DD</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Stufe: erlaubt sind easy, normal und hard</source>
        <translation>“%1” não é um nível válido: use easy, normal ou hard</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Gebäudenummer: sie reichen von 0 bis 18446744073709551615</source>
        <translation>“%1” não é um número de prédio válido: eles vão de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>unerwartetes Argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>--level und --random gehen nicht zusammen</source>
        <translation>--level e --random não podem ser usados juntos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Maßstab: erlaubt sind 1, 1.5, 2, 2.5, 3, 3.5 und 4</source>
        <translation>“%1” não é uma escala válida: use 1, 1.5, 2, 2.5, 3, 3.5 ou 4</translation>
    </message>
    <message>
        <source>Zeigt das ganze Fenster F-fach vergrößert, F von 1 bis 4 in halben Schritten, nur für diesen Lauf. Im Spiel wählen Strg+Plus, Strg+Minus und Strg+0 die Größe; sie gilt auch beim nächsten Start. Ohne die Option und ohne gemerkte Größe wählt der erste Start die größte Stufe, bei der das Fenster höchstens die halbe Bildschirmhöhe einnimmt.</source>
        <translation>Mostra a janela inteira ampliada F vezes, com F de 1 a 4 de meio em meio, só nesta execução. No jogo, Ctrl+Mais, Ctrl+Menos e Ctrl+0 escolhem o tamanho, que vale também na próxima vez. Sem a opção e sem um tamanho guardado, a primeira execução escolhe o maior passo em que a janela ocupa no máximo metade da altura da tela.</translation>
    </message>
    <message>
        <source>AUSSEHEN</source>
        <translation>VISUAL</translation>
    </message>
    <message>
        <source>Das Aussehen des Spielfelds für diesen Lauf: standard (die Farben des Spiels) oder safe (für Farbenblinde: jede Art Feld mit eigenem Muster, in Farben, die auch ohne Rot-, Grün- oder Blausehen und in Graustufen auseinanderzuhalten sind). Im Spiel wechselt C das Aussehen; es gilt auch beim nächsten Start.</source>
        <translation>O visual do tabuleiro nesta execução: standard (as cores do jogo) ou safe (para daltônicos: cada tipo de casa com seu próprio padrão, em cores que se distinguem sem a visão do vermelho, do verde ou do azul e em tons de cinza). No jogo, C troca o visual; a escolha vale também na próxima vez.</translation>
    </message>
    <message>
        <source>nach --colors fehlt das Aussehen</source>
        <translation>--colors precisa de um visual</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Aussehen: erlaubt sind standard und safe</source>
        <translation>“%1” não é um visual válido: use standard ou safe</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>den Reset-Knopf drücken, sobald er zu sehen ist</source>
        <translation>apertar o botão Reset, assim que ele aparecer</translation>
    </message>
    <message>
        <source>Pause; noch einmal: weiterspielen</source>
        <translation>pausa; de novo: continuar jogando</translation>
    </message>
    <message>
        <source>Ton aus und wieder an</source>
        <translation>desligar e religar o som</translation>
    </message>
    <message>
        <source>diese Übersicht</source>
        <translation>este resumo</translation>
    </message>
    <message>
        <source>ein neues Gebäude</source>
        <translation>um prédio novo</translation>
    </message>
    <message>
        <source>Statistik und Bestzeiten</source>
        <translation>estatísticas e melhores tempos</translation>
    </message>
    <message>
        <source>ein Tipp für den nächsten Schritt zum Sieg</source>
        <translation>uma dica do próximo passo para a vitória</translation>
    </message>
    <message>
        <source>den letzten Zug zurücknehmen</source>
        <translation>desfazer o último movimento</translation>
    </message>
    <message>
        <source>den zurückgenommenen Zug wiederholen</source>
        <translation>refazer o movimento desfeito</translation>
    </message>
    <message>
        <source>dieses Gebäude von vorn beginnen</source>
        <translation>recomeçar este prédio</translation>
    </message>
    <message>
        <source>das Gebäude des Tages</source>
        <translation>o prédio do dia</translation>
    </message>
    <message>
        <source>ein Gebäude nach seiner Nummer</source>
        <translation>um prédio pelo número</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Menütaste</source>
        <translation>tecla Menu</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Mais</translation>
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
        <translation>mover o jogador verde (as setas)</translation>
    </message>
    <message>
        <source>das Fenster größer</source>
        <translation>aumentar a janela</translation>
    </message>
    <message>
        <source>das Fenster kleiner</source>
        <translation>diminuir a janela</translation>
    </message>
    <message>
        <source>das Fenster in seiner eigenen Größe</source>
        <translation>voltar a janela ao tamanho original</translation>
    </message>
    <message>
        <source>das Spiel beenden</source>
        <translation>sair do jogo</translation>
    </message>
    <message>
        <source>das Menü mit allen Befehlen (auch ein Rechtsklick auf die Leiste rechts)</source>
        <translation>o menu com todos os comandos (também com um clique direito no painel à direita)</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Gamepad:</source>
        <translation>Controle:</translation>
    </message>
    <message>
        <source>Steuerkreuz, linker Stick</source>
        <translation>Direcional, analógico esquerdo</translation>
    </message>
    <message>
        <source>So gewinnen sie:</source>
        <translation>Como vencer:</translation>
    </message>
    <message>
        <source>Sobald sie nach oben ins Gebäude gehen, schließt sich die gelbe Leveltür hinter ihnen.</source>
        <translation>Assim que você sobe e entra no prédio, a porta amarela do nível se fecha atrás de você.</translation>
    </message>
    <message>
        <source>Gehen sie durch jede Tür genau einmal: sie schließt sich hinter ihnen. Türen sind Lücken von drei Feldern in den Wänden. R öffnet alle wieder.</source>
        <translation>Passe por cada porta exatamente uma vez: ela se fecha atrás de você. Portas são vãos de três casas nas paredes. R abre todas de novo.</translation>
    </message>
    <message>
        <source>Ist keine Tür mehr offen, geht die Leveltür auf und ein Countdown von %1 s beginnt.</source>
        <translation>Quando não sobra nenhuma porta aberta, a porta do nível se abre e começa uma contagem regressiva de %1 s.</translation>
    </message>
    <message>
        <source>Erreichen sie vor seinem Ende den Ausgang ganz unten: gewonnen.</source>
        <translation>Chegue à saída lá embaixo antes que ela termine: vitória.</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>formas e cores para daltônicos: ligar/desligar</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Steuern sie ihren grünen Spieler mit den Pfeiltasten</source>
        <translation>Mova seu jogador verde com as setas do teclado (F1: controles)</translation>
    </message>
    <message>
        <source>Sie sind gefangen !!!</source>
        <translation>Você está preso!!!</translation>
    </message>
    <message>
        <source>Um die Leveltür zu öffnen schließen sie alle anderen Türe indem sie hindurch laufen</source>
        <translation>Para abrir a porta do nível, feche todas as outras portas passando por elas</translation>
    </message>
    <message>
        <source>Sie können jederzeit den Reset-knopf drücken wodurch sich alle Türen (auser die Leveltür) öffnen</source>
        <translation>Você pode apertar o botão Reset a qualquer momento para abrir todas as portas (menos a porta do nível)</translation>
    </message>
    <message>
        <source>Haben sie alle Türen geöffnet versuchen sie so schnell wie möglich zu entkommen</source>
        <translation>Depois de fechar todas as portas, tente fugir o mais rápido possível</translation>
    </message>
    <message>
        <source>Schnell sie haben keine Zeit zu verlieren</source>
        <translation>Rápido, não há tempo a perder</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  60 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>A partir de agora você tem 60 s para fugir antes que o mecanismo de autodestruição seja acionado</translation>
    </message>
    <message>
        <source> Game Over </source>
        <translation> Fim de jogo </translation>
    </message>
    <message>
        <source>Dieses Spiel aufgeben und ein neues Gebäude spielen?</source>
        <translation>Desistir desta partida e jogar um prédio novo?</translation>
    </message>
    <message>
        <source>Tipp: Drücken sie jetzt den Reset-knopf (R). Danach beginnt der Weg dort, wo sie jetzt stehen: die Markierung zeigt ihn.</source>
        <translation>Dica: aperte agora o botão Reset (R). Depois, o caminho começa onde você está; as marcas o mostram.</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>Aufruf: quarvent-generate [--seed N] [--rooms R]</source>
        <translation>Uso: quarvent-generate [--seed N] [--rooms R]</translation>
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
        <translation>Escreve um prédio novo para Quarvent como desenho de nível: 50 linhas de 34
caracteres de .#DTE (chão, parede, porta, gatilho, saída), para “quarvent
--level ARQUIVO”. Antes de ser escrito, cada prédio é comprovado vencível.

  --seed N   o número do prédio, de 0 a 18446744073709551615: o mesmo número
             dá o mesmo prédio em qualquer lugar. Sem ele, um número novo é
             escolhido e exibido na saída de erro, como “prédio N”.
  --rooms R  quantas salas, de %1 a %2; sem esta opção, o número decide.
  --help     mostra esta ajuda.

“quarvent --random N” joga o prédio N (quando --rooms não é dado).
O idioma vem de LANGUAGE, LC_ALL, LC_MESSAGES ou LANG: alemão para de,
C ou POSIX; o próprio idioma para en, fr, es, it, pl, nl, ru, ja, ko, pt
(português do Brasil) e zh_CN, zh_SG ou zh_Hans (chinês simplificado); inglês
para qualquer outro, inclusive zh_TW e zh_HK.</translation>
    </message>
    <message>
        <source>unbekanntes Argument &apos;%1&apos;</source>
        <translation>argumento desconhecido “%1”</translation>
    </message>
    <message>
        <source>%1 braucht eine Zahl</source>
        <translation>%1 precisa de um número</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Nummer: eine Nummer ist 0 bis 18446744073709551615</source>
        <translation>“%1” não é um número de prédio válido: um número vai de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Räume: ein Gebäude hat %2 bis %3 Räume</source>
        <translation>“%1” salas: um prédio tem de %2 a %3 salas</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>prédio %1</translation>
    </message>
    <message>
        <source>kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>nenhum prédio vencível encontrado para o número %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quarvent: Es lässt sich nicht feststellen, wo der Starter %1 installiert ist</source>
        <translation>quarvent: não é possível saber onde o iniciador %1 está instalado</translation>
    </message>
    <message>
        <source>quarvent: Der Ordner %1 mit den Daten des Spiels fehlt</source>
        <translation>quarvent: a pasta de dados do jogo %1 não existe</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>kann nicht gewonnen werden: %1</source>
        <translation>não pode ser vencido: %1</translation>
    </message>
    <message>
        <source>der Spieler beginnt auf Feld %1, das Boden &apos;.&apos; sein muss, nicht %2</source>
        <translation>o jogador começa na célula %1, que precisa ser chão “.”, não %2</translation>
    </message>
    <message>
        <source>Feld %1 ist %2, aber die Leveltür, Reihe %3 von Spalte %4 bis %5, muss aus Auslösefeldern &apos;T&apos; bestehen</source>
        <translation>a célula %1 é %2, mas a porta do nível, linha %3 da coluna %4 à %5, precisa ser de células de gatilho “T”</translation>
    </message>
    <message>
        <source>der Gang durch Türfeld %1 schlösse auch %2 einer anderen Tür: zwischen Türen liegen in gerader Linie mindestens 2 Felder</source>
        <translation>passar pela célula de porta %1 fecharia também %2 de outra porta: entre portas deve haver pelo menos 2 células em linha reta</translation>
    </message>
    <message>
        <source>Tür aus 3 Feldern, die abknickt</source>
        <translation>porta de 3 células que faz curva</translation>
    </message>
    <message>
        <source>Tür aus 1 Feld</source>
        <translation>porta de 1 célula</translation>
    </message>
    <message>
        <source>Tür aus %1 Feldern</source>
        <translation>porta de %1 células</translation>
    </message>
    <message>
        <source>%1: eine Tür sind 3 Felder in gerader Linie</source>
        <translation>%1: uma porta são 3 células em linha reta</translation>
    </message>
    <message>
        <source>(Leerzeichen)</source>
        <translation>(espaço)</translation>
    </message>
    <message>
        <source>(Tabulator)</source>
        <translation>(tabulação)</translation>
    </message>
    <message>
        <source>(Wagenrücklauf)</source>
        <translation>(retorno de carro)</translation>
    </message>
    <message>
        <source>(Byte %1)</source>
        <translation>(byte %1)</translation>
    </message>
    <message>
        <source>unbekanntes Zeichen %1: ein Feld ist eines von . # D T E (Boden, Wand, Tür, Auslöser, Ausgang)</source>
        <translation>caractere desconhecido %1: uma célula é um de . # D T E (chão, parede, porta, gatilho, saída)</translation>
    </message>
    <message>
        <source>die Zeile hat %1 Zeichen, aber eine Reihe hat %2</source>
        <translation>a linha tem %1 caracteres, mas uma fileira tem %2</translation>
    </message>
    <message>
        <source>die Datei ist leer, aber eine Zeichnung hat %1 Zeilen mit je %2 Zeichen</source>
        <translation>o arquivo está vazio, mas um desenho tem %1 linhas de %2 caracteres</translation>
    </message>
    <message>
        <source>die Datei beginnt mit einer UTF-8-Byte-Order-Mark (EF BB BF): speichern Sie die Zeichnung ohne sie</source>
        <translation>o arquivo começa com uma marca de ordem de bytes UTF-8 (EF BB BF): salve o desenho sem ela</translation>
    </message>
    <message>
        <source>mehr als %1 Zeilen, aber eine Zeichnung hat eine Zeile für jede der %1 Reihen</source>
        <translation>mais de %1 linhas, mas um desenho tem uma linha para cada uma das %1 fileiras</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach 1 Zeile, braucht aber %1, eine für jede Reihe</source>
        <translation>o desenho termina depois de 1 linha, mas precisa de %1, uma para cada fileira</translation>
    </message>
    <message>
        <source>die Zeichnung endet nach %1 Zeilen, braucht aber %2, eine für jede Reihe</source>
        <translation>o desenho termina depois de %1 linhas, mas precisa de %2, uma para cada fileira</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>es gibt sie nicht</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>keine Erlaubnis, sie zu lesen</source>
        <translation>sem permissão para lê-lo</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden: %1</source>
        <translation>não pode ser aberto: %1</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>ist ein Verzeichnis, keine gewöhnliche Datei</source>
        <translation>é uma pasta, não um arquivo comum</translation>
    </message>
    <message>
        <source>ist ein FIFO, keine gewöhnliche Datei</source>
        <translation>é um FIFO, não um arquivo comum</translation>
    </message>
    <message>
        <source>ist ein Socket, keine gewöhnliche Datei</source>
        <translation>é um socket, não um arquivo comum</translation>
    </message>
    <message>
        <source>ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>é um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>ist größer, als eine Zeichnung sein kann (%1 Bytes: %2 Zeilen mit je %3 Zeichen und CRLF)</source>
        <translation>é maior do que um desenho pode ser (%1 bytes: %2 linhas de %3 caracteres e CRLF)</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>das Gebäude hat keine Türen, die sich schließen ließen</source>
        <translation>o prédio não tem portas que possam ser fechadas</translation>
    </message>
    <message>
        <source>eine Tür lässt sich nicht in beiden Richtungen zwischen zwei Räumen durchqueren und schließt sich daher nie</source>
        <translation>uma porta não pode ser atravessada nos dois sentidos entre duas salas, por isso nunca se fecha</translation>
    </message>
    <message>
        <source>ein Weg durch jede Tür genau einmal braucht null oder zwei Bereiche mit einer ungeraden Zahl von Türen, aber es sind mehr</source>
        <translation>um caminho por cada porta exatamente uma vez precisa de zero ou duas regiões com um número ímpar de portas, mas há mais</translation>
    </message>
    <message>
        <source>die Türen bilden getrennte Gruppen, die kein einzelner Weg verbindet</source>
        <translation>as portas formam grupos separados que nenhum caminho único une</translation>
    </message>
    <message>
        <source>die Auslösereihe, die Türen oder der Ausgang sind vom Start aus nicht erreichbar</source>
        <translation>a fileira de gatilhos, as portas ou a saída não podem ser alcançadas a partir do início</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Neues Gebäude</source>
        <translation>Prédio novo</translation>
    </message>
    <message>
        <source>Gebäude neu beginnen</source>
        <translation>Recomeçar este prédio</translation>
    </message>
    <message>
        <source>Gebäude nach Nummer …</source>
        <translation>Prédio pelo número…</translation>
    </message>
    <message>
        <source>Gebäude des Tages</source>
        <translation>Prédio do dia</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Leicht: 6 bis 7 Räume, 90 s</source>
        <translation>Fácil: 6 a 7 salas, 90 s</translation>
    </message>
    <message>
        <source>Normal: 6 bis 14 Räume, 60 s</source>
        <translation>Normal: 6 a 14 salas, 60 s</translation>
    </message>
    <message>
        <source>Schwer: 12 bis 14 Räume, 45 s</source>
        <translation>Difícil: 12 a 14 salas, 45 s</translation>
    </message>
    <message>
        <source>Zug zurücknehmen</source>
        <translation>Desfazer movimento</translation>
    </message>
    <message>
        <source>Zug wiederholen</source>
        <translation>Refazer movimento</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Reset-Knopf drücken</source>
        <translation>Apertar o botão Reset</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Ton aus und an</source>
        <translation>Som ligado/desligado</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Eigene Größe</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Formen und Farben für Farbenblinde an und aus</source>
        <translation>Formas e cores para daltônicos: ligar/desligar</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Schreibfehler</source>
        <translation>erro de gravação</translation>
    </message>
    <message>
        <source>die Standardausgabe ließ sich nicht schreiben: %1</source>
        <translation>não foi possível gravar na saída padrão: %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>gewonnen</source>
        <translation>vencida</translation>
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
        <translation>interrompida</translation>
    </message>
    <message>
        <source>%1,%2 s</source>
        <translation>%1,%2 s</translation>
    </message>
    <message>
        <source>Dieses Gebäude – Spiele: %1, gewonnen: %2</source>
        <translation>Este prédio – partidas: %1, vencidas: %2</translation>
    </message>
    <message>
        <source>Bestzeit: %1</source>
        <translation>Melhor tempo: %1</translation>
    </message>
    <message>
        <source>Schnellster Sieg mit Hilfe: %1</source>
        <translation>Vitória mais rápida com ajuda: %1</translation>
    </message>
    <message>
        <source>Die letzten Spiele:</source>
        <translation>Partidas recentes:</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6)</source>
        <translation>%1  %2 em %3 (dicas: %4, resets: %5, desfeitos: %6)</translation>
    </message>
    <message>
        <source>Bestzeiten aller Gebäude – leicht: %1, normal: %2, schwer: %3</source>
        <translation>Melhores tempos de todos os prédios – fácil: %1, normal: %2, difícil: %3</translation>
    </message>
    <message>
        <source>Bestzeiten zählen nur Siege ohne Tipps und ohne zurückgenommene Züge.</source>
        <translation>Os melhores tempos só contam vitórias sem dicas e sem movimentos desfeitos.</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute gewonnen, Serie: %1</source>
        <translation>Prédio do dia: vencido hoje, sequência: %1</translation>
    </message>
    <message>
        <source>Gebäude des Tages: heute noch nicht gewonnen, Serie: %1</source>
        <translation>Prédio do dia: ainda não vencido hoje, sequência: %1</translation>
    </message>
    <message>
        <source>Alle Gebäude – gespielte Gebäude: %3, Spiele: %1, gewonnen: %2</source>
        <translation>Todos os prédios – prédios jogados: %3, partidas: %1, vencidas: %2</translation>
    </message>
    <message>
        <source>Unlesbare Zeilen übersprungen: %1</source>
        <translation>Linhas ilegíveis ignoradas: %1</translation>
    </message>
    <message>
        <source>Die Statistik ist nicht lesbar: %1</source>
        <translation>Não foi possível ler as estatísticas: %1</translation>
    </message>
    <message>
        <source>Dieses Spiel führt keine Statistik (--no-records).</source>
        <translation>As estatísticas estão desativadas (--no-records).</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Zeit: %1 – mit Hilfe, keine Bestzeit</source>
        <translation>Tempo: %1 – com ajuda, sem melhor tempo</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit für dieses Gebäude!</source>
        <translation>Tempo: %1 – o melhor deste prédio!</translation>
    </message>
    <message>
        <source>Zeit: %1 – Bestzeit: %2</source>
        <translation>Tempo: %1 – melhor: %2</translation>
    </message>
    <message>
        <source>%1  %2 nach %3 (Tipps: %4, Resets: %5, zurückgenommen: %6) – bearbeitet</source>
        <translation>%1  %2 em %3 (dicas: %4, resets: %5, desfeitos: %6) – editada</translation>
    </message>
    <message>
        <source>Bearbeitete Spiele (mit den Kartenwerkzeugen geändert) zählen weder als Sieg noch als Bestzeit.</source>
        <translation>Partidas editadas (alteradas com as ferramentas de mapa) não contam nem como vitória nem como melhor tempo.</translation>
    </message>
    <message>
        <source>Zeit: %1 – bearbeitet, kein Sieg für die Statistik</source>
        <translation>Tempo: %1 – editada, a vitória não entra nas estatísticas</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Die Nummer des Gebäudes (0 bis 18446744073709551615):</source>
        <translation>O número do prédio (0 a 18446744073709551615):</translation>
    </message>
    <message>
        <source>„%1“ ist keine Gebäudenummer: eine Nummer hat nur Ziffern und reicht von 0 bis 18446744073709551615.</source>
        <translation>“%1” não é um número de prédio válido: um número só tem algarismos e vai de 0 a 18446744073709551615.</translation>
    </message>
    <message>
        <source>Für die Nummer %1 wurde kein zu gewinnendes Gebäude gefunden.</source>
        <translation>Nenhum prédio vencível foi encontrado para o número %1.</translation>
    </message>
    <message>
        <source>Für heute wurde kein Gebäude des Tages gefunden.</source>
        <translation>Nenhum prédio do dia foi encontrado para hoje.</translation>
    </message>
    <message>
        <source>Ab jetzt haben sie  %1 s Zeit um zu fliehen bevor der Selbstzerstörungs-Organismus in Gang tritt</source>
        <translation>A partir de agora você tem %1 s para fugir antes que o mecanismo de autodestruição seja acionado</translation>
    </message>
    <message>
        <source>Kein Tipp: dieses Spiel gibt keine Tipps.</source>
        <translation>Sem dica: esta partida não dá dicas.</translation>
    </message>
    <message>
        <source>Kein Tipp während der Pause: weiter mit P.</source>
        <translation>Sem dica durante a pausa: aperte P para continuar.</translation>
    </message>
    <message>
        <source>Kein Tipp, solange eine Meldung offen ist.</source>
        <translation>Sem dica enquanto houver uma mensagem aberta.</translation>
    </message>
    <message>
        <source>Kein Tipp: das Spiel ist zu Ende. N oder Strg+R beginnt ein neues.</source>
        <translation>Sem dica: a partida acabou. N ou Ctrl+R começa uma nova.</translation>
    </message>
    <message>
        <source>Kein Tipp: von hier führt kein Weg mehr zum Sieg. Drücken sie R (Reset) oder beginnen sie mit Strg+R von vorn.</source>
        <translation>Sem dica: daqui não há mais caminho para a vitória. Aperte R (Reset) ou recomece com Ctrl+R.</translation>
    </message>
    <message>
        <source>stumm</source>
        <translation>sem som</translation>
    </message>
    <message>
        <source>Tipps: %1</source>
        <translation>dicas: %1</translation>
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
        <translation>quarvent: configuração não salva em %1: %2</translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message>
        <source>Bereich (%1,%2)</source>
        <translation>região (%1,%2)</translation>
    </message>
    <message>
        <source>%1 (%2 Tasten):</source>
        <translation>%1 (%2 teclas):</translation>
    </message>
    <message>
        <source>Reihenfolge der Türen:</source>
        <translation>Ordem das portas:</translation>
    </message>
    <message>
        <source>Tür</source>
        <translation>porta</translation>
    </message>
    <message>
        <source>Tasten:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>Falle und Weg zur ersten Tür</source>
        <translation>armadilha e caminho até a primeira porta</translation>
    </message>
    <message>
        <source>durch jede Tür</source>
        <translation>por todas as portas</translation>
    </message>
    <message>
        <source>Flucht</source>
        <translation>fuga</translation>
    </message>
    <message>
        <source>Anzahlen: %1 Tasten (%2 Pfeile, %3 Resets); %4 nach Beginn der Flucht, von %5 möglichen im Countdown.</source>
        <translation>Totais: %1 teclas (%2 setas, %3 resets); %4 depois do início da fuga, de %5 possíveis na contagem regressiva.</translation>
    </message>
    <message>
        <source>Kein Plan zum Gewinnen: %1.</source>
        <translation>Nenhum plano para vencer: %1.</translation>
    </message>
    <message>
        <source>%1: %2 Türen</source>
        <translation>%1: %2 portas</translation>
    </message>
    <message>
        <source>Aufruf: quarvent-solve [LEVEL_ZEICHNUNG]</source>
        <translation>Uso: quarvent-solve [DESENHO_DE_NÍVEL]</translation>
    </message>
    <message>
        <source>Löst das eingebaute Level oder ein Level, gezeichnet als 50 Zeilen mit je 34
Zeichen aus .#DTE (Boden, Wand, Tür, Auslöser, Ausgang). Endet mit 1, wenn
es keinen Plan gibt, mit 2, wenn die Zeichnung abgelehnt wird.</source>
        <translation>Resolve o nível embutido ou um nível desenhado como 50 linhas de 34
caracteres de .#DTE (chão, parede, porta, gatilho, saída). Termina com 1 se
não há plano e com 2 se o desenho é recusado.</translation>
    </message>
    <message>
        <source>Level: %1 Türen zwischen %2 Bereichen.</source>
        <translation>Nível: %1 portas entre %2 regiões.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Quarvent: Es ließ sich kein Audiogerät öffnen; das Spiel läuft ohne Ton.</source>
        <translation>Quarvent: nenhum dispositivo de áudio pôde ser aberto; o jogo segue sem som.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong.</source>
        <translation>Quarvent: o som %1 não pode ser tocado; o toque embutido soa no lugar dele.</translation>
    </message>
    <message>
        <source>Quarvent: Der Klang %1 lässt sich nicht abspielen; an seiner Stelle klingt der eingebaute Gong. %2</source>
        <translation>Quarvent: o som %1 não pode ser tocado; o toque embutido soa no lugar dele. %2</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen (%1).</source>
        <translation>O arquivo não pode ser aberto (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>O arquivo não pode ser lido (%1).</translation>
    </message>
    <message>
        <source>Das ist ein Verzeichnis, keine gewöhnliche Datei.</source>
        <translation>Isto é um diretório, não um arquivo comum.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>O arquivo tem mais de %1 bytes.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>Isto não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Die Datei würde dekodiert %1 MiB belegen, mehr als die %2 MiB, die ein Klang belegen darf.</source>
        <translation>Decodificado, o arquivo ocuparia %1 MiB, mais que os %2 MiB que um som pode ocupar.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Abtastrate oder Kanalzahl, die kein Klang hat.</source>
        <translation>O arquivo tem uma taxa de amostragem ou um número de canais que nenhum som tem.</translation>
    </message>
    <message>
        <source>Die Datei hat ein Format, das dieses Spiel nicht lesen kann.</source>
        <translation>O arquivo tem um formato que este jogo não consegue ler.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Abtastwerte.</source>
        <translation>O arquivo não contém amostras.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht für das Audiogerät umwandeln.</source>
        <translation>O arquivo não pode ser convertido para o dispositivo de som.</translation>
    </message>
    <message>
        <source>Die Umwandlung der Datei bräuchte mehr als die %1 MiB, die ein Klang belegen darf.</source>
        <translation>Converter o arquivo exigiria mais que os %1 MiB que um som pode ocupar.</translation>
    </message>
    <message>
        <source>Die Datei würde mehr als die %1 MiB belegen, die ein Klang belegen darf.</source>
        <translation>O arquivo ocuparia mais que os %1 MiB que um som pode ocupar.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren (%1).</source>
        <translation>O arquivo não pode ser decodificado (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht dekodieren.</source>
        <translation>O arquivo não pode ser decodificado.</translation>
    </message>
    <message>
        <source>Die Datei enthält Gleitkomma-Abtastwerte, die keine endlichen Zahlen sind.</source>
        <translation>O arquivo contém amostras de ponto flutuante que não são números finitos.</translation>
    </message>
    <message>
        <source>Die Datei ist keine RIFF-WAVE-Datei.</source>
        <translation>O arquivo não é um arquivo RIFF WAVE.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei steht hinter ihrem data-Block.</source>
        <translation>O bloco fmt do arquivo vem depois do seu bloco data.</translation>
    </message>
    <message>
        <source>Der data-Block der Datei gibt %1 Bytes an, es folgen aber nur %2.</source>
        <translation>O bloco data do arquivo declara %1 bytes, mas só seguem %2.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen fmt-Block.</source>
        <translation>O arquivo não tem bloco fmt.</translation>
    </message>
    <message>
        <source>Die Datei hat keinen data-Block.</source>
        <translation>O arquivo não tem bloco data.</translation>
    </message>
    <message>
        <source>Der fmt-Block der Datei ist abgeschnitten.</source>
        <translation>O bloco fmt do arquivo está cortado.</translation>
    </message>
    <message>
        <source>Die Datei hat ein erweitertes Format, das dieses Spiel nicht lesen kann.</source>
        <translation>O arquivo tem um formato estendido que este jogo não consegue ler.</translation>
    </message>
    <message>
        <source>Die Datei hat eine Kodierung, die dieses Spiel nicht lesen kann.</source>
        <translation>O arquivo tem uma codificação que este jogo não consegue ler.</translation>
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
        <translation>a plataforma de exibição %1 não pode ser iniciada</translation>
    </message>
    <message>
        <source>die Anzeigeplattform %1 lässt sich mit %2 nicht starten</source>
        <translation>a plataforma de exibição %1 não pode ser iniciada com %2</translation>
    </message>
    <message>
        <source>keine Anzeige antwortet unter %1</source>
        <translation>nenhuma tela responde em %1</translation>
    </message>
    <message>
        <source>es wurde keine Anzeige gefunden</source>
        <translation>nenhuma tela foi encontrada</translation>
    </message>
    <message>
        <source>Quarvent kann sein Fenster nicht öffnen: %1.
Starten Sie es aus einer Desktop-Sitzung, oder setzen Sie DISPLAY oder WAYLAND_DISPLAY auf eine laufende Anzeige.</source>
        <translation>Quarvent não consegue abrir sua janela: %1.
Inicie-o de uma sessão de desktop ou defina DISPLAY ou WAYLAND_DISPLAY para uma tela em execução.</translation>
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
        <source>Nr. %1 – %2</source>
        <translation>nº %1 – %2</translation>
    </message>
    <message>
        <source>Tag %1 (Nr. %2)</source>
        <translation>Dia %1 (nº %2)</translation>
    </message>
    <message>
        <source>quarvent: kein zu gewinnendes Gebäude für die Nummer %1 gefunden</source>
        <translation>quarvent: nenhum prédio vencível encontrado para o número %1</translation>
    </message>
    <message>
        <source>Gebäude %1</source>
        <translation>Prédio %1</translation>
    </message>
    <message>
        <source>quarvent: kein Gebäude des Tages für %1 gefunden</source>
        <translation>quarvent: nenhum prédio do dia encontrado para %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Weiter mit P</source>
        <translation>Aperte P para continuar</translation>
    </message>
    <message>
        <source>Quarvent - Das logische und mathematische Problem </source>
        <translation>Quarvent - O problema lógico e matemático </translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Game created by Kim Muster</source>
        <translation>Jogo criado por Kim Muster</translation>
    </message>
    <message>
        <source>Website: www.example.org</source>
        <translation>Site: www.example.org</translation>
    </message>
    <message>
        <source>Schickt eure Code-Anfragen an info@example.org</source>
        <translation>Envie seus pedidos de código para info@example.org</translation>
    </message>
    <message>
        <source>Wenn ihr die Lösung wissen wollt schreibt mir auch eine Mail</source>
        <translation>Se quiser a solução, mande um e-mail também</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>quarvent: Spiel nicht in die Statistik %1 geschrieben: %2</source>
        <translation>quarvent: partida não gravada nas estatísticas %1: %2</translation>
    </message>
    <message>
        <source>CodeGen</source>
        <translation>GerCód</translation>
    </message>
    <message>
        <source>Größer passt das Fenster nicht auf den Bildschirm</source>
        <translation>Maior que isso, a janela não cabe na tela</translation>
    </message>
    <message>
        <source>Sekunden übrig: %1</source>
        <translation>Segundos restantes: %1</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Das Gebäude von oben, 34 mal 50 Felder. Die Pfeiltasten bewegen Ihren Spieler.</source>
        <translation>O prédio visto de cima, 34 por 50 casas. As setas movem o seu jogador.</translation>
    </message>
    <message>
        <source>Seitenleiste</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Öffnet alle geschlossenen Türen wieder. Taste: %1</source>
        <translation>Reabre todas as portas fechadas. Tecla: %1</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>Alle Türen sind zu: der Weg zum Ausgang ist offen.</source>
        <translation>Todas as portas estão fechadas: o caminho para a saída está aberto.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <source>Zehnerstelle</source>
        <translation>Dezenas</translation>
    </message>
    <message>
        <source>Einerstelle</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Wer das Spiel gemacht hat und wie man ihn erreicht</source>
        <translation>Quem fez o jogo e como falar com ele</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <translation>Vitória</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Alle Befehle mit ihren Tasten</source>
        <translation>Todos os comandos com suas teclas</translation>
    </message>
</context>
</TS>
