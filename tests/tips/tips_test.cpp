// Tips of the day: the component, its window driven as a user does, and the stored start flag.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editor/controls/tips.h"
#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/win/text.h"
#include "tests/support/gui.h"

void Register_quinvel_resources();

namespace {
// What the tips window shows, read from its widgets.
struct View {
  std::string title, header, help, tip;
  bool checked = false, nextEnabled = false;
};

// Call this only from an OnNextModal action: TipForm exists while the window is open and is
// nullptr once Execute has returned. The values are copied out so that a test can check them
// afterwards.
View Look(const std::string& title) {
  View v;
  v.title = title;
  v.header = gui::WidgetText(TipForm->TipHeader);
  v.help = gui::WidgetText(TipForm->TipHelp);
  v.tip = gui::WidgetText(TipForm->TipText);
  v.checked = TipForm->ShowAtStart->Checked();
  v.nextEnabled = TipForm->Next->Enabled();
  return v;
}

// A tips component of its own, outside the editor.
class TipsWindow : public ::testing::Test {
 protected:
  // The component starts with ShowAtStart true, so a test's first click on the check box clears
  // it.
  void SetUp() override {
    Register_quinvel_resources();
    tips = new TTips(Application);
    tips->SetTitle("Titel");
    tips->SetHeader("Kopf");
    tips->SetShowAtStart(true);
  }
  // Runs before the listener's OnTestEnd calls FreshApplication, so the component goes while the
  // Application that owns it still exists.
  void TearDown() override { delete tips; }
  // The list dies when this returns; that is fine because the component keeps a copy, which the
  // first test below checks.
  void SetTips(const std::vector<std::string>& texts) {
    TStringList list;
    for (const std::string& t : texts) list.Add(t);
    tips->SetTips(list);
  }
  TTips* tips = nullptr;
};
}  // namespace

TEST(TipsComponent, StartsEmptyAndKeepsItsOwnCopyOfTheTips) {
  TTips tips(nullptr);
  EXPECT_EQ(tips.Title(), "");
  EXPECT_EQ(tips.Header(), "");
  EXPECT_EQ(tips.TipHelp(), "");
  EXPECT_FALSE(tips.ShowAtStart());
  EXPECT_EQ(tips.TipsCount(), 0);
  TStringList list;
  list.Add("eins");
  list.Add("zwei");
  tips.SetTips(list);
  // Added after SetTips, so it must not reach the component: the count below stays 2, not 3.
  list.Add("drei");
  EXPECT_EQ(tips.TipsCount(), 2);
  // Gives the component its own tips back. Both must survive, which a setter that empties its list
  // before reading the argument might not manage.
  tips.SetTips(tips.Tips());
  EXPECT_EQ(tips.Tips().Text(), "eins\r\nzwei\r\n");
  // Both texts are cut to 255 characters: 300 is well past the limit, 256 just one over it.
  tips.SetTitle(std::string(300, 't'));
  tips.SetHeader(std::string(256, 'h'));
  EXPECT_EQ(tips.Title().size(), 255u);
  EXPECT_EQ(tips.Header().size(), 255u);
}

TEST_F(TipsWindow, ShowsItsTextsAndARandomTipAndSchliessenReturnsTrue) {
  SetTips({"Erster Tip", "Zweiter Tip", "Dritter Tip"});
  View seen;
  // The action runs inside Execute, while the window is open. What needs the live form is checked
  // here; the rest goes through seen and is checked after Execute returns.
  gui::OnNextModal([&](const std::string& title) {
    seen = Look(title);
    EXPECT_EQ(TipForm->ClientWidth(), 443);
    EXPECT_EQ(TipForm->ClientHeight(), 251);
    EXPECT_EQ(TipForm->BorderStyle(), bsDialog);
    EXPECT_EQ(TipForm->BorderIcons(), unsigned(biSystemMenu));
    EXPECT_EQ(TipForm->Image1->Picture().Width(), 36);
    EXPECT_EQ(TipForm->Image1->Picture().Height(), 36);
    EXPECT_EQ(TipForm->Panel1->Color(), RGB(255, 255, 222));
    EXPECT_EQ(TipForm->ActiveControl(), TipForm->Ok);
    gui::ClickModalButton(ansi("Schließen"));
  });
  EXPECT_TRUE(tips->Execute());
  EXPECT_EQ(seen.title, "Titel");
  EXPECT_EQ(seen.header, "Kopf");
  EXPECT_EQ(seen.help, "");
  // The first tip is chosen at random too, so each of the three is a right answer.
  EXPECT_TRUE(seen.tip == "Erster Tip" || seen.tip == "Zweiter Tip" || seen.tip == "Dritter Tip") << seen.tip;
  EXPECT_TRUE(seen.checked);
  EXPECT_TRUE(seen.nextEnabled);
  EXPECT_TRUE(tips->ShowAtStart());
  EXPECT_EQ(TipForm, nullptr);
}

