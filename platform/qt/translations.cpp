// The toolkit's own texts in German: its German translations, and ours for what they leave in English.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

#include "platform/qt/qt_peer.h"

namespace {
struct Text {
  const char* context;  // nullptr: in every context
  const char* english;
  const char* german;
};
const Text kTexts[] = {
    // The class library's wording in its common dialogs.
    {nullptr, "&Font", "Schrift&art:"},
    {nullptr, "Font st&yle", "Schrift&schnitt:"},
    {nullptr, "&Size", "&Grad:"},
    {nullptr, "Effects", "Darstellung"},
    {nullptr, "Stri&keout", "Durch&gestrichen"},
    {nullptr, "&Underline", "&Unterstrichen"},
    {nullptr, "Sample", "Muster"},
    {nullptr, "Wr&iting System", "Sk&ript:"},
    {nullptr, "&Basic colors", "&Grundfarben:"},
    {nullptr, "&Custom colors", "&Benutzerdefinierte Farben:"},
    {nullptr, "&Add to Custom Colors", "&Farbe hinzufügen"},
    {nullptr, "&Pick Screen Color", "Farbe vom &Bildschirm"},
    {nullptr, "Hu&e:", "&Farbton:"},
    {nullptr, "&Sat:", "&Sätt.:"},
    {nullptr, "&Val:", "&Hell.:"},
    {nullptr, "&Red:", "&Rot:"},
    {nullptr, "&Green:", "Gr&ün:"},
    {nullptr, "Bl&ue:", "Bl&au:"},
    {nullptr, "Printer", "Drucker"},
    {nullptr, "P&roperties", "&Eigenschaften..."},
    {nullptr, "Location:", "Standort:"},
    {nullptr, "Type:", "Typ:"},
    {nullptr, "Output &file:", "&Ausgabedatei:"},
    {nullptr, "&Options >>", "&Optionen >>"},
    {nullptr, "&Options <<", "&Optionen <<"},
    {nullptr, "Local file", "Lokale Datei"},
    {nullptr, "Write PDF file", "PDF-Datei"},
    {nullptr, "Copies:", "Exemplare:"},
    {nullptr, "Print range", "Druckbereich"},
    {nullptr, "Print all", "&Alles"},
    {nullptr, "Pages from", "&Seiten von"},
    {nullptr, "Selection", "&Markierung"},
    {nullptr, "Current Page", "Aktuelle Seite"},
    {nullptr, "Collate", "Sortieren"},
    {nullptr, "Reverse", "Umgekehrte Reihenfolge"},
    {nullptr, "Output Settings", "Ausgabe"},
    {nullptr, "Color Mode", "Farbmodus"},
    {nullptr, "Color", "Farbe"},
    {nullptr, "Grayscale", "Graustufen"},
    // The tabbed notebook's scroll buttons, as a screen reader names them.
    {"QTabBar", "Scroll Left", "Nach links blättern"},
    {"QTabBar", "Scroll Right", "Nach rechts blättern"},
    // Clearer than the toolkit's own: the folder may be missing as well.
    {"QPrintDialog", "File %1 is not writable.\nPlease choose a different file name.",
     "Die Datei %1 kann nicht geschrieben werden.\nBitte wählen Sie einen anderen Dateinamen."},
};

// The font dialog finds a font's style in its list by these names, which are the fonts' own and
// English; translated, it would lose a bold or italic font it is opened with.
const char* const kStyleNames[] = {"Normal", "Thin",  "Extra Light", "Light",  "Medium", "Demi Bold",
                                   "Bold",   "Extra Bold", "Black", "Italic", "Oblique"};

bool IsStyleName(const char* context, const char* source) {
  if (!context || std::strcmp(context, "QFontDatabase") != 0) return false;
  for (const char* name : kStyleNames)
    if (std::strcmp(name, source) == 0) return true;
  return false;
}

class ProgramTexts : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (!source) return QString();
    if (IsStyleName(context, source)) return QString::fromUtf8(source);
    for (const Text& t : kTexts)
      if (std::strcmp(t.english, source) == 0 && (!t.context || (context && std::strcmp(t.context, context) == 0)))
        return QString::fromUtf8(t.german);
    return QString();
  }
};
}  // namespace

void InstallGermanTranslations() {
  static QTranslator toolkit;
  static ProgramTexts ours;
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (const QString& dir : {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral("/usr/share/qt6/translations")})
    if (toolkit.load(QStringLiteral("qtbase_de"), dir)) break;
  QCoreApplication::installTranslator(&toolkit);
  QCoreApplication::installTranslator(&ours);  // asked first
  // What the toolkit formats by the default locale reads German too, whatever locale the desktop
  // runs in (the file dialog's list asks the system's locale and is made German by the dialog
  // itself); the programs' own dates follow WIN.INI's [intl].
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}
