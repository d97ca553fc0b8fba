// What a screen reader meets: every control of the windows with its role and a name.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>
#include <map>
#include <vector>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "tests/support/gui.h"
#include "wizards/frequent.h"
#include "wizards/dirdlg.h"

namespace {
struct Seen {
  QAccessible::Role role;
  std::string name, object;
};

// Every control of the tree (the widgets of the windows' controls), by its object name.
void Walk(QAccessibleInterface* a, std::map<std::string, Seen>& out, std::vector<std::string>& faults) {
  // Qt answers with null for an object or child that has no accessible interface; such a branch
  // ends here without a fault.
  if (!a) return;
  auto* w = qobject_cast<QWidget*>(a->object());
  // Only widgets carrying this property are checked, and a window itself is left out. Other nodes
  // are still walked through, because the recursion below stands outside this block.
  if (w && w->property("kodraneControl").isValid() && !w->isWindow()) {
    std::string name = a->text(QAccessible::Name).toStdString();
    std::string id = w->objectName().toStdString();
    // One map serves all the walks, so a control with an object name already met, even on another
    // form, replaces the earlier entry.
    out[id] = {a->role(), name, id};
    bool grouping = a->role() == QAccessible::Pane || a->role() == QAccessible::Separator;
    if (a->role() == QAccessible::NoRole || a->role() == QAccessible::Client) faults.push_back(id + " has no role");
    // A nameless control counts as a fault only while it shows, so the forms must be visible
    // before the walk; a missing role counts even when hidden.
    bool seenOnScreen = w->isVisible() && w->width() > 0 && w->height() > 0;
    if (!grouping && name.empty() && seenOnScreen) faults.push_back(id + " has no name");
  }
  for (int i = 0; i < a->childCount(); ++i) Walk(a->child(i), out, faults);
}

TEST(Accessibility, EveryControlHasARoleAndAName) {
  gui::UseTestProgramDirWithoutTips();
  CreateQuinvelWindows();
  Form1->Show();
  Form6->Show();
  DirDlg->Show();
  gui::Pump(100);
  // Kept across the forms for the table below, whereas faults start afresh with each form and are
  // reported under its name.
  std::map<std::string, Seen> seen;
  for (TForm* f : {static_cast<TForm*>(Form1), static_cast<TForm*>(Form6), static_cast<TForm*>(DirDlg)}) {
    SCOPED_TRACE(f->Name());
    std::vector<std::string> faults;
    Walk(QAccessible::queryAccessibleInterface(gui::WidgetOf(f)), seen, faults);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  }
  // Object names are matched with their exact case: "speedbutton2" and "SpeedButton1" both stand
  // as the controls spell them.
  struct Expect {
    const char* object;
    QAccessible::Role role;
    const char* name;
  } expects[] = {
      {"NewBtn", QAccessible::Button, "Erstellt eine neue Datei"},
      {"configurate", QAccessible::Button, "Ändert die Einstellungen"},
      {"Panel5", QAccessible::StaticText, "Ze 0 Sp 0"},
      {"md", QAccessible::RadioButton, "md"},
      {"dirp", QAccessible::CheckBox, "/P (Zeigt Liste seitenweise an)"},
      {"mdver", QAccessible::ComboBox, "md"},
      {"copydest", QAccessible::ComboBox, "nach:"},
      {"addBtn", QAccessible::Button, "Verzeichnis hinzufügen"},
      {"speedbutton2", QAccessible::Button, "Verzeichnis entfernen"},
      {"SpeedButton1", QAccessible::Button, "Verzeichnis ersetzen"},
      {"verz", QAccessible::EditableText, "Verzeichnis:"},
      {"oftendir", QAccessible::List, "Verzeichnis:"},
  };
  for (const Expect& e : expects) {
    SCOPED_TRACE(e.object);
    // Must come before the lookups: operator[] would add an empty entry for a missing control. A
    // failure ends the test, leaving later rows unchecked.
    ASSERT_EQ(seen.count(e.object), 1u);
    EXPECT_EQ(seen[e.object].role, e.role);
    EXPECT_EQ(seen[e.object].name, e.name);
  }
}
}  // namespace
