/*
 * Shows modal message boxes and a one-line input prompt through Qt, behind functions that speak in
 * VCL and Windows codes. MessageDlg, ShowMessage and MessageBox turn their arguments into a
 * caption, an icon and a set of button bits for RunBox, which blocks until the box closes and
 * answers with an mr code; MessageBox then maps that to an ID code. InputQuery builds its own
 * dialog, and InputBox wraps it.
 */
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_peer.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/win/text.h"

namespace {
// A modal dialog wins over the active window, so a box opened from it lies above it. The result
// may be null, which leaves the new dialog without a parent.
QWidget* ActiveWindowWidget() {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  return QApplication::activeWindow();
}

struct ButtonDef {
  TMsgDlgBtn button;
  const char* caption;
  int result;
  QMessageBox::ButtonRole role;
};
// RunBox walks this table from the top and makes the first button it adds the default, so the
// order matters: for mbYes | mbNo the default is Ja.
const ButtonDef kButtons[] = {
    {mbYes, "&Ja", mrYes, QMessageBox::YesRole},
    {mbNo, "&Nein", mrNo, QMessageBox::NoRole},
    {mbOK, "&OK", mrOk, QMessageBox::AcceptRole},
    {mbCancel, "&Abbruch", mrCancel, QMessageBox::RejectRole},
    {mbAbort, "&Abbrechen", mrAbort, QMessageBox::RejectRole},
    {mbRetry, "&Wiederholen", mrRetry, QMessageBox::AcceptRole},
    {mbIgnore, "&Ignorieren", mrIgnore, QMessageBox::AcceptRole},
    {mbAll, "&Alle", mrAll, QMessageBox::AcceptRole},
    {mbHelp, "&Hilfe", 0, QMessageBox::HelpRole},
};

int RunBox(const std::string& text, const std::string& caption, QMessageBox::Icon icon,
           TMsgDlgButtons buttons, int helpCtx) {
  QMessageBox box(ActiveWindowWidget());
  box.setWindowTitle(ToQ(caption));
  box.setText(ToQ(text));
  box.setIcon(icon);
  box.setWindowModality(Qt::ApplicationModal);
  std::vector<std::pair<QAbstractButton*, int>> results;
  QAbstractButton* escape = nullptr;
  for (const ButtonDef& d : kButtons) {
    if (!(buttons & d.button)) continue;
    QPushButton* b = box.addButton(ToQ(ansi(d.caption)), d.role);
    results.push_back({b, d.result});
    if (d.button == mbHelp)
      QObject::connect(b, &QPushButton::clicked, [helpCtx] {
        if (helpCtx) Application->HelpContext(helpCtx);
      });
    if (d.button == mbCancel || (!escape && d.button == mbNo && !(buttons & mbCancel))) escape = b;
    if (results.size() == 1) box.setDefaultButton(b);
  }
  // With Abbruch present, Escape means Abbruch; a box with a single button lets Escape press that
  // one, so ShowMessage can be closed from the keyboard either way.
  if (escape && (buttons & mbCancel)) box.setEscapeButton(escape);
  else if (results.size() == 1) box.setEscapeButton(results[0].first);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  // A null clicked button, or one whose result is 0, matches nothing here and ends as mrCancel.
  for (auto& r : results)
    if (r.first == clicked && r.second) return r.second;
  return mrCancel;
}
}  // namespace

int MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx) {
  // Both arrays are indexed by type, so their entries must keep the order of TMsgDlgType.
  static const char* captions[] = {"Warnung", "Fehler", "Information", "Bestätigen", ""};
  static const QMessageBox::Icon icons[] = {QMessageBox::Warning, QMessageBox::Critical,
                                            QMessageBox::Information, QMessageBox::Question,
                                            QMessageBox::NoIcon};
  std::string caption = type == mtCustom && Application ? Application->Title() : ansi(captions[type]);
  return RunBox(msg, caption, icons[type], buttons, helpCtx);
}

void ShowMessage(const std::string& msg) {
  RunBox(msg, Application ? Application->Title() : std::string(), QMessageBox::NoIcon, mbOK, 0);
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  static const TMsgDlgButtons sets[] = {mbOK, mbOKCancel, mbAbortRetryIgnore, mbYesNoCancel,
                                        mbYes | mbNo, mbRetry | mbCancel};
  // The low four bits pick the buttons and the next four the icon: 0x24 gives kind 4, so Ja and
  // Nein, and 0x20, the question icon. A kind of 6 or more falls back to OK alone.
  unsigned kind = flags & 0x0F;
  TMsgDlgButtons buttons = kind < 6 ? sets[kind] : mbOK;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (flags & 0xF0) {
    case MB_ICONHAND: icon = QMessageBox::Critical; break;
    case MB_ICONQUESTION: icon = QMessageBox::Question; break;
    case MB_ICONEXCLAMATION: icon = QMessageBox::Warning; break;
    case MB_ICONINFORMATION: icon = QMessageBox::Information; break;
  }
  int r = RunBox(text, caption, icon, buttons, 0);
  switch (r) {
    case mrOk: return IDOK;
    case mrYes: return IDYES;
    case mrNo: return IDNO;
    case mrAbort: return IDABORT;
    case mrRetry: return IDRETRY;
    case mrIgnore: return IDIGNORE;
    default: return IDCANCEL;
  }
}

// value is written only when the user accepts; otherwise it stays as it came in and the result is
// false.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  QDialog dlg(ActiveWindowWidget());
  dlg.setWindowTitle(ToQ(caption));
  auto* layout = new QVBoxLayout(&dlg);
  auto* label = new QLabel(ToQ(prompt), &dlg);
  auto* edit = new QLineEdit(ToQ(value), &dlg);
  // The limit also cuts a longer initial text to 255 characters.
  edit->setMaxLength(255);
  edit->selectAll();
  label->setBuddy(edit);
  auto* buttons = new QDialogButtonBox(&dlg);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  layout->addWidget(label);
  layout->addWidget(edit);
  layout->addWidget(buttons);
  dlg.setMinimumWidth(300);
  if (dlg.exec() != QDialog::Accepted) return false;
  value = FromQ(edit->text());
  return true;
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& def) {
  std::string value = def;
  return InputQuery(caption, prompt, value) ? value : def;
}
