/*
 * Supplies the viewer's built-in help on using help, as text in the help file format that
 * ShowHelpOnHelp parses on each call and shows like a file from disk.
 */
#include "platform/winhelp/help_window.h"

// The text goes to ParseHelpFile without the encoding test of LoadHelpFile, so it has to be UTF-8.
// A fault in it makes ShowHelpOnHelp return without a message; after an edit, make sure that each
// jump has its topic and no topic name occurs twice.
const char* HelpOnHelpText() {
  // In this raw string a closing parenthesis directly followed by a double quote ends the text.
  // Lines indented by two blanks continue the list item above them; four blanks would start an
  // example block.
  return R"(.helptitle Hilfe benutzen
.contents inhalt

.topic inhalt
.title Hilfe benutzen
.keywords Hilfe benutzen; Inhalt
Die Hilfe zeigt zu einem Programm Erklärungen an, die Sie während der Arbeit lesen können.
Jede Erklärung ist ein Thema. Grün unterstrichene Wörter sind Sprünge: Ein Klick darauf
zeigt das Thema, von dem das Wort spricht.

- [Die Schaltflächen der Hilfe](schaltflaechen)
- [Nach einem Thema suchen](suchen)
- [Hilfe aus einem Programm aufrufen](aufrufen)

.topic schaltflaechen
.title Die Schaltflächen der Hilfe
.keywords Schaltflächen; Inhalt; Zurück; Blättern
Unter der Menüleiste stehen die Schaltflächen der Hilfe:

- **Inhalt** zeigt das Inhaltsverzeichnis der Hilfedatei.
- **Suchen** öffnet das Dialogfeld, in dem Sie ein Thema über ein Stichwort finden.
- **Zurück** zeigt das Thema, das Sie zuvor gelesen haben, und so fort bis zum ersten.
- **<<** und **>>** blättern zum vorigen und zum nächsten Thema der Datei.

Siehe auch: [Nach einem Thema suchen](suchen)

.topic suchen
.title Nach einem Thema suchen
.keywords Suchen; Stichwort; Themen auflisten
So finden Sie ein Thema über ein Stichwort:

- Wählen Sie die Schaltfläche **Suchen**.
- Geben Sie die ersten Buchstaben eines Wortes ein. Die Liste springt zum ersten Stichwort,
  das so beginnt. Sie können ein Stichwort auch in der Liste anklicken.
- Wählen Sie **Themen auflisten**. Unten erscheinen die Themen zu diesem Stichwort.
- Wählen Sie ein Thema und dann **Gehe zu**.

Mit **Schließen** verlassen Sie das Dialogfeld, ohne ein Thema zu wählen.

.topic aufrufen
.title Hilfe aus einem Programm aufrufen
.keywords F1; Hilfe aufrufen
In den meisten Programmen öffnet die Taste F1 die Hilfe zu dem Fenster, in dem Sie gerade
arbeiten. Die Schaltfläche **Hilfe** eines Dialogfelds zeigt die Erklärung zu diesem
Dialogfeld. Im Menü **Hilfe** eines Programms finden Sie das Inhaltsverzeichnis und das
Suchen nach Stichwörtern.

Die Hilfe bleibt geöffnet, bis Sie sie im Menü **Datei** mit **Beenden** schließen. Ruft
ein Programm die Hilfe erneut auf, zeigt dasselbe Fenster das neue Thema.
)";
}