// Traces the flag through two showings: true from SetUp, cleared by the click and kept although
// Execute returns false, then shown cleared, set by the second click and kept when Execute returns
// true.
TEST_F(TipsWindow, TheSystemMenusCloseReturnsFalseAndTheCheckBoxIsTakenEitherWay) {
  SetTips({"Tip"});
  gui::OnNextModal([&](const std::string&) {
    gui::Click(TipForm->ShowAtStart);
    gui::CloseModal();
  });
  EXPECT_FALSE(tips->Execute());
  EXPECT_FALSE(tips->ShowAtStart());

  View seen;
  gui::OnNextModal([&](const std::string& title) {
    seen = Look(title);
    gui::Click(TipForm->ShowAtStart);
    gui::ClickModalButton(ansi("Schließen"));
  });
  EXPECT_TRUE(tips->Execute());
  EXPECT_FALSE(seen.checked);  // the box starts from ShowAtStart
  EXPECT_TRUE(tips->ShowAtStart());
}

TEST_F(TipsWindow, EnterAtOnceClosesWithSchliessen) {
  SetTips({"A", "B"});
  gui::OnNextModal([&](const std::string&) {
    gui::PressVirtualKey(TipForm, VK_RETURN);
    // mrNone means that nothing has ended the modal window yet. The failure is noted and the
    // window closed by hand, so that Execute returns and the test does not wait for the watchdog.
    if (TipForm->ModalResult() == mrNone) {
      ADD_FAILURE() << "Enter did not close the window";
      gui::CloseModal();
    }
  });
  EXPECT_TRUE(tips->Execute());
}

// One window goes through three keys in order: Escape leaves it open, Enter on Next leaves it
// open, Enter on Ok ends it. The first two results are kept in flags and checked after Execute.
TEST_F(TipsWindow, EnterPressesSchliessenUnlessNextHasTheFocusAndEscapeDoesNothing) {
  SetTips({"A", "B"});
  bool openAfterEscape = false;
  bool stillOpenAfterEnterOnNext = false;
  gui::OnNextModal([&](const std::string&) {
    gui::PressEscapeInModal();
    // Lets events that the key has set off arrive before the result is read; otherwise a late
    // close could be missed.
    gui::Pump(20);
    openAfterEscape = TipForm->ModalResult() == mrNone;
    gui::Focus(TipForm->Next);
    gui::PressVirtualKey(TipForm, VK_RETURN);
    gui::Pump(20);
    stillOpenAfterEnterOnNext = TipForm->ModalResult() == mrNone;
    gui::Focus(TipForm->Ok);
    gui::PressVirtualKey(TipForm, VK_RETURN);
    if (TipForm->ModalResult() == mrNone) {
      ADD_FAILURE() << "Enter did not press Schließen";
      gui::CloseModal();
    }
  });
  EXPECT_TRUE(tips->Execute());
  EXPECT_TRUE(openAfterEscape);
  EXPECT_TRUE(stillOpenAfterEnterOnNext);
}

