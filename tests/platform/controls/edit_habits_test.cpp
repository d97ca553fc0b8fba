// Edit fields, the edit parts of combo boxes and spin edits, and list boxes with Windows' habits
// rather than Qt's: one undo that a second undo puts back, the clipboard keys and no other editing
// keys, no drops, no middle-button paste, no English context menu, a single selection that stays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "platform/qt/qt_peer.h"
#include "platform/vcl/clipbrd.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/listbox.h"
#include "platform/vcl/spin.h"
#include "platform/vcl/stdctrls.h"
#include "platform/win/text.h"
#include "tests/support/gui.h"

namespace {
// The line edit that takes the text: the field itself or the edit part of a combo box or spin edit.
QLineEdit* LineOf(TControl* c) {
  QWidget* w = gui::WidgetOf(c);
  if (auto* line = qobject_cast<QLineEdit*>(w)) return line;
  return w->findChild<QLineEdit*>();
}

class EditHabits : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(Application);
    form->SetBounds(0, 0, 400, 300);
    edit = new TEdit(form);
    edit->SetName("edit");
    edit->SetParent(form);
    edit->SetBounds(10, 10, 150, 24);
    combo = new TComboBox(form);
    combo->SetName("combo");
    combo->SetParent(form);
    combo->SetBounds(10, 40, 150, 24);
    combo->Items().Add("eins");
    spin = new TSpinEdit(form);
    spin->SetName("spin");
    spin->SetParent(form);
    spin->SetBounds(10, 70, 60, 24);
    spin->SetMaxValue(100);
    form->Show();
  }
  void TearDown() override { delete form; }
  // ctrl: Qt's modifiers; text as a keyboard would give it.
  static void Key(TControl* c, int key, unsigned mods, const std::string& text = "") {
    gui::PressKey(c, key, mods, text);
    gui::Pump();
  }
  static void Undo(TControl* c, bool altBackspace) {
    if (altBackspace) Key(c, Qt::Key_Backspace, Qt::AltModifier);
    else Key(c, Qt::Key_Z, Qt::ControlModifier, "\x1a");
  }
  TForm* form;
  TEdit* edit;
  TComboBox* combo;
  TSpinEdit* spin;
};

TEST_F(EditHabits, UndoIsOneLevelAndASecondUndoRedoes) {
  for (TWinControl* field : std::initializer_list<TWinControl*>{edit, combo})
    for (bool altBackspace : {false, true}) {
      SCOPED_TRACE(field == edit ? "edit" : "combo");
      SCOPED_TRACE(altBackspace ? "Alt+Backspace" : "Ctrl+Z");
      field->SetText("");
      gui::Focus(field);
      gui::Type(field, "ab");
      Key(field, Qt::Key_Left, 0);
      gui::Type(field, "c");
      ASSERT_EQ(field->Text(), "acb");
      Undo(field, altBackspace);
      EXPECT_EQ(field->Text(), "ab");
      Undo(field, altBackspace);
      EXPECT_EQ(field->Text(), "acb");  // not "" as a second level would give
      Undo(field, altBackspace);
      EXPECT_EQ(field->Text(), "ab");
      Key(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // no redo key
      Key(field, Qt::Key_Y, Qt::ControlModifier);
      EXPECT_EQ(field->Text(), "ab");
    }
  edit->SetText("neu");  // setting the text empties the undo buffer
  Undo(edit, false);
  EXPECT_EQ(edit->Text(), "neu");
}

// Qt's editing keys of the desktop that Windows' edit control never had change nothing.
TEST_F(EditHabits, KeysWindowsNeverHadChangeNothing) {
  struct Case {
    const char* name;
    int key;
    unsigned mods;
  } cases[] = {
      {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},          {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier},
      {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier}, {"Ctrl+K", Qt::Key_K, Qt::ControlModifier},
      {"Ctrl+U", Qt::Key_U, Qt::ControlModifier},          {"Ctrl+E", Qt::Key_E, Qt::ControlModifier},
      {"Ctrl+W", Qt::Key_W, Qt::ControlModifier},          {"Ctrl+H", Qt::Key_H, Qt::ControlModifier},
  };
  for (TWinControl* field : std::initializer_list<TWinControl*>{edit, combo})
    for (const Case& c : cases) {
      field->SetText("eins zwei");
      gui::Focus(field);
      LineOf(field)->setCursorPosition(4);
      Key(field, c.key, c.mods);
      EXPECT_EQ(field->Text(), "eins zwei") << c.name;
      EXPECT_EQ(LineOf(field)->cursorPosition(), 4) << c.name;
      EXPECT_FALSE(LineOf(field)->hasSelectedText()) << c.name;
    }
  // Ctrl with the arrows still moves by words.
  edit->SetText("eins zwei");
  gui::Focus(edit);
  LineOf(edit)->setCursorPosition(7);
  Key(edit, Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(LineOf(edit)->cursorPosition(), 5);
}

TEST_F(EditHabits, ClipboardKeysCutCopyAndPaste) {
  struct Case {
    const char* name;
    int key;
    unsigned mods;
    const char* text;       // the field's text afterwards
    const char* clipboard;  // the clipboard's afterwards
  } cases[] = {
      {"Ctrl+Ins", Qt::Key_Insert, Qt::ControlModifier, "eins zwei", "eins"},
      {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "eins zwei", "eins"},
      {"Shift+Del", Qt::Key_Delete, Qt::ShiftModifier, " zwei", "eins"},
      {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, " zwei", "eins"},
      {"Shift+Ins", Qt::Key_Insert, Qt::ShiftModifier, "drei zwei", "drei"},
      {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "drei zwei", "drei"},
  };
  for (TWinControl* field : std::initializer_list<TWinControl*>{edit, combo})
    for (const Case& c : cases) {
      field->SetText("eins zwei");
      Clipboard()->SetAsText("drei");
      gui::Focus(field);
      LineOf(field)->setSelection(0, 4);
      Key(field, c.key, c.mods);
      EXPECT_EQ(field->Text(), c.text) << c.name;
      EXPECT_EQ(Clipboard()->AsText(), c.clipboard) << c.name;
    }
}

// Text enters an upper-case field in capitals whichever way it comes.
TEST_F(EditHabits, UpperCaseFieldTakesEveryTextInCapitals) {
  edit->SetText("vorher");
  edit->SetCharCase(ecUpperCase);
  EXPECT_EQ(edit->Text(), "VORHER");
  edit->SetText(ansi("grüße"));
  EXPECT_EQ(edit->Text(), ansi("GRÜßE"));  // ß has no capital in Windows-1252
  edit->SetText("ab");
  gui::Focus(edit);
  LineOf(edit)->setCursorPosition(2);
  Clipboard()->SetAsText("cd");
  Key(edit, Qt::Key_Insert, Qt::ShiftModifier);
  gui::Type(edit, "e");
  EXPECT_EQ(edit->Text(), "ABCDE");
  EXPECT_EQ(FromQ(LineOf(edit)->text()), "ABCDE");
  Undo(edit, false);  // the typed letter, converted as it came, is still one undo
  EXPECT_EQ(edit->Text(), "ABCD");
}

TEST_F(EditHabits, SpinFieldStepsOnlyByItsArrowsAndKeys) {
  spin->SetValue(50);
  gui::Focus(spin);
  for (int key : {Qt::Key_PageUp, Qt::Key_PageDown}) {
    Key(spin, key, 0);
    EXPECT_EQ(spin->Value(), 50);
  }
  Key(spin, Qt::Key_Up, 0);
  EXPECT_EQ(spin->Value(), 51);
}

// A field takes no text and no file dropped on it from another program.
TEST_F(EditHabits, FieldsTakeNoDrops) {
  for (TWinControl* field : std::initializer_list<TWinControl*>{edit, combo, spin}) {
    field->SetText("7");
    QLineEdit* line = LineOf(field);
    QMimeData data;
    data.setText("file:///tmp/x.bat");
    QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &enter);
    EXPECT_FALSE(enter.isAccepted()) << field->Name();
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &drop);
    EXPECT_EQ(field->Text(), "7") << field->Name();
  }
}

