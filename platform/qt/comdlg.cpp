// The common dialogs on Qt's own dialogs, with the class library's German titles.
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QIcon>
#include <QPixmap>
#include <cmath>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLocale>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QUrl>
#include <vector>

#include "platform/qt/printer.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/comdlg.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/text.h"

namespace {
// A modal dialog comes first, so that a dialog opened from it stacks above it and isn't blocked by
// it. With no active window the result is null and the dialog has no parent.
QWidget* DialogParent() {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  return QApplication::activeWindow();
}

// Host paths are UTF-8, while the program's own strings go through ToQ and FromQ. Mixing the two
// pairs would garble umlauts in file names.
QString HostQ(const std::string& host) { return QString::fromUtf8(host.c_str()); }
std::string HostOf(const QString& path) { return path.toUtf8().toStdString(); }

struct DosFileType {
  QString description;  // as the program gives it: "Alle Dateien (*.*)"
  QString qtFilter;     // what Qt matches: "Alle Dateien (*)"
};

// "Batch-Dateien (*.bat)|*.bat|..." as Qt name filters. DOS "*.*" matches every name, with or
// without a dot, so Qt gets "*" for it; the combo box shows the program's own descriptions.
std::vector<DosFileType> FileTypesOf(const std::string& filter) {
  QStringList parts = ToQ(filter).split(QLatin1Char('|'));
  std::vector<DosFileType> out;
  // Descriptions and patterns come in pairs. A last description without its pattern is dropped,
  // and a filter without any '|' gives no types.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    // "Texte|*.txt;*.*" yields the patterns "*.txt" and "*", and so the Qt filter "Texte (*.txt
    // *)", while the description stays "Texte".
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& p : patterns)
      if (p.trimmed() == QLatin1String("*.*")) p = QStringLiteral("*");
    out.push_back({parts[i], parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')')});
  }
  return out;
}

// A backslash or a leading drive letter marks a DOS path: "C:brief.txt" and "texte\brief.txt" are,
// "brief.txt" and "/tmp/brief.txt" are not. The letter must be ASCII, so "Ä:" doesn't count as a
// drive.
bool IsDosPath(const QString& text) {
  return text.contains(QLatin1Char('\\')) ||
         (text.size() >= 2 && text[1] == QLatin1Char(':') && text[0].isLetter() && text[0].unicode() < 0x80);
}

// The file list's sizes and dates in German: the toolkit formats them by the desktop's locale.
class GermanFileCells : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    // In QFileSystemModel column 1 is the size and column 3 the date; other cells and roles pass
    // through unchanged.
    if (role != Qt::DisplayRole || !files || (index.column() != 1 && index.column() != 3))
      return QIdentityProxyModel::data(index, role);
    // The view's index belongs to this proxy, but the file model understands only its own indexes.
    QModelIndex source = mapToSource(index);
    static const QLocale german(QLocale::German, QLocale::Germany);
    if (index.column() == 3) return german.toString(files->lastModified(source), QLocale::ShortFormat);
    if (files->isDir(source)) return QIdentityProxyModel::data(index, role);
    return german.formattedDataSize(files->size(source));
  }
};

