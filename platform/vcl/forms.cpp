#include "platform/vcl/forms.h"

#include <new>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/peers.h"
#include "platform/win/help.h"
#include "platform/win/drives.h"

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

int FormFrameWidth(TFormBorderStyle style) {
  switch (style) {
    case bsNone: return 0;
    case bsSingle: case bsToolWindow: return 1;
    default: return 4;
  }
}

int FormCaptionHeight(TFormBorderStyle style) { return style == bsNone ? 0 : 20; }

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  state_ |= csLoading;
  visible_ = false;
  SetColor(clBtnFace);
  Font().SetName("System");
  Font().SetHeight(-13);
  SetParentFont(false);
  SetBounds(0, 0, 320, 240);
  // The window is made at once but stays hidden until Show.
  HandleNeeded();
}

TForm::~TForm() {
  // Runs first, while the form still has its child controls.
  if (OnDestroy) OnDestroy(this);
  state_ |= csDestroying;
  while (!controls_.empty()) controls_.back()->SetParent(nullptr);
  if (Application && Application->MainForm() == this) Application->Terminate();
}

std::unique_ptr<ControlPeer> TForm::CreatePeer() {
  auto peer = CreateFormPeer(this);
  // A second, non-owning pointer with the form's own peer type; ownership goes to the caller.
  formPeer_ = peer.get();
  return std::unique_ptr<ControlPeer>(std::move(peer));
}

void TForm::InitPeer() {
  formPeer_->SetBorder(borderStyle_, borderIcons_);
  formPeer_->SetStayOnTop(formStyle_ == fsStayOnTop);
  TWinControl::InitPeer();
}

int TForm::ClientWidth() const {
  if (peer_) {
    int w, h;
    peer_->ClientSize(&w, &h);
    return w;
  }
  return Width() - 2 * FormFrameWidth(borderStyle_);
}

int TForm::ClientHeight() const {
  if (peer_) {
    int w, h;
    peer_->ClientSize(&w, &h);
    return h;
  }
  return Height() - FormCaptionHeight(borderStyle_) - 2 * FormFrameWidth(borderStyle_);
}

// Adds what frame and window take up: at width 320 and client width 312, asking for 400 sets 408.
void TForm::SetClientWidth(int w) { SetWidth(w + Width() - ClientWidth()); }
void TForm::SetClientHeight(int h) { SetHeight(h + Height() - ClientHeight()); }

void TForm::SetBorderStyle(TFormBorderStyle v) {
  borderStyle_ = v;
  if (formPeer_) formPeer_->SetBorder(borderStyle_, borderIcons_);
}

void TForm::SetBorderIcons(unsigned v) {
  borderIcons_ = v;
  if (formPeer_) formPeer_->SetBorder(borderStyle_, borderIcons_);
}

void TForm::SetFormStyle(TFormStyle v) {
  formStyle_ = v;
  if (formPeer_) formPeer_->SetStayOnTop(v == fsStayOnTop);
}

void TForm::SetWindowState(TWindowState v) {
  windowState_ = v;
  // Before the form is shown the state is just remembered, and Show applies it.
  if (formPeer_ && v == wsMaximized && shown_) formPeer_->Maximize();
}

void TForm::SetActiveControl(TWinControl* c) {
  activeControl_ = c;
  // Before Show the control is just noted; Show gives it the focus.
  if (c && shown_ && c->HandleAllocated() && !c->Focused() && c->CanFocus()) c->Peer()->SetFocus();
}

void TForm::SetMenu(TMainMenu* m) {
  menu_ = m;
  MenuChanged();
}

void TForm::MenuChanged() {
  if (formPeer_) formPeer_->SetMenuBar(menu_);
  AlignControls();
}

void TForm::SetModalResult(TModalResult v) {
  modalResult_ = v;
  // mrNone resets the result without ending the modal loop.
  if (modal_ && v != mrNone && formPeer_) formPeer_->EndModal();
}

void TForm::PlaceOnScreen() {
  // Centring happens once, so a form that was moved keeps its place when shown again. On a 640 x
  // 480 screen a 320 x 240 form goes to 160, 120.
  if (placed_) return;
  placed_ = true;
  if (position_ == poScreenCenter && Screen)
    SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
}

void TForm::SetVisible(bool v) {
  if (v == visible_) return;
  if (v) Show();
  else Hide();
}

void TForm::Show() {
  if (shown_) {
    formPeer_->ShowWindow(true);
    return;
  }
  PlaceOnScreen();
  visible_ = true;
  // Set before OnShow runs, so that a Show from within the handler takes the short way above
  // instead of starting over.
  shown_ = true;
  Application->Guarded([this] { DoShow(); });
  formPeer_->ShowWindow(true);
  if (windowState_ == wsMaximized) formPeer_->Maximize();
  AlignControls();
  if (activeControl_ && activeControl_->CanFocus()) activeControl_->Peer()->SetFocus();
}

void TForm::Hide() {
  if (!shown_) return;
  shown_ = false;
  visible_ = false;
  formPeer_->HideWindow();
  DoHide();
}

void TForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TForm::DoHide() {
  if (OnHide) OnHide(this);
}

bool TForm::Active() const { return formPeer_ && formPeer_->IsActive(); }

TModalResult TForm::ShowModal() {
  modalResult_ = mrNone;
  modal_ = true;
  Show();
  for (;;) {
    // OnShow may already have set a result; then the modal loop is not entered.
    if (modalResult_ == mrNone) formPeer_->RunModal();
    // If the loop ends without a result there is nothing to ask about. If closing is refused, the
    // result is cleared and the form runs on.
    if (modalResult_ == mrNone || CloseModal()) break;
    modalResult_ = mrNone;
  }
  modal_ = false;
  Hide();
  return modalResult_;
}

