// The common dialogs on Qt's own dialogs, with the class library's German titles.
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>

#include "platform/qt/qt_peer.h"
#include "platform/vcl/comdlg.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/text.h"

namespace {
QWidget* DialogParent() {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  return QApplication::activeWindow();
}

// "Batch-Dateien (*.bat)|*.bat|..." as Qt's "Batch-Dateien (*.bat) (*.bat);;...".
QStringList FiltersOf(const std::string& filter) {
  QStringList parts = ToQ(filter).split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    if (patterns == QLatin1String("*.*")) patterns = QStringLiteral("*");
    out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return out;
}
}  // namespace

bool TOpenDialog::Run(bool save) {
  QFileDialog dlg(DialogParent(), ToQ(Title));
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile : ((Options & ofFileMustExist) ? QFileDialog::ExistingFile
                                                                              : QFileDialog::AnyFile));
  dlg.setOption(QFileDialog::DontConfirmOverwrite, !(Options & ofOverwritePrompt));
  QStringList filters = FiltersOf(Filter);
  dlg.setNameFilters(filters);
  if (FilterIndex >= 1 && FilterIndex <= filters.size()) dlg.selectNameFilter(filters[FilterIndex - 1]);
  std::string start = InitialDir.empty() ? ExtractFilePath(ExpandFileName(fileName_.empty() ? "x" : fileName_))
                                         : InitialDir;
  dlg.setDirectory(QString::fromLocal8Bit(DosToHost(start).c_str()));
  if (!fileName_.empty()) dlg.selectFile(ToQ(ExtractFileName(fileName_)));
  if (HistoryList) {
    QStringList history;
    for (int i = 0; i < HistoryList->Count(); ++i)
      history << QString::fromLocal8Bit(DosToHost(ExtractFilePath(ExpandFileName(HistoryList->Get(i)))).c_str());
    dlg.setHistory(history);
  }
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
  fileName_ = HostToDos(dlg.selectedFiles().first().toLocal8Bit().toStdString());
  FilterIndex = int(filters.indexOf(dlg.selectedNameFilter())) + 1;
  if (!(Options & ofNoChangeDir)) SetCurrentDir(ExtractFilePath(fileName_));
  return true;
}

bool TOpenDialog::Execute() { return Run(false); }
bool TSaveDialog::Execute() { return Run(true); }

bool TFontDialog::Execute() {
  bool ok = false;
  QFont chosen = QFontDialog::getFont(&ok, ToQFont(font_), DialogParent(), QStringLiteral("Schriftart"),
                                      QFontDialog::DontUseNativeDialog);
  if (!ok) return false;
  font_.SetName(FromQ(chosen.family()));
  if (chosen.pixelSize() > 0) font_.SetHeight(-chosen.pixelSize());
  else font_.SetSize(int(chosen.pointSize()));
  TFontStyles style = 0;
  if (chosen.bold()) style |= fsBold;
  if (chosen.italic()) style |= fsItalic;
  if (chosen.underline()) style |= fsUnderline;
  if (chosen.strikeOut()) style |= fsStrikeOut;
  font_.SetStyle(style);
  return true;
}

bool TColorDialog::Execute() {
  QColor c = QColorDialog::getColor(ToQColor(Color), DialogParent(), QStringLiteral("Farbe"),
                                    QColorDialog::DontUseNativeDialog);
  if (!c.isValid()) return false;
  Color = RGB(c.red(), c.green(), c.blue());
  return true;
}

bool TPrintDialog::Execute() {
  QPrinter printer;
  QPrintDialog dlg(&printer, DialogParent());
  dlg.setWindowTitle(QStringLiteral("Drucken"));
  if (dlg.exec() != QDialog::Accepted) return false;
  Copies = printer.copyCount();
  return true;
}

bool TPrinterSetupDialog::Execute() {
  QPrinter printer;
  QPrintDialog dlg(&printer, DialogParent());
  dlg.setWindowTitle(QStringLiteral("Druckereinrichtung"));
  return dlg.exec() == QDialog::Accepted;
}

// The find dialog: "Suchen nach", whole word, match case, direction; modeless.
class FindDialogWindow : public QDialog {
 public:
  explicit FindDialogWindow(TFindDialog* owner) : QDialog(DialogParent()), owner_(owner) {
    setWindowTitle(QStringLiteral("Suchen"));
    auto* grid = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("Suchen &nach:"), this);
    edit_ = new QLineEdit(this);
    label->setBuddy(edit_);
    auto* next = new QPushButton(QStringLiteral("&Weitersuchen"), this);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    whole_ = new QCheckBox(QStringLiteral("Nur &ganzes Wort"), this);
    match_ = new QCheckBox(QStringLiteral("Groß-/Kleinschreibung &beachten"), this);
    auto* dir = new QGroupBox(QStringLiteral("Richtung"), this);
    up_ = new QRadioButton(QStringLiteral("N&ach oben"), dir);
    down_ = new QRadioButton(QStringLiteral("Nach &unten"), dir);
    auto* dirLayout = new QHBoxLayout(dir);
    dirLayout->addWidget(up_);
    dirLayout->addWidget(down_);
    grid->addWidget(label, 0, 0);
    grid->addWidget(edit_, 0, 1);
    grid->addWidget(next, 0, 2);
    grid->addWidget(whole_, 1, 0, 1, 2);
    grid->addWidget(cancel, 1, 2);
    grid->addWidget(match_, 2, 0, 1, 2);
    grid->addWidget(dir, 2, 1, 2, 1);
    next->setDefault(true);
    connect(next, &QPushButton::clicked, [this] { Find(); });
    connect(cancel, &QPushButton::clicked, [this] { hide(); });
    connect(edit_, &QLineEdit::textChanged, [next](const QString& t) { next->setEnabled(!t.isEmpty()); });
  }
  void Load() {
    edit_->setText(ToQ(owner_->FindText));
    whole_->setChecked(owner_->Options & frWholeWord);
    match_->setChecked(owner_->Options & frMatchCase);
    (owner_->Options & frDown ? down_ : up_)->setChecked(true);
  }
 private:
  void Find() {
    owner_->FindText = FromQ(edit_->text());
    TFindOptions o = owner_->Options & ~(frWholeWord | frMatchCase | frDown);
    if (whole_->isChecked()) o |= frWholeWord;
    if (match_->isChecked()) o |= frMatchCase;
    if (down_->isChecked()) o |= frDown;
    owner_->Options = o | frFindNext;
    if (owner_->OnFind) Application_Guarded(owner_);
  }
  static void Application_Guarded(TFindDialog* d);
  TFindDialog* owner_;
  QLineEdit* edit_;
  QCheckBox *whole_, *match_;
  QRadioButton *up_, *down_;
};

#include "platform/vcl/forms.h"
void FindDialogWindow::Application_Guarded(TFindDialog* d) {
  Application->Guarded([d] { d->OnFind(d); });
}

TFindDialog::TFindDialog(TComponent* AOwner) : TComponent(AOwner) {}
TFindDialog::~TFindDialog() { delete window_; }

bool TFindDialog::Execute() {
  if (!window_) window_ = new FindDialogWindow(this);
  window_->Load();
  window_->show();
  window_->raise();
  window_->activateWindow();
  return true;
}

void TFindDialog::CloseDialog() {
  if (window_) window_->hide();
}

bool TFindDialog::Visible() const { return window_ && window_->isVisible(); }