// The Windows file dialog on Qt's own: the program's title, file types and options, DOS names in
// the file-name box and out of it, the platform's drives in the side bar.
class FileDialog : public QFileDialog {
 public:
  // The steps depend on their order. Qt's own dialog must be chosen first, because the proxy model
  // and the findChild calls need its widgets. The start directory is set before the file name is
  // selected in it.
  FileDialog(TOpenDialog& owner, bool save) : QFileDialog(DialogParent()), owner_(owner), save_(save) {
    setWindowTitle(TitleText());
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::DontConfirmOverwrite, true);  // asked in accept(), in German
    setAcceptMode(save ? AcceptSave : AcceptOpen);
    setProxyModel(new GermanFileCells(this));
    setFileMode(AnyFile);  // the options below decide what may be chosen
    if (!owner.DefaultExt.empty()) setDefaultSuffix(ToQ(owner.DefaultExt));
    setLabelText(LookIn, QStringLiteral("&Suchen in:"));
    setLabelText(FileName, QStringLiteral("Datei&name:"));
    setLabelText(FileType, QStringLiteral("Datei&typ:"));
    setLabelText(Accept, save ? QStringLiteral("&Speichern") : QStringLiteral("Ö&ffnen"));
    setLabelText(Reject, QStringLiteral("Abbrechen"));
    LabelFields();
    SetDrives();
    SetFileTypes();
    SetStart();
    // This has to come before selectFile, because OfferHistory empties the name field.
    if (owner.FileEditStyle == fsComboBox) OfferHistory();
    if (!owner.FileName().empty()) selectFile(ToQ(ExtractFileName(owner.FileName())));
  }

  const std::string& Chosen() const { return chosen_; }

  // Qt gives only the name label its field: the others showed their "&" instead of underlining
  // the letter that, as on Windows, moves to the field with Alt.
  void LabelFields() {
    // These are the object names Qt gives its widgets. If one isn't found, that pair is skipped
    // and its label stays as it was.
    const char* pairs[][2] = {{"lookInLabel", "lookInCombo"}, {"fileNameLabel", "fileNameEdit"},
                              {"fileTypeLabel", "fileTypeCombo"}};
    for (auto& pair : pairs) {
      auto* label = findChild<QLabel*>(QLatin1String(pair[0]));
      auto* field = findChild<QWidget*>(QLatin1String(pair[1]));
      if (label && field) label->setBuddy(field);
    }
  }

  // Takes over the checks of QFileDialog::accept for a typed name. Each return before the end
  // leaves the dialog open for another try. At the end QDialog::accept is called directly, since
  // QFileDialog's version would run Qt's own checks and messages on top.
  void accept() override {
    QLineEdit* edit = NameEdit();
    QString text = edit ? edit->text().trimmed() : QString();
    if (text.isEmpty()) return QFileDialog::accept();
    QString path;
    if (IsDosPath(text)) {
      // An empty result means the path couldn't be mapped to the host, which is reported as an
      // invalid drive.
      std::string host = DosToHost(FromQ(text));
      if (host.empty()) return Warn(FromQ(text) + ansi("\nDas Laufwerk ist ungültig."));
      path = HostQ(host);
    } else {
      // Other names count from the directory the dialog shows, not from the program's current one.
      // An absolute host path stays as it is.
      path = QDir(directory()).absoluteFilePath(text);
    }
    path = QDir::cleanPath(path);
    QFileInfo info(path);
    // Naming a directory moves into it instead of choosing it: with /a/b shown, ".." becomes
    // /a/b/.., is cleaned to /a, and the list goes there with an empty name field.
    if (info.isDir()) {
      setDirectory(path);
      edit->clear();
      return;
    }
    std::string dos = HostToDos(HostOf(path));
    // The program gets the name in its ANSI code page. A character missing there would come back
    // changed and name a different file, so the name must survive the way to ANSI and back.
    if (dos.empty() || AnsiToUtf8(Utf8ToAnsi(HostOf(path))) != HostOf(path))
      return Warn(FromQ(text) + ansi("\nDer Dateiname ist ungültig."));
    // ofFileMustExist also tests the directory, so that a wrong path gets the message about the
    // path rather than the one about the file.
    if ((owner_.Options & (ofPathMustExist | ofFileMustExist)) && !info.dir().exists())
      return Warn(dos + ansi("\nDer Pfad existiert nicht.\nÜberprüfen Sie, ob der richtige Pfad angegeben wurde."));
    if ((owner_.Options & ofFileMustExist) && !info.exists())
      return Warn(dos + ansi("\nDatei nicht gefunden.\nÜberprüfen Sie, ob der richtige Dateiname angegeben wurde."));
    // Only an explicit Yes goes on; any other answer returns to the open dialog with the name
    // still in its field.
    if (save_ && (owner_.Options & ofOverwritePrompt) && info.exists() &&
        MessageBox(dos + ansi(" ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?"), FromQ(TitleText()),
                   MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
      return;
    chosen_ = dos;
    QDialog::accept();
  }

 private:
  QLineEdit* NameEdit() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

  QString TitleText() const {
    if (!owner_.Title.empty()) return ToQ(owner_.Title);
    return save_ ? QStringLiteral("Speichern unter") : QStringLiteral("Öffnen");
  }

  void Warn(const std::string& text) { MessageBox(text, FromQ(TitleText()), MB_OK | MB_ICONEXCLAMATION); }

  void SetDrives() {
    QList<QUrl> drives;
    for (const auto& drive : DriveRoots()) drives << QUrl::fromLocalFile(HostQ(drive.second));
    setSidebarUrls(drives);
  }

  void SetFileTypes() {
    std::vector<DosFileType> types = FileTypesOf(owner_.Filter);
    if (types.empty()) return;
    QStringList filters;
    for (const DosFileType& t : types) filters << t.qtFilter;
    setNameFilters(filters);
    // FilterIndex counts from 1. With three types, 2 selects the second entry at index 1, while 0
    // or 7 falls back to the first.
    int index = owner_.FilterIndex >= 1 && owner_.FilterIndex <= int(types.size()) ? owner_.FilterIndex - 1 : 0;
    selectNameFilter(filters[index]);
    auto* combo = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    // The descriptions replace the entries only after selectNameFilter, which looks for the Qt
    // filter text. The counts must agree, or a description could land on the wrong type.
    if (combo && combo->count() == int(types.size()))
      for (int i = 0; i < combo->count(); ++i) combo->setItemText(i, types[std::size_t(i)].description);
  }

  // Windows starts in InitialDir, else in the directory of FileName, else in the current one.
  void SetStart() {
    std::string dir = owner_.InitialDir;
    if (dir.empty() && !owner_.FileName().empty()) dir = ExtractFilePath(ExpandFileName(owner_.FileName()));
    std::string host = dir.empty() ? std::string() : DosToHost(dir);
    // A directory that can't be mapped or doesn't exist falls back to the current one, so a stale
    // InitialDir doesn't stop the dialog.
    if (host.empty() || !QFileInfo(HostQ(host)).isDir()) host = DosToHost(GetCurrentDir());
    if (!host.empty()) setDirectory(HostQ(host));
  }

  // fsComboBox: the file-name box drops down the names of the history list.
  void OfferHistory() {
    QLineEdit* edit = NameEdit();
    if (!edit || !layout()) return;
    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("fileNameCombo"));
    combo->setInsertPolicy(QComboBox::NoInsert);
    // replaceWidget hands back the old layout item, which the caller must delete. The edit itself
    // survives and moves into the combo box.
    delete layout()->replaceWidget(edit, combo);
    // The dialog's completer for file names is kept and set again, whatever setLineEdit does with
    // it. The edit also keeps its object name, so NameEdit() still finds it inside the combo box.
    QCompleter* completer = edit->completer();
    combo->setLineEdit(edit);
    edit->setCompleter(completer);
    // The focus stays on the edit itself: the file dialog only leaves the name alone while it
    // has the focus.
    edit->setFocusProxy(nullptr);
    combo->setFocusProxy(edit);
    if (TStrings* history = owner_.HistoryList)
      for (int i = 0; i < history->Count(); ++i) combo->addItem(ToQ(history->Get(i)));
    // Adding the first item may select it and put its text in the edit. Both are reset, so that no
    // old name looks like the user's choice.
    combo->setCurrentIndex(-1);
    edit->clear();
    if (auto* label = findChild<QLabel*>(QStringLiteral("fileNameLabel"))) label->setBuddy(combo);
  }

  TOpenDialog& owner_;
  bool save_;
  std::string chosen_;
};
}  // namespace

