// Every text the command reference shows in its memo, which has no scroll bar, fits the memo: the
// help of each shipped command and the sources and copyrights.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <cstdlib>

#include "editor/quinvel.h"
#include "tests/support/gui.h"
#include "wizards/reference.h"

namespace {
TEST(ReferenceText, EveryHelpTextFitsTheMemo) {
  gui::UseTestProgramDirWithoutTips();
  gui::WriteFile(gui::ProgramDirHost() + "/befehl.dat",
                 gui::ReadFile(std::string(getenv("KODRANE_SOURCE_DIR")) + "/data/befehl.Dat"));
  CreateQuinvelWindows();
  Form2->Show();
  gui::Pump();
  auto* memo = qobject_cast<QPlainTextEdit*>(gui::WidgetOf(Form2->Memo1));
  ASSERT_NE(memo, nullptr);
  // Lines beyond the memo's height give its (hidden) scroll bar a range.
  auto overflow = [memo] {
    gui::Pump();
    return memo->verticalScrollBar()->maximum();
  };
  ASSERT_GT(Form2->ListBox1->Items().Count(), 90);
  for (int i = 0; i < Form2->ListBox1->Items().Count(); ++i) {
    Form2->ListBox1->SetItemIndex(i);
    Form2->ListBox1Click(nullptr);
    ASSERT_NE(Form2->Memo1->Text().find("Fehler"), 0u) << "befehl.dat was read";
    EXPECT_EQ(overflow(), 0) << Form2->ListBox1->Items()[i];
  }
  Form2->Quellen1Click(nullptr);
  EXPECT_EQ(overflow(), 0) << "the sources and copyrights";
  for (int k = 0; k < 12; ++k) Form2->Memo1->Lines().Add("Zeile");
  EXPECT_GT(overflow(), 0) << "a text longer than the memo is seen";
}
}  // namespace
