// Push buttons: modal results, the Enter and Escape keys, the kinds and the help button.
#include <gtest/gtest.h>

#include <vector>

#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "platform/win/help.h"
#include "platform/win/text.h"
#include "tests/support/gui.h"

// Each test builds a form with an edit field and three buttons, presses a button by mouse or key
// and checks which click handlers ran and what became of the form. The handlers note captions in a
// shared list, so both the choice and the order of clicks can be compared. Modal tests queue their
// actions before ShowModal, which returns only once the form closes. The parameterised tests reuse
// the same form for keys, button kinds and help contexts.
void Register_quinvel_resources();

namespace {
class Buttons : public ::testing::Test {
 protected:
  void SetUp() override {
    Register_quinvel_resources();
    form = new TForm(Application);
    form->SetBounds(0, 0, 300, 200);
    edit = new TEdit(form);
    edit->SetParent(form);
    ok = AddButton("&OK", 10);
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    other = AddButton("&Weiter", 40);
    cancel = AddButton("&Abbruch", 70);
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
  }
  void TearDown() override {
    delete form;
    // The help test installs a handler that refers to its local variables, so it must not stay
    // installed once the test is over.
    SetWinHelpHandler(nullptr);
  }
  // The button belongs to the form and goes with it. Its handler notes the caption with the
  // ampersand, so expected lists are written as "&OK", not "OK".
  TButton* AddButton(const std::string& caption, int top) {
    auto* b = new TButton(form);
    b->SetParent(form);
    b->SetBounds(150, top, 89, 25);
    b->SetCaption(caption);
    b->OnClick = [this](TObject* s) { clicks.push_back(static_cast<TButton*>(s)->Caption()); };
    return b;
  }
  void ShowWithFocus(TWinControl* c) {
    // The form is shown first because a control in a hidden window cannot take the focus.
    form->Show();
    gui::Focus(c);
  }
  TForm* form;
  TEdit* edit;
  TButton *ok, *other, *cancel;
  std::vector<std::string> clicks;
};

TEST_F(Buttons, ModalResultReachesTheFormBeforeTheClickHandlerRuns) {
  // -1 is a start value that differs from mrOk, so the later check fails if the handler never
  // runs.
  TModalResult seen = -1;
  ok->OnClick = [&](TObject*) { seen = form->ModalResult(); };
  // Has to be set up before ShowModal, which blocks until the form closes.
  gui::OnNextModal([](const std::string&) { gui::ClickModalButton("&OK"); });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(seen, mrOk);
  EXPECT_FALSE(form->IsShown());
}

TEST_F(Buttons, ButtonWithoutModalResultLeavesTheModalFormOpen) {
  gui::OnNextModal([this](const std::string&) {
    gui::ClickModalButton("&Weiter");
    // Gives a close that may be pending the chance to happen before the form is checked. The click
    // on "&Abbruch" is then needed to end ShowModal.
    gui::Pump();
    EXPECT_TRUE(form->IsShown());
    gui::ClickModalButton("&Abbruch");
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(clicks, (std::vector<std::string>{"&Weiter", "&Abbruch"}));
}

// One key press and the captions it should bring. An empty list means that no button may react.
struct KeyCase {
  const char* name;
  int focus;  // 0 the edit field, 1 the default button, 2 the other button
  WORD key;
  bool okDisabled;
  std::vector<std::string> clicks;
};

// Every case runs the fixture's SetUp anew and so starts with a fresh form and an empty click
// list.
class ButtonKeys : public Buttons, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ButtonKeys, AnswerEnterAndEscapeAsWindowsDoes) {
  const KeyCase& k = GetParam();
  ok->SetEnabled(!k.okDisabled);
  // The order must match the numbers in KeyCase::focus, which index this array.
  TWinControl* targets[] = {edit, ok, other};
  ShowWithFocus(targets[k.focus]);
  gui::PressVirtualKey(form, k.key);
  gui::Pump();
  EXPECT_EQ(clicks, k.clicks);
}

// A focused button takes Enter for itself, even though another one is the default. If the default
// button is disabled, Enter from the field presses nothing and is not passed on to a different
// button. Escape reaches the cancel button wherever the focus is.
INSTANTIATE_TEST_SUITE_P(
    Keys, ButtonKeys,
    ::testing::Values(KeyCase{"EnterInFieldPressesDefault", 0, VK_RETURN, false, {"&OK"}},
                      KeyCase{"EnterOnFocusedOtherButtonPressesIt", 2, VK_RETURN, false, {"&Weiter"}},
                      KeyCase{"EnterOnDefaultPressesIt", 1, VK_RETURN, false, {"&OK"}},
                      KeyCase{"EnterWithDisabledDefaultPressesNothing", 0, VK_RETURN, true, {}},
                      KeyCase{"EscapeInFieldPressesCancel", 0, VK_ESCAPE, false, {"&Abbruch"}},
                      KeyCase{"EscapeOnOtherButtonPressesCancel", 2, VK_ESCAPE, false, {"&Abbruch"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Buttons, EscapeClosesAModalFormThroughItsCancelButton) {
  gui::OnNextModal([this](const std::string&) {
    // The key goes to the modal window, so the test waits until the form is active before pressing
    // it.
    gui::WaitUntilActive(form);
    gui::PressEscapeInModal();
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  // The noted click shows that Escape went through the button and did not merely close the form.
  EXPECT_EQ(clicks, (std::vector<std::string>{"&Abbruch"}));
}

struct KindCase {
  const char* name;
  TBitBtnKind kind;
  const char* caption;  // UTF-8
  TModalResult result;
  bool isDefault, isCancel;
};

class BitBtnKinds : public Buttons, public ::testing::WithParamInterface<KindCase> {};

TEST_P(BitBtnKinds, BringTheClassLibrarysCaptionGlyphAndRole) {
  const KindCase& k = GetParam();
  auto* b = new TBitBtn(form);
  b->SetParent(form);
  b->SetKind(k.kind);
  EXPECT_EQ(b->Caption(), ansi(k.caption));
  // The text of the widget on the screen is compared too, since it could differ from the caption
  // the button reports.
  EXPECT_EQ(gui::NativeText(b), ansi(k.caption));
  EXPECT_EQ(b->ModalResult(), k.result);
  EXPECT_EQ(b->Default(), k.isDefault);
  EXPECT_EQ(b->Cancel(), k.isCancel);
  // Two 16 x 16 pictures: normal and disabled.
  EXPECT_EQ(b->Glyph().Width(), 32);
  EXPECT_EQ(b->Glyph().Height(), 16);
  EXPECT_EQ(b->NumGlyphs(), 2);
}

// "Abbruch" has no ampersand here, unlike the fixture's own button. Help and Close carry no modal
// result, and Close is not a cancel button either. The ß in "&Schließen" makes the conversion from
// UTF-8 matter.
INSTANTIATE_TEST_SUITE_P(Kinds, BitBtnKinds,
                         ::testing::Values(KindCase{"OK", bkOK, "&OK", mrOk, true, false},
                                           KindCase{"Cancel", bkCancel, "Abbruch", mrCancel, false, true},
                                           KindCase{"Help", bkHelp, "&Hilfe", mrNone, false, false},
                                           KindCase{"Yes", bkYes, "&Ja", mrYes, true, false},
                                           KindCase{"No", bkNo, "&Nein", mrNo, false, true},
                                           KindCase{"Close", bkClose, "&Schließen", mrNone, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Buttons, CloseKindClosesItsFormWithoutItsClickHandler) {
  auto* close = new TBitBtn(form);
  close->SetParent(form);
  // This kind has no modal result, and the form is shown without ShowModal, so the closing comes
  // from the kind alone.
  close->SetKind(bkClose);
  bool clicked = false;
  close->OnClick = [&](TObject*) { clicked = true; };
  form->Show();
  gui::Click(close);
  gui::Pump();
  EXPECT_FALSE(form->IsShown());
  EXPECT_FALSE(clicked);
}

// Help contexts of the form, the panel and the button, where 0 means none, and the context numbers
// that should be opened.
struct HelpCase {
  const char* name;
  int formContext, panelContext, buttonContext;
  std::vector<long> opened;
  bool handlerRuns;
};

class HelpButton : public Buttons, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpButton, OpensTheFirstContextFromTheButtonUp) {
  const HelpCase& h = GetParam();
  std::vector<long> opened;
  SetWinHelpHandler([&](HWND, const std::string&, UINT command, long data) {
    // Other help commands are let through without being noted, so only opened contexts count.
    if (command == HELP_CONTEXT) opened.push_back(data);
    return 1;
  });
  Application->SetHelpFile("C:\\PROG\\MORVA.HLP");
  form->SetHelpContext(h.formContext);
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->SetBounds(0, 100, 200, 60);
  panel->SetHelpContext(h.panelContext);
  auto* help = new TBitBtn(form);
  // The panel lies between button and form, which gives the search for a context three levels.
  help->SetParent(panel);
  help->SetKind(bkHelp);
  help->SetHelpContext(h.buttonContext);
  bool ran = false;
  help->OnClick = [&](TObject*) { ran = true; };
  form->Show();
  gui::Click(help);
  gui::Pump();
  EXPECT_EQ(opened, h.opened);
  EXPECT_EQ(ran, h.handlerRuns);
}

// The nearest context that is not 0 wins: with 1, 2, 6 the button's 6 opens, with 1, 2, 0 the
// panel's 2, and with 3, 0, 0 the form's 3. The click handler runs only when all three are 0.
INSTANTIATE_TEST_SUITE_P(Contexts, HelpButton,
                         ::testing::Values(HelpCase{"OwnContext", 1, 2, 6, {6}, false},
                                           HelpCase{"ParentsContext", 1, 2, 0, {2}, false},
                                           HelpCase{"FormsContext", 3, 0, 0, {3}, false},
                                           HelpCase{"NoContextRunsTheHandler", 0, 0, 0, {}, true}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