bool TOpenDialog::Run(bool save) {
  FileDialog dlg(*this, save);
  // chosen_ is filled only when accept() has passed its own checks, so an empty one counts as
  // cancelled. fileName_ and the current directory then stay as they were.
  if (dlg.exec() != QDialog::Accepted || dlg.Chosen().empty()) return false;
  fileName_ = dlg.Chosen();
  if (!(Options & ofNoChangeDir)) SetCurrentDir(ExtractFilePath(fileName_));
  return true;
}

bool TOpenDialog::Execute() { return Run(false); }
bool TSaveDialog::Execute() { return Run(true); }

namespace {
// The class library's captions for the buttons of Qt's dialogs.
void Germanize(QDialog* dlg) {
  // The buttons are found by their standard role, not by caption, so this works in whatever
  // language Qt labelled them.
  for (QDialogButtonBox* box : dlg->findChildren<QDialogButtonBox*>()) {
    if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel)) cancel->setText(QStringLiteral("Abbrechen"));
  }
}

// The font dialog's colours: the sixteen of the Windows palette.
struct NamedColor {
  TColor color;
  const char* name;
};
const NamedColor kFontColors[] = {
    {clBlack, "Schwarz"}, {clMaroon, "Kastanienbraun"}, {clGreen, "Grün"}, {clOlive, "Olivgrün"},
    {clNavy, "Marineblau"}, {clPurple, "Violett"}, {clTeal, "Blaugrün"}, {clGray, "Grau"},
    {clSilver, "Silber"}, {clRed, "Rot"}, {clLime, "Hellgrün"}, {clYellow, "Gelb"},
    {clBlue, "Blau"}, {clFuchsia, "Fuchsia"}, {clAqua, "Aquamarin"}, {clWhite, "Weiß"},
};

