// The often-used directories: loaded from quinvel.ini at start-up into the wizard's twelve path
// lists, edited in the real dialog, stored by OK alone.
#include <utime.h>

#include <ctime>
#include <functional>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/win/text.h"
#include "tests/support/gui.h"
#include "tests/wizards/wizard_fixture.h"
#include "wizards/dirdlg.h"
#include "wizards/frequent.h"

namespace {
class DirDialog : public ::testing::Test {
 public:
  // Starts the editor with this settings file ("" for none).
  void Start(const std::string& ini) {
    gui::UseTestProgramDir();
    if (!ini.empty()) gui::WriteFile(gui::QuinvelIniHost(), "[Main]\r\nShowTips=0\r\n" + ini);
    CreateQuinvelWindows();
    // Without a settings file the main window would offer the tips at its first showing.
    if (!ini.empty()) Form1->Show();
    gui::Pump();
  }
  static std::string Section() {
    std::string all = gui::ReadFile(gui::QuinvelIniHost());
    std::size_t at = all.find("[OftenUsedDirs]");
    return at == std::string::npos ? "" : all.substr(at);
  }
  static std::string Entries() {
    std::string out;
    for (int i = 0; i < DirDlg->oftendir->Items().Count(); ++i) out += "[" + DirDlg->oftendir->Items()[i] + "]";
    return out;
  }
  // Opens the dialog from the wizard's "Verz." button and runs steps in it once it is active.
  void InDialog(std::function<void()> steps) {
    bool ran = false;
    gui::OnNextModal([&](const std::string&) {
      gui::WaitUntilActive(DirDlg);
      steps();
      ran = true;
    });
    Form6->Show();
    gui::Pump();
    gui::Click(Form6->BitBtn4);
    gui::Pump(20);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(DirDlg->IsShown());
  }
  static void Add(const std::string& path) {
    gui::Focus(DirDlg->verz);
    gui::Type(DirDlg->verz, path);
    gui::Click(DirDlg->addBtn);
    gui::Pump();
  }
  static void Ok() { gui::Click(DirDlg->OKBtn); }
  static TComboBox* const* Fields() {
    static TComboBox* fields[12];
    TComboBox* list[] = {Form6->dirpath,   Form6->mdver,      Form6->rdver,       Form6->cdver,
                         Form6->copysource, Form6->copydest,  Form6->delpath,     Form6->movesource,
                         Form6->movedest,  Form6->deltreepath, Form6->rensource, Form6->rendest};
    std::copy(std::begin(list), std::end(list), fields);
    return fields;
  }
  // The drop-down lists of the twelve fields as shown; they must all be alike.
  static std::string Lists() {
    TComboBox* const* f = Fields();
    std::string first = gui::NativeItems(f[0]);
    for (int i = 1; i < 12; ++i) EXPECT_EQ(gui::NativeItems(f[i]), first) << f[i]->Name();
    return first;
  }
};

// Count decides how many entries there are. Item2 and Item3 are missing from the file and become
// empty entries, while Item4 lies beyond the count of 3 and is not read.
TEST_F(DirDialog, StartUpFillsTheTwelveListsFromTheStoredList) {
  Start("[OftenUsedDirs]\r\nCount=3\r\nItem1=C:\\DOS\r\nItem4=C:\\NIE\r\n");
  EXPECT_EQ(Entries(), "[C:\\DOS][][]");
  EXPECT_EQ(Lists(), "C:\\DOS||");
  EXPECT_EQ(DirDlg->Caption(), "Kodrane - Oft genutzte Verzeichnisse");
  EXPECT_EQ(DirDlg->ActiveControl(), DirDlg->verz);
}

TEST_F(DirDialog, NoSettingsFileGivesEmptyListsAndOkStoresCountZero) {
  Start("");
  EXPECT_EQ(Entries(), "");
  EXPECT_EQ(Lists(), "");
  InDialog([] { Ok(); });
  EXPECT_EQ(Section(), "[OftenUsedDirs]\r\nCount=0\r\n");
}

struct CountCase {
  const char* name;
  const char* count;
  const char* entries;
};

class Counts : public DirDialog, public ::testing::WithParamInterface<CountCase> {};

// The low 16 bits are taken as a signed number: 65537 becomes 1 and loads "A", while 65535 becomes
// -1 and loads nothing, like "-2". A count that is no number also gives an empty list.
TEST_P(Counts, AreTakenAsSixteenBitNumbers) {
  Start(std::string("[OftenUsedDirs]\r\nCount=") + GetParam().count + "\r\nItem1=A\r\nItem2=B\r\n");
  EXPECT_EQ(Entries(), GetParam().entries);
  EXPECT_EQ(gui::NativeItems(Form6->rendest), std::string(GetParam().entries) == "[A]" ? "A" : "");
}

INSTANTIATE_TEST_SUITE_P(DirDlg, Counts,
                         ::testing::Values(CountCase{"Zero", "0", ""}, CountCase{"Negative", "-2", ""},
                                           CountCase{"NoNumber", "zwei", ""}, CountCase{"One", "1", "[A]"},
                                           CountCase{"LowBitsOnly", "65537", "[A]"},
                                           CountCase{"LowBitsNegative", "65535", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirDialog, OkStoresTheEditedListAloneAndRefillsTheLists) {
  Start("[OftenUsedDirs]\r\nCount=1\r\nItem1=C:\\ALT\r\nAnders=1\r\n[Tools]\r\nX=1\r\n");
  Form6->cdver->SetText("getippt");
  InDialog([] {
    EXPECT_EQ(Entries(), "[C:\\ALT]");
    Add("C:\\DOS");
    Add("C:\\TEMP");
    Add("C:\\DOS");  // twice is allowed
    Add("");         // and empty
    EXPECT_EQ(DirDlg->verz->Text(), "");
    EXPECT_EQ(Entries(), "[C:\\ALT][C:\\DOS][C:\\TEMP][C:\\DOS][]");
    gui::ClickItem(DirDlg->oftendir, 0);
    gui::Pump();
    EXPECT_EQ(DirDlg->changer->Text(), "C:\\ALT");
    gui::Click(DirDlg->speedbutton2);  // delete the selected entry
    gui::Pump();
    EXPECT_EQ(Entries(), "[C:\\DOS][C:\\TEMP][C:\\DOS][]");
    Ok();
  });
  EXPECT_EQ(Section(), "[OftenUsedDirs]\r\nCount=4\r\nItem1=C:\\DOS\r\nItem2=C:\\TEMP\r\nItem3=C:\\DOS\r\nItem4=\r\n");
  EXPECT_NE(gui::ReadFile(gui::QuinvelIniHost()).find("[Tools]\r\nX=1\r\n"), std::string::npos);
  EXPECT_EQ(Lists(), "C:\\DOS|C:\\TEMP|C:\\DOS|");
  EXPECT_EQ(Form6->cdver->Text(), "getippt");
  EXPECT_EQ(gui::NativeText(Form6->cdver), "getippt");
}

// The selection decides what replace does: with none the text is appended as a new entry, with one
// that entry is overwritten in place. Delete does nothing without a selection.
TEST_F(DirDialog, ReplaceChangesTheSelectedEntryOrAppendsAndDeleteNeedsASelection) {
  Start("[OftenUsedDirs]\r\nCount=2\r\nItem1=A\r\nItem2=B\r\n");
  InDialog([] {
    gui::Click(DirDlg->speedbutton2);  // nothing selected: nothing happens
    gui::Pump();
    EXPECT_EQ(Entries(), "[A][B]");
    gui::Focus(DirDlg->changer);
    gui::Type(DirDlg->changer, "NEU");
    gui::Click(DirDlg->SpeedButton1);  // nothing selected: appended
    gui::Pump();
    EXPECT_EQ(Entries(), "[A][B][NEU]");
    gui::ClickItem(DirDlg->oftendir, 1);
    gui::Pump();
    EXPECT_EQ(DirDlg->changer->Text(), "B");
    DirDlg->changer->SetText("B2");
    gui::Click(DirDlg->SpeedButton1);
    gui::Pump();
    EXPECT_EQ(Entries(), "[A][B2][NEU]");
    EXPECT_EQ(DirDlg->changer->Text(), "B2");
    Ok();
  });
  EXPECT_EQ(Section(), "[OftenUsedDirs]\r\nCount=3\r\nItem1=A\r\nItem2=B2\r\nItem3=NEU\r\n");
}

// Reopening loads the list from the settings again, so "B" has vanished, but the change field is
// not part of that and keeps "behalten". Escape discards "C" just as the cancel button discarded
// "B".
TEST_F(DirDialog, CancelStoresNothingAndTheNextShowingReloads) {
  std::string stored = "[OftenUsedDirs]\r\nCount=1\r\nItem1=A\r\n";
  Start(stored);
  Form6->mdver->SetText("m");
  InDialog([] {
    Add("B");
    DirDlg->changer->SetText("behalten");
    gui::Click(DirDlg->CancelBtn);
  });
  EXPECT_EQ(Section(), stored);
  EXPECT_EQ(Lists(), "A");
  InDialog([] {
    EXPECT_EQ(Entries(), "[A]");
    EXPECT_EQ(DirDlg->changer->Text(), "behalten");
    Add("C");
    gui::PressVirtualKey(DirDlg->verz, VK_ESCAPE);
  });
  EXPECT_EQ(Section(), stored);
}

// Enter acts as OK here, not as the add button. The typed "B" is therefore not stored and stays in
// the field.
TEST_F(DirDialog, EnterInTheFieldConfirmsTheDialogWithoutAdding) {
  Start("[OftenUsedDirs]\r\nCount=1\r\nItem1=A\r\n");
  InDialog([] {
    gui::Focus(DirDlg->verz);
    gui::Type(DirDlg->verz, "B");
    gui::PressVirtualKey(DirDlg->verz, VK_RETURN);
  });
  EXPECT_EQ(Section(), "[OftenUsedDirs]\r\nCount=1\r\nItem1=A\r\n");
  EXPECT_EQ(DirDlg->verz->Text(), "B");
}

// The text is set directly at 300 characters. The cut to 255 happens on adding, and the wizard's
// lists receive the shortened entry.
TEST_F(DirDialog, AnEntryLongerThan255IsCutWhenTaken) {
  Start("");
  InDialog([] {
    DirDlg->verz->SetText(Digits(300));
    gui::Click(DirDlg->addBtn);
    gui::Pump();
    Ok();
  });
  EXPECT_EQ(DirDlg->oftendir->Items()[0], Digits(255));
  EXPECT_EQ(Form6->dirpath->Items()[0], Digits(255));
}

TEST_F(DirDialog, AWriteThatFailsIsShownAndTheDialogClosesAllTheSame) {
  Start("[OftenUsedDirs]\r\nCount=1\r\nItem1=A\r\n");
  std::string message;
  InDialog([&] {
    // The settings file turns into a directory: nothing can be written to it.
    std::remove(gui::QuinvelIniHost().c_str());
    ASSERT_EQ(system(("mkdir '" + gui::QuinvelIniHost() + "'").c_str()), 0);
    Add("B");
    gui::OnNextModal([&](const std::string&) {
      message = gui::ModalText();
      gui::ClickModalButton("&OK");
    });
    // Enter reaches the OK button from the dialog's own loop, where the error box can open.
    gui::Focus(DirDlg->verz);
    PostMessage(DirDlg->OKBtn->Handle(), CM_DIALOGKEY, VK_RETURN, 0);
  });
  EXPECT_EQ(message.rfind("Kann nicht nach ", 0), 0u) << message;
  EXPECT_NE(message.find("quinvel.ini"), std::string::npos) << message;
  EXPECT_EQ(Lists(), "A");  // the lists keep their old entries
}
}  // namespace

// Filling the lists costs the same for each entry however many there are: 32767 stored directories
// (the most Count can hold) reach the dialog and the twelve lists in about a second of
// processor time; a list rebuilt at every addition takes minutes. Processor time, not the clock on
// the wall, so that other programs on a busy machine do not count.
TEST_F(DirDialog, LongestStoredListStartsWithoutDelay) {
  const int n = 32767;
  std::string ini = "[OftenUsedDirs]\r\nCount=" + std::to_string(n) + "\r\n";
  std::string shown;
  for (int k = 1; k <= n; ++k) {
    ini += "Item" + std::to_string(k) + "=C:\\DIR" + std::to_string(k) + "\r\n";
    shown += (k > 1 ? "|C:\\DIR" : "C:\\DIR") + std::to_string(k);
  }
  gui::UseTestProgramDir();
  gui::WriteFile(gui::QuinvelIniHost(), "[Main]\r\nShowTips=0\r\n" + ini);
  utimbuf stored{std::time(nullptr) - 3600, std::time(nullptr) - 3600};
  utime(gui::QuinvelIniHost().c_str(), &stored);
  CreateQuinvelWindows();
  std::clock_t start = std::clock();
  DirDlg->FormCreate(DirDlg);
  double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
  EXPECT_LT(seconds, 5.0);
  ASSERT_EQ(DirDlg->oftendir->Items().Count(), n);
  EXPECT_EQ(DirDlg->oftendir->Items()[n - 1], "C:\\DIR32767");
  for (TComboBox* field : {Form6->dirpath, Form6->rendest}) EXPECT_TRUE(gui::NativeItems(field) == shown) << field->Name();
}
