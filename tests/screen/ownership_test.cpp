// Modal windows belong to the window that opened them, so window managers keep them above it and
// give them no minimise or maximise box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "tests/support/gui.h"
#include "wizards/frequent.h"

namespace {
struct Opened {
  std::string title;
  QWindow* owner = nullptr;
  bool minimise = true, maximise = true, dialog = false;
};

// Runs open, closes the modal window it opens by its close box and tells what that window was.
Opened OpenModal(const std::function<void()>& open) {
  Opened seen;
  gui::OnNextModal([&seen](const std::string& title) {
    QWidget* modal = QApplication::activeModalWidget();
    seen.title = title;
    seen.owner = modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr;
    seen.minimise = modal->windowFlags() & Qt::WindowMinimizeButtonHint;
    seen.maximise = modal->windowFlags() & Qt::WindowMaximizeButtonHint;
    seen.dialog = modal->windowType() == Qt::Dialog;  // X names the owner only of a dialog
    gui::CloseModal();
  });
  gui::Later(open);
  gui::Pump(300);
  return seen;
}

TEST(ModalWindows, BelongToTheWindowThatOpenedThem) {
  std::unique_ptr<QTimer> watchdog(gui::NewModalWatchdog());
  gui::UseTestProgramDir();  // the tips of the day open at start
  gui::WriteFile(gui::QuinvelIniHost(), "[Main]\r\nShowTips=1\r\n");
  CreateQuinvelWindows();
  QWindow* main = nullptr;
  Opened tips = OpenModal([&main] {
    Form1->Show();
    main = gui::WidgetOf(Form1)->windowHandle();
  });
  EXPECT_EQ(tips.title, "Kodrane - Tips und Tricks");
  EXPECT_EQ(tips.owner, main) << "the tips at start";

  struct Case {
    const char* name;
    std::function<void()> open;
    TForm* opener;
  } cases[] = {
      {"tips from the help menu", [] { Form1->Tips1->Click(); }, Form1},
      {"ECHO dialog", [] { gui::Click(Form1->BitBtn1); }, Form1},
      {"directories dialog from the wizard", [] { gui::Click(Form6->BitBtn4); }, Form6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.opener != Form1) {
      Form1->Intern1->Click();
      gui::Pump(100);
    }
    gui::WidgetOf(c.opener)->activateWindow();
    gui::Pump(50);
    Opened seen = OpenModal(c.open);
    EXPECT_FALSE(seen.title.empty()) << "a modal window opened";
    EXPECT_EQ(seen.owner, gui::WidgetOf(c.opener)->windowHandle());
    EXPECT_FALSE(seen.minimise);
    EXPECT_FALSE(seen.maximise);
    EXPECT_TRUE(seen.dialog);
  }
}
}  // namespace
