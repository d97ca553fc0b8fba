// Check boxes, radio buttons, edit fields, spin edits, combo boxes and label accelerators, driven
// through their widgets as a user drives them.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QComboBox>

#include "platform/vcl/buttons.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/spin.h"
#include "platform/vcl/stdctrls.h"
#include "platform/win/text.h"
#include "tests/support/gui.h"

namespace {
// Tests create their controls with the form as owner and TearDown deletes only the form, so a
// control pointer must not be used after that. Members set up here are shared by the derived
// fixtures below.
class Fields : public ::testing::Test {
 protected:
  // The form stays hidden here, so that a test can add and set up its controls before calling
  // Show. The order of the two edits matters: the tests that press Tab in first expect to land in
  // second.
  void SetUp() override {
    form = new TForm(Application);
    form->SetBounds(0, 0, 400, 300);
    first = AddEdit("first", 10);
    second = AddEdit("second", 40);
  }
  void TearDown() override { delete form; }
  TEdit* AddEdit(const char* name, int top) {
    auto* e = new TEdit(form);
    e->SetName(name);
    e->SetParent(form);
    e->SetBounds(10, top, 150, 24);
    return e;
  }
  // Counts OnClick in the fixture's clicks, so two boxes in one test would share the count. The
  // left edge at 200 keeps the box clear of the edits, which end at 160.
  TCheckBox* AddBox(const std::string& caption, int top) {
    auto* b = new TCheckBox(form);
    b->SetParent(form);
    b->SetBounds(200, top, 150, 17);
    b->SetCaption(caption);
    b->OnClick = [this](TObject*) { ++clicks; };
    return b;
  }
  // The form is shown before the focus is set, because a control in a hidden window cannot hold
  // the keyboard focus.
  void Show(TWinControl* focus) {
    form->Show();
    gui::Focus(focus);
  }
  TWinControl* Focused() { return Screen->ActiveControl(); }
  TForm* form;
  TEdit *first, *second;
  int clicks = 0;
};

TEST_F(Fields, CheckBoxClickEventFollowsEveryChangeOfItsState) {
  TCheckBox* box = AddBox("/&n", 10);
  Show(first);
  // The point is relative to the box: 6 from its left edge and 8 down, the middle of its height of
  // 17.
  gui::Click(box, 6, 8);
  EXPECT_TRUE(box->Checked());
  EXPECT_TRUE(gui::NativeChecked(box));
  EXPECT_EQ(clicks, 1);
  box->SetChecked(true);  // no change, no event
  EXPECT_EQ(clicks, 1);
  box->SetChecked(false);  // set by the program: the event comes as for a click
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(gui::NativeChecked(box));
  // The third change, after the click and SetChecked(false); SetChecked(true) in between changed
  // nothing and did not count.
  gui::PressVirtualKey(box, VK_SPACE);
  gui::Pump();
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(clicks, 3);
}

TEST_F(Fields, GrayedCheckBoxCyclesThroughItsThreeStates) {
  TCheckBox* box = AddBox("Grau", 10);
  box->SetAllowGrayed(true);
  Show(first);
  std::vector<TCheckBoxState> states;
  // Starting unchecked, the clicks lead to grayed, checked and back to unchecked, so three clicks
  // close the cycle. Each step is one OnClick, the step to grayed included.
  for (int i = 0; i < 3; ++i) {
    gui::Click(box, 6, 8);
    states.push_back(box->State());
  }
  EXPECT_EQ(states, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
  EXPECT_EQ(clicks, 3);
}

TEST_F(Fields, CheckBoxAcceleratorTogglesIt) {
  TCheckBox* box = AddBox("/&s", 10);
  Show(first);
  // The key goes to the edit that has the focus, not to the box, so the letter has to find its way
  // through the form.
  gui::PressAccelerator(first, 'S');
  // The widget set shows the button pressed for a moment before it clicks.
  EXPECT_TRUE(gui::PumpUntil([&] { return clicks > 0; }));
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(clicks, 1);
}

TEST_F(Fields, CheckingARadioButtonUnchecksTheOthersOfItsParent) {
  auto* group = new TGroupBox(form);
  group->SetParent(form);
  group->SetBounds(200, 10, 180, 120);
  group->SetCaption("&Art");
  std::vector<TRadioButton*> radios;
  std::vector<int> events(4);
  // Radios 0 to 2 go into the group at tops 20, 45 and 70; radio 3 sits directly on the form at
  // top 150. Each handler holds its own copy of i and counts in its own slot of events.
  for (int i = 0; i < 4; ++i) {
    auto* r = new TRadioButton(form);
    r->SetParent(i < 3 ? static_cast<TWinControl*>(group) : form);
    r->SetBounds(i < 3 ? 10 : 200, i < 3 ? 20 + 25 * i : 150, 150, 17);
    r->SetCaption("Wahl " + std::to_string(i));
    r->OnClick = [&events, i](TObject*) { ++events[i]; };
    radios.push_back(r);
  }
  // Both may be checked at once because they have different parents. Each call is a change and so
  // counts one event, even before the form is shown.
  radios[0]->SetChecked(true);
  radios[3]->SetChecked(true);
  Show(first);
  EXPECT_EQ(gui::NativeText(group), "&Art");
  gui::Click(radios[1], 6, 8);
  gui::Click(radios[1], 6, 8);  // already checked: no event
  EXPECT_FALSE(radios[0]->Checked());
  EXPECT_TRUE(radios[1]->Checked());
  EXPECT_FALSE(gui::NativeChecked(radios[0]));
  EXPECT_TRUE(gui::NativeChecked(radios[1]));
  EXPECT_TRUE(radios[3]->Checked());  // another parent
  // Radio 0 has only the event from SetChecked: losing its mark to radio 1 raised none. Radio 1
  // has one for two clicks, radio 2 was never touched, and radio 3 keeps its one from the start.
  EXPECT_EQ(events, (std::vector<int>{1, 1, 0, 1}));
}

TEST_F(Fields, TypedTextReachesTheEditAndItsChangeEvent) {
  int changes = 0;
  first->OnChange = [&](TObject*) { ++changes; };
  Show(first);
  // Five characters make five changes, one for each character. ansi() converts the literal to the
  // program's one-byte text; in UTF-8 the two special letters would take two bytes each.
  gui::Type(first, ansi("Grüße"));
  EXPECT_EQ(first->Text(), ansi("Grüße"));
  EXPECT_EQ(changes, 5);
  // A text set by the program is one change however long it is, so the count goes from 5 to 6.
  first->SetText("Neu");
  EXPECT_EQ(changes, 6);
  EXPECT_EQ(gui::NativeText(first), "Neu");
}

TEST_F(Fields, EditEnteredByTheKeyboardSelectsItsText) {
  second->SetText("JN");
  Show(first);
  gui::PressVirtualKey(first, VK_TAB);
  gui::Pump();
  ASSERT_EQ(Focused(), second);
  EXPECT_EQ(second->SelText(), "JN");
  // The typed letter replaces the selection. Had Tab only moved the caret there, "JN" would still
  // be part of the text.
  gui::Type(second, "X");
  EXPECT_EQ(second->Text(), "X");
}

TEST_F(Fields, EditIsExitedOnlyWhenTheFocusMovesWithinItsWindow) {
  int exits = 0, enters = 0;
  first->OnExit = [&](TObject*) { ++exits; };
  first->OnEnter = [&](TObject*) { ++enters; };
  Show(first);
  // The focus given by Show is the first entry; coming back from second further down is the next.
  EXPECT_EQ(enters, 1);
  gui::PressVirtualKey(first, VK_TAB);
  gui::Pump();
  EXPECT_EQ(exits, 1);
  gui::Focus(first);
  EXPECT_EQ(enters, 2);
  // Hiding the form takes the focus away without giving it to another control of the form, so
  // exits stays at the 1 that Tab caused.
  form->Hide();
  gui::Pump();
  EXPECT_EQ(exits, 1);
}

// One row of the spin edit test. The value is expected both before and after the focus leaves,
// while the text may differ: with bounds 0 to 99, "150" stays as typed until then and becomes "99"
// afterwards.
struct SpinCase {
  const char* name;
  // Equal bounds, such as 0 and 0 or 5 and 5, mean that there is no limit at all.
  long minValue, maxValue;
  const char* typed;
  long value;            // while the field has the focus
  const char* leftText;  // after the focus has left it
};

class SpinEdit : public Fields, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinEdit, ValueKeepsWithinItsBounds) {
  const SpinCase& s = GetParam();
  auto* spin = new TSpinEdit(form);
  spin->SetParent(form);
  spin->SetBounds(200, 10, 60, 24);
  spin->SetMinValue(s.minValue);
  spin->SetMaxValue(s.maxValue);
  spin->SetValue(s.minValue);
  Show(spin);
  // The field already shows the starting value. Selecting it lets the typed text replace it
  // instead of being added to it.
  spin->SelectAll();
  gui::Type(spin, s.typed);
  // Typing is not corrected under the user's hands; only Value is cut to the bounds at this point.
  EXPECT_EQ(spin->Text(), s.typed);
  EXPECT_EQ(spin->Value(), s.value);
  // Leaving the field is what rewrites its text. A lone "-" stays as it is, although Value reads
  // it as the minimum.
  gui::Focus(first);
  EXPECT_EQ(spin->Text(), s.leftText);
  EXPECT_EQ(gui::NativeText(spin), s.leftText);
  EXPECT_EQ(spin->Value(), s.value);
}

// The name of each row becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Bounds, SpinEdit,
                         ::testing::Values(SpinCase{"UnboundedAbove", 0, 0, "150", 150, "150"},
                                           SpinCase{"UnboundedBelow", 0, 0, "-3", -3, "-3"},
                                           SpinCase{"NoNumberReadsAsTheMinimum", 0, 0, "-", 0, "-"},
                                           SpinCase{"EqualBoundsAreNone", 5, 5, "150", 150, "150"},
                                           SpinCase{"CutAtTheMaximum", 0, 99, "150", 99, "99"},
                                           SpinCase{"CutAtTheMinimum", 0, 99, "-3", 0, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fields, SpinEditArrowKeysStepWithinTheBounds) {
  auto* spin = new TSpinEdit(form);
  spin->SetParent(form);
  spin->SetMinValue(0);
  spin->SetMaxValue(10);
  spin->SetIncrement(4);
  Show(spin);
  std::vector<long> values;
  // From 0 the steps of 4 give 4 and 8, then 12 is cut to 10. Down counts from the cut value,
  // hence 6 and not 8.
  for (WORD key : {VK_UP, VK_UP, VK_UP, VK_DOWN}) {
    gui::PressVirtualKey(spin, key);
    values.push_back(spin->Value());
  }
  EXPECT_EQ(values, (std::vector<long>{4, 8, 10, 6}));
  gui::Type(spin, "x");  // letters are refused
  EXPECT_EQ(spin->Text(), "6");
}

class Combo : public Fields {
 protected:
  // The base SetUp must run first, as it creates the form that owns the combo box. The handlers
  // are attached after the items, so the counters see only what the test itself does.
  void SetUp() override {
    Fields::SetUp();
    combo = new TComboBox(form);
    combo->SetParent(form);
    combo->SetBounds(200, 10, 80, 24);
    combo->Items().Add("J");
    combo->Items().Add("N");
    combo->OnChange = [this](TObject*) { ++changes; };
    combo->OnClick = [this](TObject*) { ++clicks; };
  }
  TComboBox* combo;
  int changes = 0;
};

TEST_F(Combo, DropDownTakesAnyTypedText) {
  Show(combo);
  EXPECT_EQ(gui::NativeItems(combo), "J|N");
  gui::Type(combo, "ja");
  EXPECT_EQ(combo->Text(), "ja");
  // The text "ja" equals neither item, so no item counts as chosen. Each letter was one change,
  // and typing is no click.
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(gui::NativeItems(combo), "J|N");  // nothing is added to the list
}

TEST_F(Combo, ChoosingAnItemWithTheKeyboardClicksAndChanges) {
  Show(combo);
  // Nothing is chosen at first, so the first Down takes "J" and the second "N". Each step raises
  // both events, without the list being opened.
  gui::PressVirtualKey(combo, VK_DOWN);
  gui::PressVirtualKey(combo, VK_DOWN);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->Text(), "N");
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(changes, 2);
}

// As in Windows, Enter and Escape choose from and close an open list; the buttons do not see them.
TEST_F(Combo, OpenListTakesEnterAndEscapeBeforeTheDefaultButton) {
  auto* ok = new TButton(form);
  ok->SetParent(form);
  ok->SetBounds(300, 100, 75, 25);
  // The button answers both Enter and Escape, so either key would raise pressed if the open list
  // let it through.
  ok->SetDefault(true);
  ok->SetCancel(true);
  int pressed = 0;
  ok->OnClick = [&](TObject*) { ++pressed; };
  Show(combo);
  // Alt and Down open the list. The keys that follow go to the popup, so the test stops here if it
  // did not open.
  gui::PressVirtualKey(combo, VK_DOWN, ssAlt);
  gui::Pump();
  ASSERT_TRUE(combo->DroppedDown());
  ASSERT_TRUE(gui::PressKeyInPopup(VK_DOWN));
  ASSERT_TRUE(gui::PressKeyInPopup(VK_RETURN));
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(pressed, 0);
  EXPECT_EQ(combo->Text(), "N");
  gui::PressVirtualKey(combo, VK_DOWN, ssAlt);
  gui::Pump();
  ASSERT_TRUE(gui::PressKeyInPopup(VK_ESCAPE));
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(pressed, 0);
  gui::PressVirtualKey(combo, VK_RETURN);  // closed: the default button's again
  gui::Pump();
  EXPECT_EQ(pressed, 1);
}

TEST_F(Combo, TextAndItemsSetByTheProgramShowWithoutEvents) {
  Show(first);
  combo->SetText("Q");
  EXPECT_EQ(gui::NativeText(combo), "Q");
  combo->Items().Add("Q");  // the list changes, the text stays
  EXPECT_EQ(gui::NativeItems(combo), "J|N|Q");
  EXPECT_EQ(gui::NativeText(combo), "Q");
  // Choosing by index also sets the text, replacing the "Q" set above.
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->Text(), "N");
  EXPECT_EQ(gui::NativeText(combo), "N");
  // Covers the text, the added item and the index together: a single event of either kind would
  // make the sum differ from 0.
  EXPECT_EQ(changes + clicks, 0);
  combo->Clear();
  EXPECT_EQ(combo->Items().Count(), 0);
  EXPECT_EQ(combo->Text(), "");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(gui::NativeItems(combo), "");
  EXPECT_EQ(gui::NativeText(combo), "");
}