TEST_F(TipsWindow, NextChoosesAtRandomSoATipMayComeTwiceInARow) {
  SetTips({"A", "B"});
  std::vector<std::string> shown;
  gui::OnNextModal([&](const std::string&) {
    shown.push_back(gui::WidgetText(TipForm->TipText));
    // With the first tip this makes 61 showings and 60 neighbouring pairs. If both tips are
    // equally likely each time, the chance of no repeat is 1 in 2^60, and so is that of seeing
    // only one tip, so the test does not fail by bad luck.
    for (int i = 0; i < 60; ++i) {
      gui::Click(TipForm->Next);
      shown.push_back(gui::WidgetText(TipForm->TipText));
    }
    EXPECT_TRUE(TipForm->Next->Enabled());
    gui::ClickModalButton(ansi("Schließen"));
  });
  tips->Execute();
  std::set<std::string> distinct(shown.begin(), shown.end());
  EXPECT_EQ(distinct, (std::set<std::string>{"A", "B"}));
  int repeats = 0;
  // Each comparison adds 0 or 1: A, A, B, B gives 2. Tips shown strictly in turn would give 0 and
  // fail.
  for (std::size_t i = 1; i < shown.size(); ++i) repeats += shown[i] == shown[i - 1];
  EXPECT_GT(repeats, 0);
}

