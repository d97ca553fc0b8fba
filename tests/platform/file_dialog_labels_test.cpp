// The open and save dialogs' labels underline their letter, and Alt with it moves to their field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "platform/vcl/comdlg.h"
#include "platform/vcl/forms.h"
#include "tests/support/gui.h"

namespace {
// Object names of a label and its field in the dialog, and the letter pressed with Alt to get from
// one to the other.
struct Label {
  const char* label;
  const char* field;
  Qt::Key letter;
};

TEST(FileDialogLabels, EveryLabelLeadsToItsField) {
  std::unique_ptr<QTimer> watchdog(gui::NewModalWatchdog());
  const Label labels[] = {{"lookInLabel", "lookInCombo", Qt::Key_S},
                          {"fileNameLabel", "fileNameEdit", Qt::Key_N},
                          {"fileTypeLabel", "fileTypeCombo", Qt::Key_T}};
  for (bool save : {false, true}) {
    SCOPED_TRACE(save ? "save" : "open");
    std::vector<std::string> seen;
    // Must be set before Execute, which returns only when the dialog closes. The callback fills
    // seen while Execute is still running.
    gui::OnNextModal([&](const std::string&) {
      QWidget* dialog = QApplication::activeModalWidget();
      dialog->activateWindow();
      gui::Pump();
      for (const Label& l : labels) {
        auto* label = dialog->findChild<QLabel*>(l.label);
        QWidget* field = dialog->findChild<QWidget*>(l.field);
        // A missing widget is noted and skipped rather than ending the callback, so that
        // CloseModal is still reached.
        if (!label || !field) {
          seen.push_back(std::string(l.label) + " missing");
          continue;
        }
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, l.letter, Qt::AltModifier);
        // The focus may sit in a child of the field, such as the edit part of a combo box, and
        // that counts as well.
        bool there = QApplication::focusWidget() == field || field->isAncestorOf(QApplication::focusWidget());
        seen.push_back(label->text().toStdString() + (label->buddy() == field && there ? " ok" : " not leading"));
      }
      gui::CloseModal();
    });
    std::unique_ptr<TOpenDialog> dialog(save ? new TSaveDialog(nullptr) : new TOpenDialog(nullptr));
    dialog->Filter = "Batch-Dateien (*.bat)|*.bat";
    dialog->Execute();
    // Both dialogs must give the same three entries, in the order of the table.
    EXPECT_EQ(seen, (std::vector<std::string>{"&Suchen in: ok", "Datei&name: ok", "Datei&typ: ok"}));
  }
}
}  // namespace