// A list set as a whole reaches the widget once, not item by item and then again.
TEST_F(Combo, AListSetAsAWholeReachesTheWidgetOnce) {
  Show(first);
  auto* box = qobject_cast<QComboBox*>(gui::WidgetOf(combo));
  ASSERT_NE(box, nullptr);
  int rows = 0;
  // Connected after the form is shown, so "J" and "N" from SetUp are not counted. Both ends of the
  // range are included: rows 0 to 2 give 2 - 0 + 1 = 3.
  QObject::connect(box->model(), &QAbstractItemModel::rowsInserted,
                   [&](const QModelIndex&, int from, int to) { rows += to - from + 1; });
  combo->Items().SetText("a\nb\nc\n");
  EXPECT_EQ(rows, 3);
  TStringList more;
  more.SetText("d\ne\n");
  combo->Items().AddStrings(more);
  // AddStrings sends the whole new list of five once, on top of the three rows counted before.
  // Sending item by item and then the whole again would give more.
  EXPECT_EQ(rows, 3 + 5);
  EXPECT_EQ(gui::NativeItems(combo), "a|b|c|d|e");
  combo->Items().Add("f");  // one item alone is sent alone
  EXPECT_EQ(rows, 3 + 5 + 1);
  EXPECT_EQ(gui::NativeItems(combo), "a|b|c|d|e|f");
}