// Windows' edit control pastes nothing with the middle button; Qt pastes the X selection there.
TEST_F(EditHabits, MiddleButtonPastesNothing) {
  QClipboard* clip = QApplication::clipboard();
  if (!clip->supportsSelection()) GTEST_SKIP() << "the widget set has no selection clipboard";
  clip->setText("Auswahl", QClipboard::Selection);
  for (TWinControl* field : std::initializer_list<TWinControl*>{edit, combo}) {
    field->SetText("x");
    QTest::mouseClick(LineOf(field), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    gui::Pump();
    EXPECT_EQ(field->Text(), "x");
  }
}

// A right click shows the control's own pop-up menu when it has one; Qt's English edit menu never.
TEST_F(EditHabits, NoContextMenuOfTheWidgetSet) {
  for (TWinControl* field : std::initializer_list<TWinControl*>{edit, combo, spin}) {
    QLineEdit* line = LineOf(field);
    std::string shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* a : menu->actions()) shown += FromQ(a->text()) + "|";
        menu->close();
      }
    });
    watch.start(10);
    QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, line->mapToGlobal(at));
    QApplication::sendEvent(line, &event);
    gui::Pump(30);
    EXPECT_EQ(shown, "") << field->Name();
  }
}

// Ctrl with a click or the space bar deselects in Qt's single-selection views; a Windows list box
// keeps its one selected item.
TEST_F(EditHabits, SingleSelectionListKeepsItsSelectedItem) {
  auto* list = new TListBox(form);
  list->SetParent(form);
  list->SetBounds(200, 10, 150, 100);
  for (const char* s : {"eins", "zwei", "drei"}) list->Items().Add(s);
  int clicks = 0;
  list->OnClick = [&](TObject*) { ++clicks; };
  gui::Pump();
  gui::ClickItem(list, 1);
  ASSERT_EQ(list->ItemIndex(), 1);
  TRect r = gui::ItemRect(list, 1);
  auto* view = qobject_cast<QAbstractScrollArea*>(gui::WidgetOf(list))->viewport();
  QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, QPoint(r.Left + 5, r.Top + 3));
  gui::Pump();
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(qobject_cast<QListWidget*>(gui::WidgetOf(list))->selectedItems().size(), 1);
  Key(list, Qt::Key_Space, Qt::ControlModifier, " ");
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(qobject_cast<QListWidget*>(gui::WidgetOf(list))->selectedItems().size(), 1);
  QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, QPoint(r.Left + 5, r.Top + 3 + r.Bottom - r.Top));
  gui::Pump();
  EXPECT_EQ(list->ItemIndex(), 2);  // Ctrl+click on another item selects it
}
}  // namespace