// A modal window about to end asks its close query and its OnClose, as any closing window does.
bool TForm::CloseModal() {
  // Stays false if a handler throws, so an exception keeps the form open.
  bool allowed = false;
  Application->Guarded([&] {
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    allowed = action != caNone;
  });
  return allowed;
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TForm::Close() {
  if (modal_) {
    // The close query is left to CloseModal, so it is not asked twice.
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  bool isMain = Application && Application->MainForm() == this;
  TCloseAction action = isMain ? caFree : caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  // Closing the main form ends the program.
  if (isMain && action != caMinimize) {
    Hide();
    Application->Terminate();
  } else if (action == caHide || action == caFree) {
    Hide();
  }
}

void TForm::CloseRequested() {
  Application->Guarded([this] { Close(); });
}

void TForm::Activated() {
  Application->Guarded([this] {
    if (OnActivate) OnActivate(this);
  });
}

void TForm::Deactivated() {
  if (OnDeactivate) OnDeactivate(this);
}

void TForm::Resized(int width, int height) {
  // The size comes from the window, so the fields are set directly. Children are aligned before
  // OnResize, which then finds them in their new places.
  width_ = width;
  height_ = height;
  AlignControls();
  if (OnResize) OnResize(this);
}

void TForm::SetIcon(const TBitmap* icon) {
  if (formPeer_) formPeer_->SetIcon(icon);
}

bool TForm::IsShortCut(TShortCut sc) {
  // Zero means no shortcut and must not match menu items that have none.
  if (!sc) return false;
  std::vector<TMenu*> menus;
  if (menu_) menus.push_back(menu_);
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* m = dynamic_cast<TPopupMenu*>(Components(i))) menus.push_back(m);
  // The main menu is searched before the popup menus; the first match wins and counts as handled
  // even if its Click throws.
  for (TMenu* m : menus)
    if (TMenuItem* item = m->FindShortCut(sc)) {
      Application->Guarded([item] { item->Click(); });
      return true;
    }
  return false;
}

namespace {
bool Broadcast(TWinControl* parent, TMessage& m) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    // A hidden or disabled control shuts out its children as well.
    if (!c->Visible() || !c->Enabled()) continue;
    c->WndProc(m);
    // Parents are asked before their children, and the first control to set Result ends the
    // search.
    if (m.Result) return true;
    if (auto* wc = dynamic_cast<TWinControl*>(c))
      if (Broadcast(wc, m)) return true;
  }
  return false;
}
}  // namespace

bool TForm::DialogKey(WORD key, TShiftState shift) {
  if (key == VK_F1 && shift == 0) {
    int context = 0;
    // The nearest help context counts, from the active control up through its parents. F1 is used
    // up even when none is found.
    for (TControl* c = activeControl_; c && !context; c = c->Parent()) context = c->HelpContext();
    if (!context) context = HelpContext();
    if (context) Application->HelpContext(context);
    return true;
  }
  if (key != VK_RETURN && key != VK_ESCAPE) return false;
  TMessage m{CM_DIALOGKEY, key, LPARAM(shift), 0};
  return Broadcast(this, m);
}

bool TForm::DialogChar(char key) { return Perform(CM_DIALOGCHAR, WPARAM(static_cast<unsigned char>(key)), 0) != 0; }

void TForm::AfterConstruction() {
  // Loading is completed before OnCreate runs.
  LoadedTree();
  if (OnCreate) {
    try {
      OnCreate(this);
    } catch (const std::exception& e) {
      Application->HandleException(e);
    }
  }
}

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
  // The forms still reach the application while their windows go (a page change, a mouse leave).
  DestroyComponents();
  if (Application == this) Application = nullptr;
}

void TApplication::FormCreated(TForm* form) {
  // The first form created becomes the main form, set early enough for its OnCreate to see it.
  if (!mainForm_) mainForm_ = form;
  form->AfterConstruction();
}

void TApplication::SetHint(const std::string& h) {
  if (h == hint_) return;
  hint_ = h;
  if (OnHint) OnHint(this);
}

const std::string& TApplication::ExeName() const {
  static std::string name;
  name = ProgramFileName();
  return name;
}

bool TApplication::HelpContext(int context) { return HelpCommand(HELP_CONTEXT, context); }

bool TApplication::HelpJump(const std::string& topic) {
  // The topic travels as a pointer inside a long and is valid just for the duration of this call.
  return HelpCommand(HELP_KEY, reinterpret_cast<long>(topic.c_str()));
}

bool TApplication::HelpCommand(UINT command, long data) {
  if (helpFile_.empty()) return false;
  return WinHelp(mainForm_, helpFile_, command, data);
}

void TApplication::HandleException(const std::exception& e) {
  if (OnException) OnException(this, e);
  else ShowException(e);
}

// The library's own failures speak English; the one a user can meet is worded as the class library
// words it.
void TApplication::ShowException(const std::exception& e) {
  auto* ex = dynamic_cast<const Exception*>(&e);
  std::string msg = ex ? ex->Message() : dynamic_cast<const std::bad_alloc*>(&e) ? "Zu wenig Arbeitsspeicher" : std::string(e.what());
  if (!msg.empty() && static_cast<unsigned char>(msg.back()) > '.') msg += ".";
  MessageDlg(msg, mtError, mbOK, 0);
}

void TApplication::Guarded(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    HandleException(e);
  }
}

void TApplication::Terminate() { terminated_ = true; QuitMessageLoop(); }