// Windows' font dialog offers the colour among the effects; Qt's has none, so it gets a box.
QComboBox* AddColorBox(QFontDialog& dlg, TColor current) {
  // The effects group is known only by its German title. If there is no such group, the box and
  // its label become children of the dialog itself, outside any layout.
  QGroupBox* effects = nullptr;
  for (QGroupBox* g : dlg.findChildren<QGroupBox*>())
    if (g->title() == QStringLiteral("Darstellung")) effects = g;
  auto* combo = new QComboBox(effects ? static_cast<QWidget*>(effects) : &dlg);
  combo->setObjectName(QStringLiteral("fontColorCombo"));
  int index = -1;
  for (const NamedColor& c : kFontColors) {
    QPixmap swatch(16, 12);
    swatch.fill(ToQColor(c.color));
    // The colour travels as the item's data in a qint64, and TFontDialog::Execute must read it
    // back as the same type.
    combo->addItem(QIcon(swatch), QString::fromUtf8(c.name), QVariant::fromValue(static_cast<qint64>(c.color)));
    // The comparison is between the colours as shown, so a TColor of another value that looks the
    // same selects the palette entry. The first match wins.
    if (index < 0 && ToQColor(c.color) == ToQColor(current)) index = combo->count() - 1;
  }
  if (index < 0) {  // a colour outside the palette stays selectable as it is
    combo->addItem(QStringLiteral("Benutzerdefiniert"), QVariant::fromValue(static_cast<qint64>(current)));
    index = combo->count() - 1;
  }
  combo->setCurrentIndex(index);
  auto* label = new QLabel(QStringLiteral("&Farbe:"), combo->parentWidget());
  label->setBuddy(combo);
  if (effects && effects->layout()) {
    effects->layout()->addWidget(label);
    effects->layout()->addWidget(combo);
  }
  return combo;
}

TFontStyles StyleOf(const QFont& f) {
  TFontStyles style = 0;
  if (f.bold()) style |= fsBold;
  if (f.italic()) style |= fsItalic;
  if (f.underline()) style |= fsUnderline;
  if (f.strikeOut()) style |= fsStrikeOut;
  return style;
}
}  // namespace