TEST_F(TipsWindow, WithoutTipsOrWithOneTipNextIsDisabled) {
  struct Case {
    std::vector<std::string> tips;
    const char* shown;
  } cases[] = {{{}, "Keine Tips vorhanden!"}, {{"Der einzige"}, "Der einzige"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    SetTips(c.tips);
    View seen;
    gui::OnNextModal([&](const std::string& title) {
      seen = Look(title);
      gui::ClickModalButton(ansi("Schließen"));
    });
    tips->Execute();
    EXPECT_EQ(seen.tip, c.shown);
    EXPECT_FALSE(seen.nextEnabled);
    // The text shown for an empty list is only a display text: the count stays 0.
    EXPECT_EQ(tips->TipsCount(), int(c.tips.size()));
  }
  // A new window for every showing: Next is enabled again.
  SetTips({"A", "B"});
  View seen;
  gui::OnNextModal([&](const std::string& title) {
    seen = Look(title);
    gui::CloseModal();
  });
  tips->Execute();
  EXPECT_TRUE(seen.nextEnabled);
}

TEST_F(TipsWindow, ALongTipIsWrappedBetweenWordsWithinItsLabel) {
  SetTips({"Wenn Sie einen bestimmten Text suchen, selektieren Sie diesen Text und waehlen dann den Menuepunkt "
           "Suchen im Menue Bearbeiten, und das Suchen beginnt mit dem selektierten Text."});
  std::vector<int> inkPerRow;
  gui::OnNextModal([&](const std::string&) {
    TLabel* label = TipForm->TipText;
    TBitmap bitmap;
    // The bitmap is exactly as large as the label, so text running out of the label is cut off and
    // adds no ink.
    bitmap.SetSize(label->Width(), label->Height());
    label->PaintTo(bitmap.Canvas());
    for (int y = 0; y < label->Height(); ++y) {
      int ink = 0;
      // Each pixel that differs from the panel's background colour counts as ink.
      for (int x = 0; x < label->Width(); ++x) ink += bitmap.Canvas().Pixel(x, y) != RGB(255, 255, 222);
      inkPerRow.push_back(ink);
    }
    gui::CloseModal();
  });
  tips->Execute();
  // Bands of rows with ink, separated by blank rows: one per line of text.
  int bands = 0;
  // A band starts at a row with ink that is the first row or follows a blank one: rows 0, 4, 7, 0,
  // 3 give 2 bands. The y == 0 test has to come first, as it keeps the index y - 1 from wrapping
  // round.
  for (std::size_t y = 0; y < inkPerRow.size(); ++y) bands += inkPerRow[y] > 0 && (y == 0 || inkPerRow[y - 1] == 0);
  // Text on a single line would give one band.
  EXPECT_GE(bands, 3);
}

// ---- The editor's tips: at start and from "&Tips && Tricks".

namespace {
class EditorTips : public ::testing::Test {
 protected:
  // Creates the editor's windows from ini and shows the main window; at start acts on the tips
  // window when one opens.
  void Start(const std::string& ini, std::function<void()> atStart = nullptr) {
    // The order matters: settings file and program directory are in place before the windows are
    // created, and the answer is queued before Show, because a tips window at start is modal and
    // waits for it. Without atStart nothing is queued, so leave it out only when ini keeps the
    // tips closed.
    gui::WriteFile(gui::QuinvelIniHost(), ini);
    gui::UseTestProgramDir();
    CreateQuinvelWindows();
    if (atStart) gui::OnNextModal([this, atStart](const std::string& title) {
        // Comes before atStart, which may click the box and closes the window.
        startSeen = Look(title);
        atStart();
      });
    Form1->Show();
    gui::Pump(20);
  }
  // Chooses "&Tips && Tricks" in the help menu.
  void ChooseTips() { gui::ChooseMenuItem(Form1, Form1->Tips1); }
  // Stays at its defaults when no window opened, so a test that expects checked to be true also
  // proves that the tips window appeared.
  View startSeen;
};

// The click toggles the box, so it clears it only if it was checked. Closing this way makes
// Execute return false, the button in the next helper true; from the menu, that decides whether
// the settings file is written.
void ClearTheBoxAndClose() {
  gui::Click(TipForm->ShowAtStart);
  gui::CloseModal();
}
void ClearTheBoxAndPressSchliessen() {
  gui::Click(TipForm->ShowAtStart);
  gui::ClickModalButton(ansi("Schließen"));
}
}  // namespace

TEST_F(EditorTips, TheMainWindowsTipsAreTheProgramsNine) {
  gui::UseTestProgramDir();
  CreateQuinvelWindows();
  TTips* tips = Form1->Tips;
  EXPECT_EQ(tips->Owner(), Form1);
  EXPECT_EQ(tips->Title(), "Kodrane - Tips und Tricks");
  EXPECT_EQ(tips->Header(), ansi("Wußten Sie schon ?"));
  EXPECT_EQ(tips->TipHelp(), "");
  // Neighbouring literals join, so these lines make nine entries. ansi() converts them before the
  // comparison, which is exact down to odd spaces.
  const char* expected[] = {
      "Wenn Sie auf der Arbeitsfläche die rechte Maustaste klicken, erhalten Sie ein Popup-Menu.",
      "Wenn Sie die [F2] -Taste drücken, können Sie die aktuelle Batch- Datei ausführen. ",
      "Wenn Sie die [F3] -Taste drücken, erscheint die Befehlsreferenz.",
      "Wenn Sie einen bestimmten Text suchen, in den Befehlswizard für Rem, Echo oder Choice einfügen wollen, "
      "selektieren (auswählen) Sie diesen Text und wählen dann den jeweiligen Menüpunkt.",
      "Wenn Sie eine schon vorhergeöffnete Datei wieder öffnen wollen: Wählen Sie Datei| 1 oder Datei| Öffnen in "
      "der Dateiliste.",
      "Wenn Sie in einer Batchdatei die Zeichen \"ä, ö, ü oder ß\" benutzen wollen müssen Sie entweder \"ae, oe, ue "
      "oder ss\" eingeben, oder Sie benutzen den ASCII-Code (Alt+ 0123 für ä, Alt+ 0148 für ö, Alt+ 0129 für ä und "
      "Alt+ 0225 für ß).",
      "Achtung ! Sie sollten die Kodrane Dateien, wie bei den meisten anderen Programmen nicht umbenennen !",
      "Mit der Taste [F4], oder über den Menüpunkt Datei| Dateinformationen, erhalten Sie Informationen über die "
      "aktuelle Datei und über ihr System.",
      "Mit z.B.\"IF EXIST A:\\NUL ECHO Laufwerk A existiert oder ist lese-/ schreibbereit\" prüfen Sie ob ein "
      "Datenträger oder ein Verzeichnis existiert oder lese-/ schreibbereit ist.",
  };
  // ASSERT stops the test here when the count is wrong, before the loop reads tips up to index 8.
  ASSERT_EQ(tips->TipsCount(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(tips->Tips()[i], ansi(expected[i])) << i;
}

TEST_F(EditorTips, AtStartTheWindowShowsTheProgramsTextsAndSchliessenKeepsTheFlag) {
  Start("[Main]\r\nShowTips = 1\r\n", [] { gui::ClickModalButton(ansi("Schließen")); });
  EXPECT_EQ(startSeen.title, "Kodrane - Tips und Tricks");
  EXPECT_EQ(startSeen.header, ansi("Wußten Sie schon ?"));
  EXPECT_EQ(startSeen.help, "");
  EXPECT_GE(Form1->Tips->Tips().IndexOf(startSeen.tip), 0) << startSeen.tip;
  EXPECT_TRUE(startSeen.checked);
  // The file went in with spaces round the equals sign and comes out without them, which shows
  // that the flag was written again although its value is still 1.
  EXPECT_EQ(gui::ReadFile(gui::QuinvelIniHost()), "[Main]\r\nShowTips=1\r\n");
}

// At start the box is stored even when the window is closed without the button; the last test
// shows that from the menu it is not.
TEST_F(EditorTips, AtStartClearingTheBoxStoresZeroHoweverTheWindowCloses) {
  Start("[Main]\r\nShowTips=1\r\n", ClearTheBoxAndClose);
  EXPECT_TRUE(startSeen.checked);
  EXPECT_FALSE(Form1->Tips->ShowAtStart());
  EXPECT_EQ(gui::ReadFile(gui::QuinvelIniHost()), "[Main]\r\nShowTips=0\r\n");
}

TEST_F(EditorTips, FromTheMenuSchliessenStoresTheBox) {
  // Later checks compare with this count: it must be the same after a start with ShowTips=0 and
  // one higher after the menu item.
  int modals = gui::ModalsSeen();
  Start("[Main]\r\nShowTips=0\r\n");
  EXPECT_EQ(gui::ModalsSeen(), modals);
  gui::OnNextModal([](const std::string&) {
    EXPECT_FALSE(TipForm->ShowAtStart->Checked());
    gui::Click(TipForm->ShowAtStart);
    gui::ClickModalButton(ansi("Schließen"));
  });
  ChooseTips();
  EXPECT_EQ(gui::ModalsSeen(), modals + 1);
  EXPECT_EQ(gui::ReadFile(gui::QuinvelIniHost()), "[Main]\r\nShowTips=1\r\n");
  // The box now starts checked from the first round, so the click clears it and the file goes from
  // 1 back to 0.
  gui::OnNextModal([](const std::string&) { ClearTheBoxAndPressSchliessen(); });
  ChooseTips();
  EXPECT_EQ(gui::ReadFile(gui::QuinvelIniHost()), "[Main]\r\nShowTips=0\r\n");
}

TEST_F(EditorTips, FromTheMenuTheSystemMenuWritesNothingButTheBoxStaysCleared) {
  Start("[Main]\r\nShowTips=1\r\n", [] { gui::ClickModalButton(ansi("Schließen")); });
  // Written with spaces after the start has finished. A store by the program would drop them, as
  // the start test shows, so unchanged bytes prove that nothing was written, not just that the
  // value is the same.
  const std::string before = "[Main]\r\nShowTips = 1\r\n";
  gui::WriteFile(gui::QuinvelIniHost(), before);
  gui::OnNextModal([](const std::string&) { ClearTheBoxAndClose(); });
  ChooseTips();
  EXPECT_EQ(gui::ReadFile(gui::QuinvelIniHost()), before);
  // Starts as true so that the check below also fails if the window never opens. The component
  // remembers the cleared box while the file still says 1.
  bool checked = true;
  gui::OnNextModal([&](const std::string&) {
    checked = TipForm->ShowAtStart->Checked();
    gui::CloseModal();
  });
  ChooseTips();
  EXPECT_FALSE(checked);
  EXPECT_EQ(gui::ReadFile(gui::QuinvelIniHost()), before);
}