TEST_F(Combo, DropDownListTextIsOneOfItsItems) {
  combo->SetStyle(csDropDownList);
  Show(first);
  // In this style a text set by the program chooses the item that equals it, here index 1.
  combo->SetText("N");
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(gui::NativeText(combo), "N");
  // A text that no item has clears the choice; the "N" chosen before does not stay.
  combo->SetText("Q");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
}

class Accelerator : public Fields {
 protected:
  // The label takes no focus itself: its letter leads to second, while the tests press it with the
  // focus in first.
  void SetUp() override {
    Fields::SetUp();
    label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(200, 40, 100, 16);
    label->SetCaption("&Name:");
    label->SetFocusControl(second);
  }
  TLabel* label;
};

TEST_F(Accelerator, AltAndTheLetterFocusTheLabelsControl) {
  second->SetText("Hallo");
  Show(first);
  gui::PressAccelerator(first, 'N');
  gui::Pump();
  EXPECT_EQ(Focused(), second);
  // Arriving by accelerator selects the whole text, just as arriving by Tab does.
  EXPECT_EQ(second->SelText(), "Hallo");
}

TEST_F(Accelerator, DisabledControlKeepsTheFocusWhereItIs) {
  second->SetEnabled(false);
  Show(first);
  gui::PressAccelerator(first, 'N');
  gui::Pump();
  EXPECT_EQ(Focused(), first);
}