bool TFontDialog::Execute() {
  QFont start = ToQFont(font_);
  // Qt rejects point sizes of zero or less, hence the lower bound of 1.
  start.setPointSize(std::max(1, font_.Size()));
  QFontDialog dlg(start, DialogParent());
  dlg.setWindowTitle(QStringLiteral("Schriftart"));
  dlg.setOption(QFontDialog::DontUseNativeDialog, true);
  Germanize(&dlg);
  QComboBox* colors = AddColorBox(dlg, font_.Color());
  int startColor = colors->currentIndex();
  if (dlg.exec() != QDialog::Accepted) return false;
  QFont chosen = dlg.selectedFont();
  // The name stays the program's own while the family is the one it stands for.
  if (chosen.family() != start.family()) font_.SetName(FromQ(chosen.family()));
  // Qt reports a pixel size above zero only for a font set in pixels, and -1 otherwise. A negative
  // height is Windows' way of giving the character height without the leading. Point sizes are
  // rounded, so 9.75 becomes 10.
  if (chosen.pixelSize() > 0) font_.SetHeight(-chosen.pixelSize());
  else font_.SetSize(int(std::lround(chosen.pointSizeF())));
  font_.SetStyle(StyleOf(chosen));
  // The box matches by shown colour, so writing back an untouched choice could swap the program's
  // own TColor for a palette constant. Only a changed entry is stored.
  if (colors->currentIndex() != startColor)
    font_.SetColor(static_cast<TColor>(colors->currentData().value<qint64>()));
  return true;
}

// Color changes only on acceptance and then holds a plain RGB value, even if it was a system
// colour before and the user picked nothing new.
bool TColorDialog::Execute() {
  QColorDialog dlg(ToQColor(Color), DialogParent());
  dlg.setWindowTitle(QStringLiteral("Farbe"));
  dlg.setOption(QColorDialog::DontUseNativeDialog, true);
  Germanize(&dlg);
  if (dlg.exec() != QDialog::Accepted) return false;
  QColor c = dlg.selectedColor();
  Color = RGB(c.red(), c.green(), c.blue());
  return true;
}

namespace {
// Both dialogs choose the printer of TPrinter; an accepted choice becomes the current printer.
bool ChoosePrinter(const QString& title, QAbstractPrintDialog::PrintDialogOptions options, int* copies) {
  PrinterDevice& device = Printer()->Device();
  device.UsePrintToFile();
  // The dialog works directly on the QPrinter that TPrinter holds, so the settings need no copying
  // back. Only acceptance marks the printer as chosen and reports the copies.
  QPrintDialog dlg(&device.printer, DialogParent());
  dlg.setWindowTitle(title);
  dlg.setOptions(options);
  Germanize(&dlg);
  if (dlg.exec() != QDialog::Accepted) return false;
  device.chosen = true;
  // The setup dialog passes null, as it has no number of copies to return.
  if (copies) *copies = device.printer.copyCount();
  return true;
}
}  // namespace

bool TPrintDialog::Execute() {
  return ChoosePrinter(QStringLiteral("Drucken"), QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize,
                       &Copies);
}

bool TPrinterSetupDialog::Execute() {
  return ChoosePrinter(QStringLiteral("Druckereinrichtung"),
                       QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize, nullptr);
}

