#!/usr/bin/env python3
"""Writes data/befehl.Dat, the help texts of the command reference window.

The texts are kept here in UTF-8; the file is written in Windows-1252 with CR LF line ends,
one section per list entry ("0" ... "93", in list order) with the key Message.
Run from anywhere: python3 tools/make_befehl_dat.py
"""
import pathlib
import sys

MAX_BYTES = 255

# (list entry, help text), in the order of the window's list.
ENTRIES = [
    ("%0-%9_",
     "Ersetzbare Parameter in Batch-Dateien: %0 ist der Name, unter dem die Batch-Datei aufgerufen "
     "wurde, %1 bis %9 sind die beim Aufruf angegebenen Parameter (bei KOPIE A: B: ist %1=A: und "
     "%2=B:). Weitere Parameter erreicht man mit SHIFT. %% steht für ein %."),
    (">nul",
     "Umleitung: Befehl >Datei schreibt die Ausgabe in eine Datei oder an ein Gerät, >> hängt an, "
     "< liest die Eingabe aus einer Datei, | reicht die Ausgabe an den nächsten Befehl. NUL ist das "
     "leere Gerät: Befehl >NUL unterdrückt die Bildschirmausgabe."),
    ("@echo off_",
     "ECHO OFF schaltet die Anzeige der Befehle einer Batch-Datei ab, es erscheinen nur noch ihre "
     "Ausgaben. Das vorangestellte @ unterdrückt die Anzeige dieser Zeile selbst. Steht meist in "
     "der ersten Zeile. ECHO ON schaltet die Anzeige wieder ein."),
    ("append*",
     "APPEND: Legt Verzeichnisse fest, in denen Programme Datendateien auch außerhalb des "
     "aktuellen Verzeichnisses finden. Syntax: APPEND [[Laufwerk:]Pfad[;...]] [/X[:ON|:OFF]] "
     "[/PATH:ON|/PATH:OFF] [/E]. APPEND ; löscht die Liste, APPEND allein zeigt sie an."),
    ("attrib*",
     "ATTRIB: Zeigt oder ändert Dateiattribute. Syntax: ATTRIB [+R|-R] [+A|-A] [+S|-S] [+H|-H] "
     "[[Laufwerk:][Pfad]Dateiname] [/S]. R schreibgeschützt, A Archiv, S System, H versteckt. "
     "+ setzt, - löscht ein Attribut, /S schließt Unterverzeichnisse ein."),
    ("break",
     "BREAK: Schaltet die erweiterte Prüfung auf Strg+C (Strg+Untbr) ein oder aus. Syntax: "
     "BREAK [ON|OFF]. Bei ON prüft MS-DOS auch bei Platten- und Diskettenzugriffen, bei OFF nur "
     "bei Tastatureingaben und Ausgaben an Bildschirm und Drucker. Auch in CONFIG.SYS."),
    ("call_",
     "CALL: Ruft aus einer Batch-Datei eine andere Batch-Datei auf und fährt danach mit der "
     "nächsten Zeile fort. Syntax: CALL [Laufwerk:][Pfad]Dateiname [Parameter]. Ohne CALL kehrt "
     "MS-DOS nach dem Ende der aufgerufenen Batch-Datei nicht zurück."),
    ("chcp",
     "CHCP: Zeigt die aktive Codeseite an oder wechselt sie für alle vorbereiteten Geräte. "
     "Syntax: CHCP [nnn], z.B. CHCP 850. Möglich sind die in CONFIG.SYS vorbereiteten Codeseiten "
     "(z.B. 437 oder 850). Voraussetzung ist das geladene NLSFUNC."),
    ("chdir(cd)",
     "CHDIR oder CD: Zeigt das aktuelle Verzeichnis an oder wechselt es. Syntax: CD "
     "[Laufwerk:][Pfad]. CD .. wechselt ins übergeordnete Verzeichnis, CD \\ ins "
     "Stammverzeichnis. Das Laufwerk selbst wechselt man mit seinem Buchstaben, z.B. A:"),
    ("chkdsk*",
     "CHKDSK: Prüft einen Datenträger und zeigt einen Statusbericht über Belegung und "
     "Arbeitsspeicher. Syntax: CHKDSK [Laufwerk:][[Pfad]Dateiname] [/F] [/V]. /F behebt gefundene "
     "Fehler, /V zeigt alle Dateien an. Gründlicher prüft und repariert SCANDISK."),
    ("choice_",
     "CHOICE: Wartet in einer Batch-Datei auf eine Taste, ERRORLEVEL erhält deren Nummer. "
     "Syntax: CHOICE [/C:Tasten] [/N] [/S] [/T:Taste,Sek] [Text]. /C Tasten (sonst JN), /N "
     "ohne Tastenliste, /S mit Groß/Klein, /T Vorgabe nach Sek. Auswerten: IF ERRORLEVEL"),
    ("cls",
     "CLS: Löscht den Bildschirm, danach stehen nur noch die Eingabeaufforderung und der Cursor "
     "oben links. Syntax: CLS (ohne Parameter). In Batch-Dateien oft gleich nach @ECHO OFF, damit "
     "die Ausgaben auf einem leeren Bildschirm beginnen."),
    ("command*",
     "COMMAND: Startet eine neue Instanz des Befehlsinterpreters COMMAND.COM. Syntax: COMMAND "
     "[[Laufwerk:]Pfad] [Gerät] [/E:nnnnn] [/P] [/C Befehl|/K Befehl]. /C führt den Befehl aus "
     "und endet, /K bleibt danach aktiv, /E Größe der Umgebung. Beenden mit EXIT."),
    ("copy",
     "COPY: Kopiert Dateien. Syntax: COPY [/Y|/-Y] [/A|/B] Quelle[+Quelle...] [Ziel] [/V]. /V "
     "prüft die Kopie, /Y überschreibt ohne Frage, /-Y fragt nach, /A Text-, /B Binärdatei. "
     "Mit + fügt COPY Dateien zusammen. COPY CON Datei speichert Eingaben (Strg+Z)."),
    ("ctty",
     "CTTY: Wechselt das Gerät, über das Befehle ein- und ausgegeben werden. Syntax: CTTY Gerät, "
     "z.B. CTTY COM1 für ein Terminal an der seriellen Schnittstelle, CTTY CON für Tastatur und "
     "Bildschirm. CTTY NUL schaltet beides ab, danach CTTY CON nicht vergessen."),
    ("date",
     "DATE: Zeigt das Datum an und fragt nach einem neuen. Syntax: DATE [Datum], in Deutschland "
     "TT.MM.JJ oder TT.MM.JJJJ, z.B. DATE 24.12.1996. Die Eingabetaste allein behält das Datum "
     "bei. Das Format richtet sich nach COUNTRY in CONFIG.SYS."),
    ("dblspace",
     "DBLSPACE: DoubleSpace aus MS-DOS 6.0 und 6.2 erzeugt und verwaltet komprimierte Laufwerke, "
     "z.B. DBLSPACE /COMPRESS C: oder DBLSPACE /INFO C:, ohne Parameter mit Menüs. In "
     "MS-DOS 6.22 tritt DRVSPACE (DriveSpace) mit gleicher Bedienung an die Stelle."),
    ("debug*",
     "DEBUG: Startet ein Testprogramm zum Untersuchen und Ändern von Programmen und Speicher. "
     "Syntax: DEBUG [[Laufwerk:][Pfad]Dateiname [Parameter]]. Befehle: D anzeigen, E ändern, A "
     "assemblieren, U disassemblieren, G ausführen, W schreiben, Q beenden, ? Hilfe."),
    ("defrag",
     "DEFRAG: Ordnet die Dateien eines Datenträgers so an, daß sie zusammenhängend liegen und "
     "schneller gelesen werden. Syntax: DEFRAG [Laufwerk:] [/F|/U] [/S[:]Reihenfolge] [/B] [/H]. "
     "/F volle Optimierung, /U nur Dateien, /S Sortierung, /H auch versteckte."),
    ("del",
     "DEL oder ERASE: Löscht Dateien. Syntax: DEL [Laufwerk:][Pfad]Dateiname [/P]. /P fragt vor "
     "jeder Datei nach. Platzhalter * und ? sind erlaubt, vor DEL *.* fragt MS-DOS nach. "
     "Verzeichnisse entfernen RD und DELTREE, UNDELETE holt Gelöschtes oft zurück."),
    ("deltree",
     "DELTREE: Löscht ein Verzeichnis samt allen Dateien und Unterverzeichnissen. Syntax: "
     "DELTREE [/Y] [Laufwerk:]Pfad [[Laufwerk:]Pfad[...]]. /Y löscht ohne Rückfrage. Vorsicht: "
     "auch versteckte, System- und schreibgeschützte Dateien werden gelöscht."),
    ("dir",
     "DIR: Zeigt Dateien und Verzeichnisse. Syntax: DIR [Laufwerk:][Pfad][Dateiname] [/P] [/W] "
     "[/A[:Attribute]] [/O[:Sortierung]] [/S] [/B]. /P seitenweise, /W breit, /A nach "
     "Attributen, /O sortiert (N Name, E Endung, D Datum, S Größe), /S samt Unterverz."),
    ("diskcomp*",
     "DISKCOMP: Vergleicht den Inhalt zweier Disketten Spur für Spur. Syntax: DISKCOMP "
     "[Laufwerk1: [Laufwerk2:]] [/1] [/8]. /1 vergleicht nur die erste Seite, /8 nur 8 Sektoren "
     "je Spur. Beide Disketten brauchen dasselbe Format. Gegenstück zu DISKCOPY."),
    ("diskcopy*",
     "DISKCOPY: Kopiert eine ganze Diskette auf eine andere gleichen Formats. Syntax: DISKCOPY "
     "[Laufwerk1: [Laufwerk2:]] [/1] [/V] [/M]. /V prüft die Kopie, /1 nur die erste Seite, /M "
     "nur über den Arbeitsspeicher. Mit DISKCOPY A: A: wechselt man die Disketten."),
    ("doskey*",
     "DOSKEY: Merkt sich eingegebene Befehle (Abruf mit den Pfeiltasten, F7 zeigt die Liste) und "
     "erlaubt Makros. Syntax: DOSKEY [/REINSTALL] [/BUFSIZE=n] [/MACROS] [/HISTORY] "
     "[/INSERT|/OVERSTRIKE] [Makro=Text]. Im Makro: $1-$9 Parameter, $T trennt Befehle."),
    ("dosshell*",
     "DOSSHELL: Startet die MS-DOS-Shell, eine Oberfläche zum Verwalten von Dateien und "
     "Verzeichnissen und zum Starten von Programmen. Syntax: DOSSHELL "
     "[/T[:Auflösung[n]]] [/G[:Auflösung[n]]] [/B]. /T Text-, /G Grafikmodus, /B schwarzweiß."),
    ("drivespace",
     "DRVSPACE (DriveSpace): Komprimiert Festplatten und Disketten und verwaltet komprimierte "
     "Laufwerke, ohne Parameter als Menüprogramm. Beispiele: DRVSPACE /COMPRESS C:, DRVSPACE "
     "/INFO C:, dazu /MOUNT, /UNMOUNT, /CREATE, /SIZE, /DEFRAGMENT und /UNCOMPRESS."),
    ("echo_",
     "ECHO: Zeigt einen Text an oder schaltet die Anzeige der Befehle einer Batch-Datei ein oder "
     "aus. Syntax: ECHO [ON|OFF] oder ECHO [Text]. ECHO allein zeigt die Einstellung an, ECHO. "
     "gibt eine Leerzeile aus. ECHO Text >Datei schreibt den Text in eine Datei."),
    ("edit*",
     "EDIT: Startet den MS-DOS-Editor für Batch-Dateien, CONFIG.SYS u.a.. Syntax: "
     "EDIT [[Laufwerk:][Pfad]Dateiname] [/B] [/G] [/H] [/NOHI]. /B schwarzweiß, /G schnelle "
     "CGA-Ausgabe, /H größte Zeilenzahl, /NOHI ohne Hervorhebung. Braucht QBASIC.EXE."),
    ("emm386*",
     "EMM386: Bildet Expansionsspeicher (EMS) im Erweiterungsspeicher nach und stellt obere "
     "Speicherblöcke bereit. CONFIG.SYS: DEVICE=C:\\DOS\\EMM386.EXE [RAM|NOEMS] [KB] nach "
     "HIMEM.SYS, NOEMS nur obere Speicherblöcke. Befehl: EMM386 [ON|OFF|AUTO]."),
    ("exit",
     "EXIT: Beendet den Befehlsinterpreter COMMAND.COM und kehrt zum aufrufenden Programm "
     "zurück, z.B. von der MS-DOS-Eingabeaufforderung zu Windows oder zu einer früheren "
     "COMMAND-Instanz. Syntax: EXIT. Wirkungslos, wenn COMMAND mit /P gestartet wurde."),
    ("expand",
     "EXPAND: Entpackt komprimierte Dateien der MS-DOS-Disketten, deren Endung auf _ endet. "
     "Syntax: EXPAND [Laufwerk:][Pfad]Dateiname [...] Ziel, z.B. EXPAND A:\\MEM.EX_ "
     "C:\\DOS\\MEM.EXE. Ohne Parameter fragt EXPAND nach Quelle und Ziel."),
    ("fasthelp",
     "FASTHELP: Zeigt eine Liste aller MS-DOS-Befehle mit kurzer Beschreibung oder die Kurzhilfe "
     "zu einem Befehl. Syntax: FASTHELP [Befehl]. Dasselbe zeigt Befehl /?, z.B. COPY /?. Die "
     "ausführliche Hilfe mit Hinweisen und Beispielen bietet HELP."),
    ("fastopen*",
     "FASTOPEN: Merkt sich die Lage zuletzt geöffneter Dateien und öffnet sie dadurch schneller. "
     "Syntax: FASTOPEN Laufwerk:[[=]n] [...] [/X]. n Anzahl Dateien (10-999, Vorgabe 48), /X "
     "nutzt EMS. Auch mit INSTALL= in CONFIG.SYS. Nicht unter Windows starten."),
    ("fc*",
     "FC: Vergleicht zwei Dateien und zeigt die Unterschiede an. Syntax: FC [/A] [/C] [/L] [/LBn] "
     "[/N] [/T] [/W] [/nnnn] Datei1 Datei2 oder FC /B Datei1 Datei2. /B binär, /L als Text, /C "
     "ohne Groß/Klein, /N Zeilennummern, /W Leerraum zusammenfassen."),
    ("fdisk",
     "FDISK: Richtet Festplatten ein: legt primäre und erweiterte Partitionen und logische "
     "Laufwerke an oder löscht sie, setzt die aktive Partition und zeigt die Aufteilung. Syntax: "
     "FDISK [/STATUS]. Vorsicht: Löschen einer Partition vernichtet alle ihre Daten."),
    ("find*",
     "FIND: Sucht einen Text in Dateien oder in der Ausgabe eines Befehls. Syntax: FIND [/V] [/C] "
     "[/N] [/I] \"Text\" [[Laufwerk:][Pfad]Dateiname...]. /V Zeilen ohne den Text, /C nur die "
     "Anzahl, /N Zeilennummern, /I ohne Groß/Klein. Beispiel: DIR | FIND \"BAT\""),
    ("for_",
     "FOR: Führt einen Befehl für jedes Element einer Menge aus. Syntax in Batch-Dateien: FOR %%V "
     "IN (Menge) DO Befehl [Parameter], an der Eingabeaufforderung %V. Die Menge darf Platzhalter "
     "enthalten. Beispiel: FOR %%D IN (*.TXT) DO TYPE %%D"),
    ("format*",
     "FORMAT: Formatiert einen Datenträger für MS-DOS. Syntax: FORMAT Laufwerk: [/V[:Name]] [/Q] "
     "[/U] [/F:Größe] [/S] [/B]. /V Datenträgername, /Q schnell, /U unbedingt (kein UNFORMAT "
     "möglich), /F Kapazität, z.B. 720 oder 1.44, /S Systemdateien. Löscht alles!"),
    ("goto_",
     "GOTO: Springt in einer Batch-Datei zu einer Marke und fährt dort fort. Syntax: GOTO Marke. "
     "Die Marke steht allein in einer Zeile mit einem Doppelpunkt davor, z.B. :ENDE. Beispiel: IF "
     "ERRORLEVEL 2 GOTO ENDE. Fehlt die Marke, bricht die Batch-Datei ab."),
    ("graphics*",
     "GRAPHICS: Lädt ein Programm, mit dem die Taste Druck auch Grafikbildschirme (CGA, EGA, VGA) "
     "druckt. Syntax: GRAPHICS [Druckertyp] [[Laufwerk:][Pfad]Datei] [/R] [/B] [/LCD] "
     "[/PRINTBOX:STD|LCD]. /R Farben umkehren, /B mit Hintergrundfarbe."),
    ("help*",
     "HELP: Startet die MS-DOS-Hilfe mit Beschreibung, Syntax, Hinweisen und Beispielen zu allen "
     "Befehlen. Syntax: HELP [/B] [/G] [/H] [/NOHI] [Befehl]. Mit einem Befehl erscheint gleich "
     "dessen Thema. Braucht QBASIC.EXE. Kurzhilfe: FASTHELP oder Befehl /?"),
    ("if_",
     "IF: Führt in Batch-Dateien einen Befehl nur unter einer Bedingung aus. Syntax: IF [NOT] "
     "ERRORLEVEL n Befehl, IF [NOT] Text1==Text2 Befehl, IF [NOT] EXIST Datei Befehl. ERRORLEVEL "
     "n gilt ab dem Wert n aufwärts. Beispiel: IF \"%1\"==\"\" GOTO FEHLER"),
    ("interlnk",
     "INTERLNK: Verbindet zwei Rechner über ein serielles oder paralleles Kabel, die Laufwerke "
     "und Drucker des Servers (INTERSVR) erscheinen am Client. CONFIG.SYS: "
     "DEVICE=C:\\DOS\\INTERLNK.EXE [/DRIVES:n] [/LPT|/COM]. Befehl: INTERLNK [Client:[=]Server:]"),
    ("intersvr",
     "INTERSVR: Startet den Server einer INTERLNK-Verbindung und gibt seine Laufwerke und Drucker "
     "frei. Syntax: INTERSVR [Laufwerk:...] [/X=Laufwerk:...] [/LPT[:n]] [/COM[:n]] [/BAUD:Rate] "
     "[/B]. /X schließt Laufwerke aus, /RCOPY kopiert INTERLNK zum Client."),
    ("keyb*",
     "KEYB: Lädt die Tastaturbelegung eines Landes. Syntax: KEYB [xx[,[yyy][,[Laufwerk:][Pfad]"
     "Datei]]] [/E] [/ID:nnn], z.B. KEYB GR,,C:\\DOS\\KEYBOARD.SYS für Deutsch. KEYB allein zeigt "
     "die Belegung. Strg+Alt+F1 schaltet auf US-Belegung, Strg+Alt+F2 zurück."),
    ("label*",
     "LABEL: Erstellt, ändert oder löscht die Bezeichnung (den Namen) eines Datenträgers. Syntax: "
     "LABEL [Laufwerk:][Name], der Name hat bis zu 11 Zeichen. Ohne Namen fragt LABEL nach einem "
     "neuen, die Eingabetaste allein löscht ihn nach Rückfrage. Anzeigen: VOL."),
    ("lh",
     "LH: Kurzform von LOADHIGH. Lädt ein Programm in den oberen Speicher und spart so "
     "konventionellen Speicher, z.B. in AUTOEXEC.BAT: LH C:\\DOS\\DOSKEY oder LH /L:1 "
     "C:\\DOS\\SHARE.EXE. Braucht HIMEM.SYS, EMM386 und DOS=UMB in CONFIG.SYS."),
    ("loadfix",
     "LOADFIX: Lädt ein Programm oberhalb der ersten 64 KB des Arbeitsspeichers. Hilft bei "
     "Programmen, die ganz unten im Speicher nicht laufen und z.B. mit der Meldung \"Packed file "
     "corrupt\" abbrechen. Syntax: LOADFIX [Laufwerk:][Pfad]Dateiname [Parameter]."),
    ("loadhigh",
     "LOADHIGH (Kurzform LH): Lädt ein Programm in einen oberen Speicherblock. Syntax: LOADHIGH "
     "[/L:Bereich[,min][;...]] [/S] [Laufwerk:][Pfad]Dateiname [Parameter]. /L wählt die Bereiche, "
     "/S nur für MEMMAKER. Braucht HIMEM.SYS, EMM386 und DOS=UMB."),
    ("md",
     "MD: Kurzform von MKDIR, legt ein neues Verzeichnis an. Syntax: MD [Laufwerk:]Pfad, z.B. MD "
     "C:\\TEXTE oder MD BRIEFE im aktuellen Verzeichnis. Fehlende übergeordnete Verzeichnisse "
     "werden nicht mit angelegt. Entfernen mit RD."),
    ("mem*",
     "MEM: Zeigt belegten und freien Speicher (konventionell, oberer Speicher, EMS, XMS) und "
     "geladene Programme. Syntax: MEM [/C|/D|/F|/M Modul] [/P]. /C Programme in konventionellem "
     "und oberem Speicher, /D Einzelheiten, /F freie Bereiche, /P seitenweise."),
    ("memmaker",
     "MEMMAKER: Optimiert den Arbeitsspeicher, indem es CONFIG.SYS und AUTOEXEC.BAT so ändert, "
     "daß Treiber und residente Programme in den oberen Speicher geladen werden. Syntax: "
     "MEMMAKER [/BATCH] [/SWAP:Laufwerk] [/UNDO] [/W:n,m]. /UNDO macht alles rückgängig."),
    ("mkdir",
     "MKDIR (Kurzform MD): Legt ein neues Verzeichnis an. Syntax: MKDIR [Laufwerk:]Pfad, z.B. "
     "MKDIR C:\\SPIELE. Ein Name hat bis zu 8 Zeichen und eine Erweiterung mit bis zu 3 Zeichen. "
     "Das übergeordnete Verzeichnis muß schon bestehen."),
    ("mode*",
     "MODE: Stellt Geräte ein. Beispiele: MODE CO80 oder MODE CON LINES=50 (Bildschirm, braucht "
     "ANSI.SYS), MODE CON RATE=32 DELAY=1 (Tastatur), MODE COM1:9600,N,8,1 (serielle "
     "Schnittstelle), MODE LPT1=COM1 (Umleitung). MODE Gerät /STATUS zeigt die Einstellung."),
    ("more*",
     "MORE: Zeigt eine Ausgabe bildschirmweise an und wartet nach jeder Seite auf eine Taste. "
     "Syntax: MORE < [Laufwerk:][Pfad]Dateiname oder Befehl | MORE, z.B. TYPE LIESMICH.TXT | MORE "
     "oder DIR | MORE. Abbrechen mit Strg+C."),
    ("move",
     "MOVE: Verschiebt Dateien in ein anderes Verzeichnis oder benennt Verzeichnisse um. Syntax: "
     "MOVE [/Y|/-Y] [Laufwerk:][Pfad]Dateiname[,...] Ziel. /Y überschreibt ohne Rückfrage, /-Y "
     "fragt nach. Beispiele: MOVE *.TXT C:\\TEXTE oder MOVE C:\\ALT C:\\NEU"),
    ("msav",
     "MSAV: Microsoft Anti-Virus durchsucht Datenträger nach Viren und entfernt sie. Syntax: MSAV "
     "[Laufwerk:] [/S|/C] [/R] [/A|/L] [/N] [/P] [/F]. /S nur suchen, /C suchen und entfernen, /A "
     "alle Laufwerke außer A: und B:, /L lokale, /R Bericht MSAV.RPT."),
    ("msbackup",
     "MSBACKUP: Microsoft Backup sichert Dateien auf Disketten, vergleicht und stellt sie wieder "
     "her, vollständig, inkrementell oder differenziell. Syntax: MSBACKUP [Einstellungsdatei] "
     "[/BW|/LCD|/MDA]. Zurückholen mit MSBACKUP, nicht mit RESTORE."),
    ("mscdex",
     "MSCDEX: Macht CD-ROM-Laufwerke zugänglich. In AUTOEXEC.BAT: MSCDEX /D:Treiber [/D:...] [/E] "
     "[/K] [/S] [/V] [/L:Buchstabe] [/M:Puffer]. /D Name des CD-ROM-Treibers aus CONFIG.SYS, /L "
     "Laufwerksbuchstabe, /M Anzahl Puffer, /E Puffer im Expansionsspeicher."),
    ("msd",
     "MSD: Die Microsoft-Diagnose zeigt technische Angaben zum Rechner: Prozessor, Speicher, "
     "Grafik, Laufwerke, Schnittstellen, Interrupts, Treiber. Syntax: MSD [/B] [/I] "
     "[/F[Laufwerk:][Pfad]Datei]. /B schwarzweiß, /I ohne Erkennung beim Start, /F Bericht."),
    ("nlsfunc",
     "NLSFUNC: Lädt die Unterstützung für landesspezifische Angaben, die CHCP zum Wechseln der "
     "Codeseite braucht. Syntax: NLSFUNC [[Laufwerk:][Pfad]Datei], Datei ist die Länderdatei "
     "(Vorgabe COUNTRY.SYS). In CONFIG.SYS: INSTALL=C:\\DOS\\NLSFUNC.EXE"),
    ("path",
     "PATH: Legt fest, in welchen Verzeichnissen MS-DOS Programme (COM, EXE, BAT) sucht, die "
     "nicht im aktuellen Verzeichnis liegen. Syntax: PATH [[Laufwerk:]Pfad[;...]], z.B. PATH "
     "C:\\DOS;C:\\WINDOWS. PATH ; löscht den Suchpfad, PATH allein zeigt ihn an."),
    ("pause_",
     "PAUSE: Hält eine Batch-Datei an, zeigt eine Meldung und wartet auf einen Tastendruck. "
     "Syntax: PAUSE. An dieser Stelle kann man die Batch-Datei mit Strg+C abbrechen. PAUSE >NUL "
     "wartet ohne Meldung, ein ECHO davor kann einen eigenen Text zeigen."),
    ("power",
     "POWER: Spart auf tragbaren Rechnern Strom, wenn Programme und Geräte ruhen. Braucht "
     "DEVICE=C:\\DOS\\POWER.EXE in CONFIG.SYS. Syntax: POWER [ADV[:MAX|REG|MIN]|STD|OFF]. "
     "ADV:MAX spart am meisten, STD nutzt nur die APM-Funktionen, OFF schaltet ab."),
    ("print*",
     "PRINT: Druckt Textdateien im Hintergrund, während man weiterarbeitet. Syntax: PRINT "
     "[/D:Gerät] [/Q:n] [/T] [[Laufwerk:][Pfad]Dateiname[...]] [/C] [/P]. /D Drucker, z.B. LPT1, "
     "/Q Länge der Warteschlange, /T leert sie, /C entfernt Dateien, /P fügt hinzu."),
    ("prompt",
     "PROMPT: Legt die Eingabeaufforderung fest. Syntax: PROMPT [Text]. Codes: $P Laufwerk und "
     "Pfad, $G Zeichen >, $N Laufwerk, $D Datum, $T Uhrzeit, $V Version, $_ neue Zeile, $$ "
     "Zeichen $. Üblich ist PROMPT $P$G. PROMPT allein stellt die Vorgabe wieder her."),
    ("qbasic*",
     "QBASIC: Startet die Programmierumgebung MS-DOS QBasic zum Schreiben und Ausführen von "
     "BASIC-Programmen. Syntax: QBASIC [/B] [/EDITOR] [/G] [/H] [/MBF] [/NOHI] [[/RUN] "
     "[Laufwerk:][Pfad]Dateiname]. /RUN führt das Programm gleich aus, /B schwarzweiß."),
    ("rd",
     "RD: Kurzform von RMDIR, entfernt ein leeres Verzeichnis. Syntax: RD [Laufwerk:]Pfad. Das "
     "Verzeichnis darf keine Dateien (auch keine versteckten) und Unterverzeichnisse enthalten "
     "und nicht das aktuelle sein. Ganze Bäume löscht DELTREE."),
    ("rem_",
     "REM: Leitet eine Bemerkung in einer Batch-Datei oder in CONFIG.SYS ein, die nicht ausgeführt "
     "wird. Syntax: REM [Text]. Bei ECHO ON erscheint die Zeile auf dem Bildschirm. Mit REM "
     "schaltet man Befehle vorübergehend ab, ohne sie zu löschen."),
    ("ren",
     "REN: Kurzform von RENAME, benennt Dateien um. Syntax: REN [Laufwerk:][Pfad]Dateiname1 "
     "Dateiname2. Platzhalter sind erlaubt, z.B. REN *.TXT *.BAK. Der neue Name steht ohne "
     "Laufwerk und Pfad, die Datei bleibt, wo sie ist. Verzeichnisse benennt MOVE um."),
    ("rename",
     "RENAME (Kurzform REN): Gibt einer oder mehreren Dateien einen neuen Namen. Syntax: RENAME "
     "[Laufwerk:][Pfad]Dateiname1 Dateiname2, z.B. RENAME BRIEF.TXT BRIEF.ALT. Gibt es den neuen "
     "Namen schon, meldet MS-DOS einen Fehler und benennt nichts um."),
    ("replace",
     "REPLACE: Ersetzt Dateien im Ziel durch gleichnamige aus der Quelle oder fügt neue hinzu. "
     "Syntax: REPLACE [Laufwerk:][Pfad]Dateiname [Laufwerk:][Pfad] [/A] [/P] [/R] [/W] [/S] [/U]. "
     "/A nur neue, /U nur ältere ersetzen, /S Unterverz., /P Rückfrage."),
    ("restore*",
     "RESTORE: Stellt Dateien wieder her, die mit BACKUP älterer MS-DOS-Versionen gesichert "
     "wurden. Syntax: RESTORE Laufwerk1: Laufwerk2:[Pfad[Dateiname]] [/S] [/P] [/B:Datum] "
     "[/A:Datum] [/M] [/N] [/D]. /S mit Unterverzeichnissen, /P Rückfrage, /D nur anzeigen."),
    ("rmdir",
     "RMDIR (Kurzform RD): Entfernt ein Verzeichnis, das leer ist. Syntax: RMDIR "
     "[Laufwerk:]Pfad, z.B. RMDIR C:\\ALT. Vorher Dateien mit DEL und Unterverzeichnisse mit "
     "RMDIR entfernen, versteckte Dateien mit ATTRIB sichtbar machen. Schneller: DELTREE."),
    ("scandisk*",
     "SCANDISK: Prüft und repariert Datenträger (FAT, Verzeichnisse, verlorene Cluster, auf "
     "Wunsch die Oberfläche). Syntax: SCANDISK [Laufwerk:...|/ALL] [/AUTOFIX [/NOSAVE]] "
     "[/CHECKONLY] [/SURFACE] [/UNDO]. /ALL alle lokalen Laufwerke, /AUTOFIX ohne Rückfrage."),
    ("set",
     "SET: Zeigt, setzt oder löscht Umgebungsvariablen. Syntax: SET [Variable=[Text]]. SET allein "
     "zeigt alle, SET NAME=Wert setzt, SET NAME= löscht. In Batch-Dateien setzt %NAME% den Wert "
     "ein. Bekannte Variablen: PATH, PROMPT, TEMP, COMSPEC, DIRCMD."),
    ("setver*",
     "SETVER: Pflegt die Versionstabelle, mit der MS-DOS älteren Programmen eine andere "
     "Versionsnummer meldet. Braucht DEVICE=C:\\DOS\\SETVER.EXE in CONFIG.SYS. Syntax: SETVER "
     "[Dateiname n.nn] oder SETVER Dateiname /DELETE. SETVER allein zeigt die Tabelle."),
    ("share*",
     "SHARE: Lädt die Unterstützung für gemeinsamen Dateizugriff und Dateisperren. Syntax: SHARE "
     "[/F:Platz] [/L:Sperren]. /F Speicher für Dateinamen (Vorgabe 2048 Bytes), /L Anzahl der "
     "Sperren (Vorgabe 20). Auch mit INSTALL=C:\\DOS\\SHARE.EXE in CONFIG.SYS."),
    ("shift_",
     "SHIFT: Verschiebt in Batch-Dateien die ersetzbaren Parameter um eine Stelle: %1 wird zu %0, "
     "%2 zu %1 und so fort. So erreicht man mehr als neun Parameter, meist in einer Schleife mit "
     "IF und GOTO. Syntax: SHIFT (ohne Parameter)."),
    ("smartdrive*",
     "SMARTDRV (SMARTDrive): Legt einen Festplatten-Cache im Erweiterungsspeicher an. Syntax: "
     "SMARTDRV [/X] [[Laufwerk[+|-]]...] [/U] [/C|/R] [/L] [/V|/Q|/S] [Größe [Windows-Größe]]. "
     "/C schreibt den Cache auf die Platte, /S Status, /X ohne Schreibcache."),
    ("sort*",
     "SORT: Liest Zeilen, sortiert sie und gibt sie aus. Syntax: SORT [/R] [/+n] [< Quelle] [> "
     "Ziel] oder Befehl | SORT. /R sortiert absteigend, /+n ab Spalte n. Beispiele: SORT < "
     "NAMEN.TXT > LISTE.TXT oder DIR | SORT"),
    ("subst*",
     "SUBST: Ordnet einem Pfad einen Laufwerksbuchstaben zu, ein Verzeichnis erscheint dann wie "
     "ein Laufwerk. Syntax: SUBST [Laufwerk1: [Laufwerk2:]Pfad], z.B. SUBST X: C:\\TEXTE. SUBST "
     "X: /D hebt die Zuordnung auf, SUBST allein zeigt alle an."),
    ("sys*",
     "SYS: Überträgt die Systemdateien von MS-DOS und COMMAND.COM auf einen Datenträger und macht "
     "ihn startfähig. Syntax: SYS [Laufwerk1:][Pfad] Laufwerk2:. Laufwerk1 ist die Quelle der "
     "Systemdateien, Laufwerk2 das Ziel. Beispiel: SYS A:"),
    ("time",
     "TIME: Zeigt die Uhrzeit an und fragt nach einer neuen. Syntax: TIME "
     "[Stunden:[Minuten[:Sekunden[,Hundertstel]]]], z.B. TIME 14:30. Die Eingabetaste allein "
     "behält die Uhrzeit bei. Das Format richtet sich nach COUNTRY in CONFIG.SYS."),
    ("tree*",
     "TREE: Zeigt die Verzeichnisstruktur eines Laufwerks oder Pfads als Baum an. Syntax: TREE "
     "[Laufwerk:][Pfad] [/F] [/A]. /F zeigt auch die Dateien jedes Verzeichnisses, /A einfache "
     "Zeichen statt Grafikzeichen. Beispiel: TREE C:\\ /F | MORE"),
    ("type",
     "TYPE: Zeigt den Inhalt einer Textdatei an. Syntax: TYPE [Laufwerk:][Pfad]Dateiname, "
     "Platzhalter sind nicht erlaubt. Lange Dateien seitenweise mit TYPE Datei | MORE, drucken "
     "mit TYPE Datei >PRN."),
    ("undelete*",
     "UNDELETE: Stellt gelöschte Dateien wieder her, wenn ihr Platz nicht überschrieben ist. "
     "Syntax: UNDELETE [[Laufwerk:][Pfad]Dateiname] [/LIST|/ALL] [/DT|/DS|/DOS] [/S|/T] "
     "[/LOAD|/UNLOAD|/STATUS|/PURGE]. /LIST zeigt an, /ALL ohne Rückfrage, /S Löschschutz."),
    ("unformat*",
     "UNFORMAT: Macht ein FORMAT ohne /U rückgängig oder stellt eine Festplatte nach "
     "Verzeichnisschäden wieder her. Syntax: UNFORMAT Laufwerk: [/L] [/TEST] [/P]. /TEST zeigt "
     "nur, was geschähe, /L listet Dateien, /P druckt. Gleich nach FORMAT nutzen."),
    ("ver",
     "VER: Zeigt die Versionsnummer von MS-DOS an, z.B. MS-DOS Version 6.22. Syntax: VER (ohne "
     "Parameter). Hilft festzustellen, welche Befehle zur Verfügung stehen. Einem Programm eine "
     "andere Version melden kann SETVER."),
    ("verify",
     "VERIFY: Schaltet ein oder aus, ob MS-DOS prüft, daß Daten richtig auf den Datenträger "
     "geschrieben wurden. Syntax: VERIFY [ON|OFF]. VERIFY allein zeigt die Einstellung an. ON "
     "verlangsamt das Schreiben. Einzelne Kopien prüfen COPY /V und XCOPY /V."),
    ("vol",
     "VOL: Zeigt die Bezeichnung (den Namen) und die Seriennummer eines Datenträgers an. Syntax: "
     "VOL [Laufwerk:], ohne Laufwerk gilt das aktuelle. Den Namen ändert LABEL, vergeben wird er "
     "auch mit FORMAT /V."),
    ("vsafe",
     "VSAFE: Residentes Programm, das ständig auf Viren achtet und bei verdächtigen Vorgängen "
     "warnt. Syntax: VSAFE [/Option[+|-]...] [/NE] [/NX] [/Ax|/Cx] [/N] [/D] [/U]. /U entfernt "
     "VSAFE, Alt+V zeigt die Optionen. Für Windows dazu MWAVTSR.EXE laden."),
    ("xcopy*",
     "XCOPY: Kopiert Dateien und ganze Bäume. Syntax: XCOPY Quelle [Ziel] [/A|/M] "
     "[/D:Datum] [/P] [/S [/E]] [/V] [/W] [/Y|/-Y]. /S mit Unterverzeichnissen, /E auch leere, /A "
     "bzw. /M nur mit Archivattribut (/M löscht es), /D ab Datum, /P Rückfrage, /V prüft."),
]


def problems(entry, text):
    found = []
    try:
        size = len(text.encode("cp1252"))
    except UnicodeEncodeError as error:
        return [f"{entry}: not Windows-1252: {error}"]
    if not 1 <= size <= MAX_BYTES:
        found.append(f"{entry}: {size} bytes")
    if text != text.strip() or "\r" in text or "\n" in text:
        found.append(f"{entry}: blanks at an end or a line break")
    if len(text) > 1 and text[0] == text[-1] and text[0] in "\"'":
        found.append(f"{entry}: enclosed in quotation marks")
    return found


def main():
    errors = [p for entry, text in ENTRIES for p in problems(entry, text)]
    if len(ENTRIES) != 94:
        errors.append(f"{len(ENTRIES)} entries, not 94")
    if errors:
        sys.exit("\n".join(errors))
    lines = []
    for number, (_, text) in enumerate(ENTRIES):
        lines += [f"[{number}]", f"Message={text}"]
    target = pathlib.Path(__file__).resolve().parent.parent / "data" / "befehl.Dat"
    target.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1252"))
    print(f"{target}: {len(ENTRIES)} sections")


if __name__ == "__main__":
    main()
