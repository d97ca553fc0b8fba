// The /A: and /O: pickers: letters collected in column order into the wizard's edits, the letter
// pairs, Cancel, and the way back into the DIR line.
#include <vector>

#include "platform/win/text.h"
#include "tests/frequent/frequent_fixture.h"

namespace {
class Pickers : public FrequentTest {
 public:
  // Leaves both pickers open at once beside the wizard: BitBtn1 brings up attrib, as the Cancel
  // test shows by clicking it again, and BitBtn2 brings up attribute. A tick is a toggle, so a
  // test that ticks dira once more after this call unticks it.
  void OpenPickers() {
    Open();
    gui::Tick(Form6->dira);
    gui::Tick(Form6->diro);
    gui::Click(Form6->BitBtn2);
    gui::Click(Form6->BitBtn1);
    gui::Pump();
  }
  // Anything other than attribute is taken to be attrib. This one-argument form hides the
  // fixture's own PressOk, so a test that means the wizard's OK has to write
  // FrequentTest::PressOk().
  void PressOk(TForm* picker) {
    gui::Click(picker == attribute ? attribute->OKBtn : attrib->OKBtn);
    gui::Pump();
  }
  // Each pair is a letter and its negation, top to bottom: D, H, S, R, A. The pointers are read
  // from the live picker, so call this after OpenPickers.
  std::vector<std::pair<TCheckBox*, TCheckBox*>> ARows() {
    return {{attribute->adir, attribute->anotdir},
            {attribute->ahidden, attribute->anothidden},
            {attribute->asystem, attribute->anotsystem},
            {attribute->awritep, attribute->anotwritep},
            {attribute->aarchive, attribute->anotarchive}};
  }
  // The same pairing for /O:, top to bottom N, E, D, S, G, C. The directory row writes G, since D
  // already stands for the date.
  std::vector<std::pair<TCheckBox*, TCheckBox*>> ORows() {
    return {{attrib->oname, attrib->onotname}, {attrib->oext, attrib->onotext}, {attrib->odate, attrib->onotdate},
            {attrib->osize, attrib->onotsize}, {attrib->odir, attrib->onotdir}, {attrib->ocomp, attrib->onotcomp}};
  }
};

TEST_F(Pickers, ShowTheirWindowsAsDesigned) {
  OpenPickers();
  ASSERT_TRUE(attribute->IsShown());
  ASSERT_TRUE(attrib->IsShown());
  EXPECT_EQ(attribute->Caption(), ansi("Kodrane - Attribute für /A:"));
  EXPECT_EQ(attrib->Caption(), ansi("Kodrane - Attribute für /O:"));
  EXPECT_EQ(attribute->ClientWidth(), 391);
  EXPECT_EQ(attrib->ClientHeight(), 287);
  EXPECT_EQ(attribute->FormStyle(), fsStayOnTop);
  EXPECT_EQ(gui::NativeText(attribute->GroupBox1), ansi("Attribute für /A:"));
  // The trailing blanks belong to the header text, and the two pickers differ in how many they
  // have.
  EXPECT_EQ(attribute->Header1->SectionText(0), "Listet nach...         ");
  EXPECT_EQ(attribute->Header1->SectionWidth(0), 120);
  EXPECT_EQ(attrib->Header1->SectionText(0), "Listet nach...       ");
  EXPECT_EQ(attrib->Header1->SectionWidth(0), 112);
  EXPECT_EQ(attrib->Header1->SectionText(1), ansi("Listet alles außer..."));
  EXPECT_EQ(gui::NativeText(attrib->osize), ansi("S: Größe"));
  EXPECT_EQ(gui::NativeText(attribute->CancelBtn), "Abbruch");
  EXPECT_EQ(attribute->ActiveControl(), attribute->OKBtn);
}

// One run of the Letters test. The name becomes part of the test's name, so it may hold no blanks
// or punctuation; aPicker chooses attribute (true) or attrib (false).
struct LetterCase {
  const char* name;
  bool aPicker;
  std::vector<const char*> boxes;  // ticked in this order
  // The edit's whole text after OK, in which each letter is followed by a blank, the last one too.
  const char* letters;
};

class Letters : public Pickers, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(Letters, GoLeftColumnFirstIntoTheWizard) {
  const LetterCase& k = GetParam();
  OpenPickers();
  // The two pickers have different classes, so one side is cast to TForm* to give the conditional
  // a common type.
  TForm* picker = k.aPicker ? static_cast<TForm*>(attribute) : attrib;
  TEdit* target = k.aPicker ? Form6->diraoptions : Form6->dirooptions;
  // Text put in beforehand shows that OK replaces the edit's contents: with no box ticked it has
  // to end up empty, not "typed ".
  target->SetText("typed ");
  // Boxes are looked up by component name, so the strings in the table must match the controls'
  // names exactly.
  for (const char* name : k.boxes) gui::Tick(static_cast<TCheckBox*>(picker->FindComponent(name)));
  PressOk(picker);
  EXPECT_FALSE(picker->IsShown());
  EXPECT_EQ(target->Text(), k.letters);
  EXPECT_EQ(gui::NativeText(target), k.letters);
}

// The ticking order must not matter. In LeftThenRight the boxes are ticked as -D, S, H; the left
// column is read first from top to bottom, giving "H S ", then the right one, giving "-D ",
// together "H S -D ".
INSTANTIATE_TEST_SUITE_P(
    Pickers, Letters,
    ::testing::Values(LetterCase{"NoneEmptiesTheEdit", true, {}, ""},
                      LetterCase{"DirNotHidden", true, {"anothidden", "adir"}, "D -H "},
                      LetterCase{"LeftThenRight", true, {"anotdir", "asystem", "ahidden"}, "H S -D "},
                      LetterCase{"AllOfTheLeft", true, {"aarchive", "awritep", "asystem", "ahidden", "adir"}, "D H S R A "},
                      LetterCase{"AllOfTheRight", true, {"anotarchive", "anotwritep", "anotsystem", "anothidden", "anotdir"},
                                 "-D -H -S -R -A "},
                      LetterCase{"ONameNotDate", false, {"onotdate", "oname"}, "N -D "},
                      LetterCase{"OEveryRow", false, {"ocomp", "onotdir", "osize", "onotdate", "oext", "onotname"},
                                 "E S C -N -D -G "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pickers, EveryRowKeepsALetterAndItsNegationApart) {
  OpenPickers();
  auto rows = ARows();
  auto more = ORows();
  rows.insert(rows.end(), more.begin(), more.end());
  for (auto [left, right] : rows) {
    // Both directions are tried, since either box of a row has to lock the other.
    for (auto [clicked, partner] : {std::pair{left, right}, std::pair{right, left}}) {
      gui::Tick(clicked);
      EXPECT_TRUE(clicked->Checked()) << clicked->Name();
      EXPECT_FALSE(partner->Enabled()) << partner->Name();
      gui::Tick(partner);  // disabled: nothing happens
      EXPECT_FALSE(partner->Checked()) << partner->Name();
      // Unticks the box again, which frees its partner and leaves the row clear for the next
      // direction.
      gui::Tick(clicked);
      EXPECT_TRUE(partner->Enabled()) << partner->Name();
    }
  }
  // Rows are not tied to one another.
  gui::Tick(attribute->adir);
  EXPECT_TRUE(attribute->anothidden->Enabled());
  EXPECT_TRUE(attribute->ahidden->Enabled());
}

TEST_F(Pickers, CancelWritesNothingAndTheBoxesStayForTheNextShowing) {
  OpenPickers();
  gui::Tick(attrib->odate);
  gui::Tick(attrib->onotext);
  Form6->dirooptions->SetText("X ");
  // The key goes to a window, so the picker has to be the active one before Escape is sent.
  gui::WaitUntilActive(attrib);
  gui::PressVirtualKey(attrib->OKBtn, VK_ESCAPE);
  gui::Pump();
  EXPECT_FALSE(attrib->IsShown());
  EXPECT_EQ(Form6->dirooptions->Text(), "X ");
  gui::Click(Form6->BitBtn1);
  gui::Pump();
  ASSERT_TRUE(attrib->IsShown());
  // The ticks outlived Cancel, and so did the lock on the partner box checked next.
  EXPECT_TRUE(gui::NativeChecked(attrib->odate));
  EXPECT_FALSE(attrib->onotdate->Enabled());
  PressOk(attrib);
  // The left column gives "D " from odate and the right one "-E " from onotext; the old "X " is
  // gone.
  EXPECT_EQ(Form6->dirooptions->Text(), "D -E ");
  gui::Click(Form6->BitBtn1);
  gui::Pump();
  gui::WaitUntilActive(attrib);
  // Return closes the picker as OK does and, with the boxes unchanged, writes the same letters
  // again.
  gui::PressVirtualKey(attrib->OKBtn, VK_RETURN);
  gui::Pump();
  EXPECT_FALSE(attrib->IsShown());
  EXPECT_EQ(Form6->dirooptions->Text(), "D -E ");
}

TEST_F(Pickers, OkWritesTheEditWhileTheWizardIsHiddenAndItsBoxUnticked) {
  OpenPickers();
  gui::Tick(Form6->dira);  // the /A: edit is disabled again
  gui::Click(Form6->cancel);
  gui::Pump();
  ASSERT_FALSE(Form6->IsShown());
  ASSERT_TRUE(attribute->IsShown());
  gui::Tick(attribute->ahidden);
  PressOk(attribute);
  EXPECT_EQ(Form6->diraoptions->Text(), "H ");
  // OK fills the edit but does not enable it; that stays tied to the wizard's own box.
  EXPECT_FALSE(Form6->diraoptions->Enabled());
}

TEST_F(Pickers, LettersReachTheDirLine) {
  Select("", 0, 0);
  OpenPickers();
  gui::Tick(attribute->ahidden);
  gui::Tick(attribute->asystem);
  PressOk(attribute);
  gui::Tick(attrib->oname);
  PressOk(attrib);
  Choose(kDir, Form6->dir);
  gui::TypeInto(Form6->dirpath, "C:\\");
  FrequentTest::PressOk();
  // The edits hold "H S " and "N ", each with its closing blank. That is why two blanks stand
  // before /O: and one before the line end.
  EXPECT_EQ(Memo(), "Dir C:\\  /A:H S  /O:N \r\n");
}
}  // namespace
