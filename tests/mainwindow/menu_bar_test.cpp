// The main window's menu bar as the keyboard and the mouse reach it: one bar of seven menus, the
// help menu at its right end, Alt, F10 and the arrow keys, hovering and clicking between menus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/win/text.h"
#include "tests/support/gui.h"

namespace {
// Drives the main window's menu bar with synthetic keys and mouse events and reads back two
// things: which drop-down is open and which menu is highlighted on the bar. Menus are identified
// by object name, so captions play no part in the lookup. Each key goes to the widget KeyTarget
// picks at that moment, followed by a pump, so a sequence follows the focus as the keys before it
// moved it. SetUp puts the focus in the editor's text field; tests that try several ways return to
// a closed menu in between through TearDown.
class MenuBar : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::UseTestProgramDirWithoutTips();
    CreateQuinvelWindows();
    Form1->Show();
    window()->activateWindow();
    gui::Pump();
    QWidget* start = gui::WidgetOf(Form1->memo1);
    start->setFocus();
    gui::Pump();
  }
  void TearDown() override {
    if (QWidget* open = QApplication::activePopupWidget()) open->close();
    gui::Pump();
  }
  static QWidget* window() { return gui::WidgetOf(Form1); }
  static QMenuBar* bar() {
    auto bars = window()->findChildren<QMenuBar*>();
    // Null unless the window has exactly one bar. The other helpers use the result unchecked, so
    // the first test asserts it.
    return bars.size() == 1 ? bars[0] : nullptr;
  }
  static QAction* action(const char* menuName) {
    for (QAction* a : bar()->actions())
      if (a->menu() && a->menu()->objectName() == QLatin1String(menuName)) return a;
    return nullptr;
  }
  // The object name of the open drop-down menu, "" when none is open.
  static std::string OpenMenu() {
    // The cast gives null both when no popup is open and when the popup is no menu.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu ? menu->objectName().toStdString() : "";
  }
  // The menu highlighted on the bar, "" when none is.
  static std::string Highlighted() {
    QAction* a = bar()->activeAction();
    return a && a->menu() ? a->menu()->objectName().toStdString() : "";
  }
  static QWidget* KeyTarget() {
    // QTest delivers a key straight to the widget it is given, so the choice a real keyboard
    // leaves to the system is made here: an open popup comes before the focus widget, and the
    // window is the last resort.
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::focusWidget() ? QApplication::focusWidget() : window();
  }
  // Alt pressed and released alone, as the keyboard gives it.
  static void AltTap() {
    // The release carries no modifier, since Alt is up by then.
    QTest::keyPress(KeyTarget(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(KeyTarget(), Qt::Key_Alt, Qt::NoModifier);
    gui::Pump();
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(KeyTarget(), key, mods);
    gui::Pump();
  }
};

TEST_F(MenuBar, OneBarHoldsTheSevenMenusWithHelpAtTheRightEnd) {
  ASSERT_NE(bar(), nullptr) << "the window must have exactly one menu bar";
  std::vector<std::string> names;
  for (QAction* a : bar()->actions())
    if (a->menu()) names.push_back(a->menu()->objectName().toStdString());
  // The order counts as well as the names.
  EXPECT_EQ(names, (std::vector<std::string>{"Datei1", "Bearbeiten1", "Einfgen2", "Optionen1", "Tools1",
                                             "Wizard1", "Hilfe1"}));
  QRect help = bar()->actionGeometry(action("Hilfe1"));
  QRect wizard = bar()->actionGeometry(action("Wizard1"));
  EXPECT_GE(help.right(), bar()->width() - 12) << "Hilfe stands at the right end";
  // Being last is not enough: a gap must set Hilfe apart. On a bar 600 pixels wide its right edge
  // must reach 588 and the gap after Wizard exceed 200.
  EXPECT_GT(help.left() - wizard.right(), bar()->width() / 3);
  EXPECT_EQ(action("Hilfe1")->text(), "&Hilfe");
}

// One way to use the keyboard, starting with the focus in the editor and no menu open. An empty
// open with a highlighted name means the bar has the keyboard but nothing has dropped down.
struct KeyWay {
  const char* name;
  std::function<void()> keys;
  const char* open;  // the drop-down menu that is open afterwards ("" none)
  const char* highlighted;  // the menu highlighted on the bar
};

TEST_F(MenuBar, KeyboardReachesEveryMenuIncludingHelp) {
  // Gives back a function to be run later. The inner lambda copies k, which is gone once alt has
  // returned.
  auto alt = [](Qt::Key k) { return [k] { Key(k, Qt::AltModifier); }; };
  const KeyWay ways[] = {
      {"Alt+H", alt(Qt::Key_H), "Hilfe1", "Hilfe1"},
      {"Alt, Left from Datei", [] { AltTap(); Key(Qt::Key_Left); }, "", "Hilfe1"},
      {"Alt, Left, Down", [] { AltTap(); Key(Qt::Key_Left); Key(Qt::Key_Down); }, "Hilfe1", "Hilfe1"},
      {"Right from Wizard", [] { Key(Qt::Key_W, Qt::AltModifier); Key(Qt::Key_Right); }, "Hilfe1", "Hilfe1"},
      {"Right from Hilfe wraps", [] { Key(Qt::Key_H, Qt::AltModifier); Key(Qt::Key_Right); }, "Datei1", "Datei1"},
      {"Left from Hilfe", [] { Key(Qt::Key_H, Qt::AltModifier); Key(Qt::Key_Left); }, "Wizard1", "Wizard1"},
      {"F10 selects Datei", [] { Key(Qt::Key_F10); }, "", "Datei1"},
      {"F10, Down", [] { Key(Qt::Key_F10); Key(Qt::Key_Down); }, "Datei1", "Datei1"},
      {"F10, Right, Down", [] { Key(Qt::Key_F10); Key(Qt::Key_Right); Key(Qt::Key_Down); }, "Bearbeiten1",
       "Bearbeiten1"},
      {"F10, Left, Return", [] { Key(Qt::Key_F10); Key(Qt::Key_Left); Key(Qt::Key_Return); }, "Hilfe1", "Hilfe1"},
      {"F10 twice leaves the bar", [] { Key(Qt::Key_F10); Key(Qt::Key_F10); }, "", ""},
      {"F10, Escape leaves the bar", [] { Key(Qt::Key_F10); Key(Qt::Key_Escape); }, "", ""},
      {"F10 in an open menu leaves the menus", [] { Key(Qt::Key_H, Qt::AltModifier); Key(Qt::Key_F10); }, "", ""},
      {"Alt, then H", [] { AltTap(); Key(Qt::Key_H); }, "Hilfe1", "Hilfe1"},
      {"Alt, then B", [] { AltTap(); Key(Qt::Key_B); }, "Bearbeiten1", "Bearbeiten1"},
      {"F10, then W", [] { Key(Qt::Key_F10); Key(Qt::Key_W); }, "Wizard1", "Wizard1"},
  };
  for (const KeyWay& way : ways) {
    SCOPED_TRACE(way.name);
    way.keys();
    EXPECT_EQ(OpenMenu(), way.open);
    EXPECT_EQ(Highlighted(), way.highlighted);
    // Resets for the next row: the popup is closed, two Escapes leave whatever menu state remains,
    // and the focus returns to the editor.
    TearDown();
    Key(Qt::Key_Escape);
    Key(Qt::Key_Escape);
    gui::WidgetOf(Form1->memo1)->setFocus();
    gui::Pump();
    // Stops the whole loop, because a highlight left over would spoil every later row.
    ASSERT_EQ(Highlighted(), "");
  }
  // Letters such as the H after Alt would stand in the text if the bar had not taken them.
  EXPECT_EQ(Form1->memo1->Text(), "") << "no key of the menu loop reached the editor";
}

TEST_F(MenuBar, MouseSwitchesFromAnOpenMenuToHelp) {
  QPoint datei = bar()->actionGeometry(action("Datei1")).center();
  QPoint hilfe = bar()->actionGeometry(action("Hilfe1")).center();
  QTest::mouseClick(bar(), Qt::LeftButton, Qt::NoModifier, datei);
  gui::Pump();
  ASSERT_EQ(OpenMenu(), "Datei1");
  // Built by hand with no button held, so it is hovering and not dragging; it carries the place
  // both within the bar and on the screen. sendEvent handles it before returning.
  QMouseEvent move(QEvent::MouseMove, QPointF(hilfe), QPointF(bar()->mapToGlobal(hilfe)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(bar(), &move);
  gui::Pump();
  EXPECT_EQ(OpenMenu(), "Hilfe1") << "hovering over Hilfe opens it";
  // Closes Hilfe, so that the second part starts again from a closed bar and must open it by a
  // click.
  TearDown();
  QTest::mouseClick(bar(), Qt::LeftButton, Qt::NoModifier, datei);
  gui::Pump();
  QTest::mouseClick(bar(), Qt::LeftButton, Qt::NoModifier, hilfe);
  gui::Pump();
  EXPECT_EQ(OpenMenu(), "Hilfe1") << "clicking Hilfe while Datei is open opens Hilfe";
}

TEST_F(MenuBar, BarAndDropDownsShareOneMenuFont) {
  QFont barFont = bar()->font();
  for (const char* name : {"Datei1", "Hilfe1"}) {
    SCOPED_TRACE(name);
    QFont f = action(name)->menu()->font();
    EXPECT_EQ(f.family(), barFont.family());
    EXPECT_EQ(f.pixelSize(), barFont.pixelSize());
    EXPECT_EQ(f.bold(), barFont.bold());
  }
  QFont formFont = window()->font();
  // One difference among family, size and weight is enough: the same family at another pixel size
  // passes.
  EXPECT_FALSE(formFont.family() == barFont.family() && formFont.pixelSize() == barFont.pixelSize() &&
               formFont.bold() == barFont.bold())
      << "the bar does not take the window's own font";
}
}  // namespace