TEST_F(Accelerator, FollowsTheCaption) {
  // The caption changes after the label was set up with "&Name:". The old letter must stop working
  // and the new one must start, so both are tried.
  label->SetCaption("&Vorname:");
  Show(first);
  gui::PressAccelerator(first, 'N');
  gui::Pump();
  EXPECT_EQ(Focused(), first);
  gui::PressAccelerator(first, 'V');
  gui::Pump();
  EXPECT_EQ(Focused(), second);
}
}  // namespace

namespace {
// The class library's rule: the form offers the accelerator to its controls in turn and the first
// whose caption holds the letter acts; painted controls (labels) come before windowed ones.
class Accelerators : public Accelerator {
 protected:
  // The count goes through the caller's pointer, so the variable must live as long as the button
  // can be clicked. The parameter hides the fixture's clicks, which these buttons leave alone.
  TButton* AddButton(const std::string& caption, int top, int* clicks) {
    auto* b = new TButton(form);
    b->SetParent(form);
    b->SetBounds(300, top, 90, 25);
    b->SetCaption(caption);
    b->OnClick = [clicks](TObject*) { ++*clicks; };
    return b;
  }
};

TEST_F(Accelerators, TheFirstControlWhoseCaptionHoldsTheLetterActs) {
  int ja = 0, jetzt = 0, beenden = 0, name = 0;
  TButton* first_ = AddButton("&Ja", 100, &ja);
  AddButton("&Jetzt", 130, &jetzt);
  AddButton("Speichern && &Beenden", 160, &beenden);
  AddButton("&Nein", 190, &name);  // after the label, which comes first as a painted control
  Show(first);
  // Pressed twice to show that the second press goes to "&Ja" again and does not move on to
  // "&Jetzt".
  for (int i = 0; i < 2; ++i) {
    gui::PressAccelerator(Screen->ActiveControl(), 'J');
    gui::Pump();
  }
  EXPECT_EQ(ja, 2);
  EXPECT_EQ(jetzt, 0);
  EXPECT_EQ(Focused(), first);  // a button is clicked, not focused
  gui::PressAccelerator(first, 'S');  // "&&" shows an '&' and is no accelerator
  gui::PressAccelerator(first, 'B');
  gui::Pump();
  EXPECT_EQ(beenden, 1);
  gui::PressAccelerator(first, 'N');
  gui::Pump();
  EXPECT_EQ(Focused(), second);
  EXPECT_EQ(name, 0);
  first_->SetEnabled(false);  // a disabled control is passed over
  // The focus is in second since the label's letter was pressed. With "&Ja" disabled, the search
  // goes on to "&Jetzt".
  gui::PressAccelerator(second, 'J');
  gui::Pump();
  EXPECT_EQ(jetzt, 1);
}

// Where the focused control takes no characters, the letter alone is an accelerator.
TEST_F(Accelerators, APlainLetterActsWhereTheFocusedControlTakesNoCharacters) {
  int weiter = 0;
  TButton* button = AddButton("&Weiter", 100, &weiter);
  TCheckBox* box = AddBox("/&o", 130);
  auto* radio = new TRadioButton(form);
  radio->SetParent(form);
  radio->SetBounds(200, 160, 90, 17);
  radio->SetCaption("&Rot");
  // A button has the focus and takes no characters, so the letters typed next need no Alt.
  Show(button);
  gui::Type(button, "o");
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(Focused(), box);  // a check box is focused and toggled
  // Clicking the button leaves the focus on the box, which is why the next letter is typed there
  // as well.
  gui::Type(box, "w");
  EXPECT_EQ(weiter, 1);
  gui::Type(box, "r");
  EXPECT_TRUE(radio->Checked());
  EXPECT_EQ(Focused(), radio);
  gui::Focus(first);
  gui::Type(first, "o");  // an edit field takes the letter
  EXPECT_EQ(first->Text(), "o");
  // Still checked from the first "o"; had the letter reached the box again, it would have been
  // unchecked.
  EXPECT_TRUE(box->Checked());
}
}  // namespace