// The find dialog: "Suchen nach", whole word, match case, direction (each hidden by its frHide
// option); modeless.
class FindDialogWindow : public QDialog {
 public:
  // The parent window owns this one. Cancelling only hides it, so the widgets and their state last
  // until the next Execute.
  explicit FindDialogWindow(TFindDialog* owner) : QDialog(DialogParent()), owner_(owner) {
    setWindowTitle(QStringLiteral("Suchen"));
    auto* grid = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("Suchen &nach:"), this);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("findText"));
    edit_->setMaxLength(255);
    label->setBuddy(edit_);
    next_ = new QPushButton(QStringLiteral("&Weitersuchen"), this);
    auto* next = next_;
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    whole_ = new QCheckBox(QStringLiteral("Nur &ganzes Wort"), this);
    match_ = new QCheckBox(QStringLiteral("Groß-/Kleinschreibung &beachten"), this);
    dir_ = new QGroupBox(QStringLiteral("Richtung"), this);
    auto* dir = dir_;
    // Both radio buttons have the group box as parent, which makes them exclusive: checking one
    // unchecks the other.
    up_ = new QRadioButton(QStringLiteral("N&ach oben"), dir);
    down_ = new QRadioButton(QStringLiteral("Nach &unten"), dir);
    auto* dirLayout = new QHBoxLayout(dir);
    dirLayout->addWidget(up_);
    dirLayout->addWidget(down_);
    grid->addWidget(label, 0, 0);
    grid->addWidget(edit_, 0, 1);
    grid->addWidget(next, 0, 2);
    grid->addWidget(whole_, 1, 0);
    grid->addWidget(dir, 1, 1, 2, 1);
    grid->addWidget(cancel, 1, 2);
    grid->addWidget(match_, 2, 0);
    next->setDefault(true);
    connect(next, &QPushButton::clicked, [this] { Find(); });
    connect(cancel, &QPushButton::clicked, [this] { hide(); });
    connect(edit_, &QLineEdit::textChanged, [next](const QString& t) { next->setEnabled(!t.isEmpty()); });
  }
  // Copies the owner's text and options into the widgets and must run before each showing, as the
  // program may have changed them in between.
  void Load() {
    edit_->setText(ToQ(owner_->FindText));
    whole_->setChecked(owner_->Options & frWholeWord);
    match_->setChecked(owner_->Options & frMatchCase);
    (owner_->Options & frDown ? down_ : up_)->setChecked(true);
    // A hidden box still carries its check mark, so Find() hands a hidden option back just as the
    // program set it.
    whole_->setVisible(!(owner_->Options & frHideWholeWord));
    match_->setVisible(!(owner_->Options & frHideMatchCase));
    dir_->setVisible(!(owner_->Options & frHideUpDown));
    // textChanged isn't emitted when the text stays the same, as with an empty text at the first
    // showing, so the button's state is set here too.
    next_->setEnabled(!edit_->text().isEmpty());
    edit_->selectAll();
    edit_->setFocus();
  }
 private:
  void Find() {
    owner_->FindText = FromQ(edit_->text());
    // Only the three options the user can change are rebuilt; the others stay. With frDown and
    // frHideWholeWord set and "Nach oben" chosen, the result is frHideWholeWord and frFindNext.
    TFindOptions o = owner_->Options & ~(frWholeWord | frMatchCase | frDown);
    if (whole_->isChecked()) o |= frWholeWord;
    if (match_->isChecked()) o |= frMatchCase;
    if (down_->isChecked()) o |= frDown;
    owner_->Options = o | frFindNext;
    // FindText and Options are already stored at this point, because the handler reads them from
    // the owner. The window stays open for the next search.
    if (owner_->OnFind) Application->Guarded([this] { owner_->OnFind(owner_); });
  }
  TFindDialog* owner_;
  QLineEdit* edit_;
  QPushButton* next_;
  QCheckBox *whole_, *match_;
  QGroupBox* dir_;
  QRadioButton *up_, *down_;
};

TFindDialog::TFindDialog(TComponent* AOwner) : TComponent(AOwner) {}
// Deleting the window fires its destroyed handler, which writes window_. That works here because
// the members still exist while the destructor's body runs. A null window_ is fine for delete.
TFindDialog::~TFindDialog() { delete window_; }

bool TFindDialog::Execute() {
  // The window is made on the first call and reused afterwards. It is made anew only if its parent
  // has destroyed it in the meantime.
  if (!window_) {
    window_ = new FindDialogWindow(this);
    // The window it opened over owns it and may go first.
    QObject::connect(window_, &QObject::destroyed, [this] { window_ = nullptr; });
  }
  window_->Load();
  window_->show();
  // Showing a window that is already open does nothing, so it is also raised and activated.
  // Execute returns at once, and the searches arrive later through OnFind.
  window_->raise();
  window_->activateWindow();
  return true;
}

void TFindDialog::CloseDialog() {
  if (window_) window_->hide();
}

bool TFindDialog::Visible() const { return window_ && window_->isVisible(); }
