#pragma once
// Forms, the application object and the screen.
#include <functional>
#include <memory>
#include <string>

#include "platform/vcl/controls.h"
#include "platform/win/help.h"

class FormPeer;
class TMainMenu;
class TMenu;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
// The frame around a form and the height of its caption, in pixels, as Windows 3.1 draws them.
int FormFrameWidth(TFormBorderStyle style);
int FormCaptionHeight(TFormBorderStyle style);
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TModalResult = int;
enum : TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7, mrAll = 8 };

using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle v);
  unsigned BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(unsigned v);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition v) { position_ = v; }
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle v);
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState v);
  bool KeyPreview = false;

  // The client area below the menu bar.
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientWidth(int w);
  void SetClientHeight(int h);

  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* c);
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* m);
  // The menu changed: the widget set rebuilds its menu bar.
  void MenuChanged();

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult v);
  TModalResult ShowModal();
  bool Modal() const { return modal_; }
  void Show();
  void Hide();
  void Close();
  bool CloseQuery();
  bool IsShown() const { return shown_; }
  bool Active() const;
  void SetIcon(const TBitmap* icon);

  // Shortcuts of the form's menus: clicks the item and returns true when one matches.
  virtual bool IsShortCut(TShortCut sc);
  // Enter, Escape and F1 for the whole form; returns true when the key was taken.
  virtual bool DialogKey(WORD key, TShiftState shift);
  // An accelerator (Alt and a character, or the character alone where the focused control takes
  // none) offered to the controls in turn; true when one acted on it.
  bool DialogChar(char key);

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnResize;
  TNotifyEvent OnPaint;
  TCloseQueryEvent OnCloseQuery;
  TCloseEvent OnClose;

  // Called by the application after construction: Loaded of every component, then OnCreate.
  void AfterConstruction();
  // Called by the widget set.
  void Activated();
  void Deactivated();
  // The user asked the window to close (system menu, Alt+F4).
  void CloseRequested();
  void Resized(int width, int height);
  void SetVisible(bool v) override;
  FormPeer* formPeer() const { return formPeer_; }

 protected:
  std::unique_ptr<ControlPeer> CreatePeer() override;
  void InitPeer() override;
  virtual void DoShow();
  virtual void DoHide();

 private:
  bool CloseModal();
  void PlaceOnScreen();
  TFormBorderStyle borderStyle_ = bsSizeable;
  unsigned borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TPosition position_ = poDesigned;
  TFormStyle formStyle_ = fsNormal;
  TWindowState windowState_ = wsNormal;
  TWinControl* activeControl_ = nullptr;
  TMainMenu* menu_ = nullptr;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool shown_ = false;
  bool placed_ = false;
  FormPeer* formPeer_ = nullptr;
};

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Creates a form of class T, stores it in ref and runs its Loaded and OnCreate; the first
  // form created becomes the main form.
  template <class T>
  void CreateForm(T*& ref) {
    ref = new T(this);
    FormCreated(ref);
  }
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  void ProcessMessages();
  // Handles messages until cond() holds or the application terminates (for tests and waits).
  void HandleMessage();

  TForm* MainForm() const { return mainForm_; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& t) { title_ = t; }
  const std::string& ExeName() const;

  const std::string& Hint() const { return hint_; }
  // A changed hint calls OnHint.
  void SetHint(const std::string& h);
  TNotifyEvent OnHint;
  int HintPause() const { return hintPause_; }
  void SetHintPause(int ms);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool v) { showHint_ = v; }

  const std::string& HelpFile() const { return helpFile_; }
  void SetHelpFile(const std::string& f) { helpFile_ = f; }
  bool HelpContext(int context);
  bool HelpCommand(UINT command, long data);
  bool HelpJump(const std::string& topic);

  // Shows a failure's message in a message box and returns to the caller.
  void HandleException(const std::exception& e);
  void ShowException(const std::exception& e);
  TExceptionEvent OnException;
  // Runs f; a failure it raises goes to HandleException.
  void Guarded(const std::function<void()>& f);

  TBitmap& Icon() { return icon_; }

 private:
  void FormCreated(TForm* form);
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  std::string title_;
  std::string hint_;
  int hintPause_ = 800;
  bool showHint_ = true;
  std::string helpFile_;
  TBitmap icon_;
};

extern TApplication* Application;

class TScreen : public TComponent {
 public:
  TScreen() : TComponent(nullptr) {}
  int Width() const;
  int Height() const;
  int PixelsPerInch() const { return 96; }
  TForm* ActiveForm() const;
  TWinControl* ActiveControl() const;
  int Cursor() const { return cursor_; }
  void SetCursor(int c);
 private:
  int cursor_ = crDefault;
};

extern TScreen* Screen;

// Starts the widget set and creates Application and Screen; call once at the top of main().
void InitPlatform(int argc, char** argv);
