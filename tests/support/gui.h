#pragma once
// Helpers for tests that drive the real windows on the offscreen widget set.
#include <functional>
#include <string>

#include "platform/vcl/classes.h"
#include "platform/win/windows.h"

class TControl;
class TWinControl;
class TForm;
class TMenuItem;
class QTimer;
class QWidget;

namespace gui {
// The test's world.
// The test's own folder (KODRANE_TEST_DIR), its program directory (prog/) as a host path.
std::string TestDir();
std::string ProgramDirHost();
// The editor's settings file there, quinvel.ini.
std::string QuinvelIniHost();
// Lets the running program believe its file is prog/QUINVEL.EXE of the test folder.
void UseTestProgramDir();
// The same, with a settings file there that keeps the tips of the day from opening at start.
void UseTestProgramDirWithoutTips();
// Writes a file (host path) with exactly these bytes.
void WriteFile(const std::string& hostPath, const std::string& bytes);
std::string ReadFile(const std::string& hostPath);
bool FileExists(const std::string& hostPath);

// Time and waiting.
// Handles waiting events while ms milliseconds pass (of virtual time, where the test runs in it;
// timers due on the way fire).
void Pump(int ms = 0);
// Handles events as Pump does while up to ms milliseconds pass, until cond holds; returns cond().
bool PumpClockUntil(const std::function<bool()>& cond, int ms);
// Handles events in real time until cond holds, at most ms; returns cond(). For what runs outside
// the platform's clock: started programs, files they write, the widget set's own animations.
bool PumpUntil(const std::function<bool()>& cond, int ms = 5000);
// Handles events for ms of real time, to see that a started program does nothing meanwhile.
void PumpReal(int ms);
// Keys reach a window's dialog handling once the window is active, which the widget set reports
// a little after the window opens: waits (in real time, at most 2 s) until form is the active
// form; false when it did not become so.
bool WaitUntilActive(TForm* form);
// Runs f from the event loop, so that a window that f's click opens meets its own answer.
void Later(std::function<void()> f);

// Modal windows.
// Runs action when the next modal window opens (message box, dialog, modal form); it gets the
// window's title. Several may be queued; they run in order.
void OnNextModal(std::function<void(const std::string& title)> action);
// Inside an action: clicks the button of the active modal window whose text is caption
// ("&Ja", "&Abbruch"), or closes it with Escape / its close box.
void ClickModalButton(const std::string& caption);
void PressEscapeInModal();
void CloseModal();
// Inside an action: types text (Windows-1252) key by key into the focused field of the active
// modal window (an input box's edit field).
void TypeInModal(const std::string& text);
// The text shown by the active modal message box.
std::string ModalText();
// Number of modal windows that OnNextModal actions have handled so far.
int ModalsSeen();
// Drops the actions no modal window took and starts the count again (between tests).
void ForgetModals();
// Between tests: frees the application with every form a test left open and starts a new one,
// puts the programs' and the platform's global state back as a new process has it (flags, lists,
// window pointers, stand-ins a test put in place, the screen's pictures, the mouse's place) and
// renews the test folder with a fresh Windows installation (RenewTestEnvironment), so that the
// next test starts as a program just started.
void FreshApplication();
// Notes what a new process starts with that FreshApplication puts back and cannot know otherwise
// (the mouse's place); main() calls it once before the tests.
void NoteStartingState();
// What a message box showed; NoteMessageBox answers the next one with "&OK" and writes it down.
struct MessageBoxSeen {
  std::string title, text;
  bool seen = false;
};
void NoteMessageBox(MessageBoxSeen* box);
// A timer that fails the test and rejects a modal window nothing has answered for 5 s, instead of
// letting the test hang; the caller deletes it.
QTimer* NewModalWatchdog();

// Input as a user gives it, through the widget set's event delivery.
void Click(TControl* c, int x = -1, int y = -1);
void MouseMove(TControl* c, int x, int y);
// A left click and a mouse movement at (x, y) of c's client area (a memo's text area, inside its
// frame), where the widget set delivers them.
void ClickClient(TControl* c, int x, int y);
void MouseMoveClient(TControl* c, int x, int y);
void PressKey(TControl* c, int qtKey, unsigned qtModifiers = 0, const std::string& text = "");
// A key given by its Windows virtual key (VK_DOWN, VK_F3, 'A'), with ssShift / ssCtrl / ssAlt.
void PressVirtualKey(TControl* c, WORD vk, TShiftState shift = 0);
// Alt and a letter ('A'..'Z') in c's window, through the widget set's accelerator handling.
void PressAccelerator(TControl* c, char letter);
// A key (VK_UP, VK_DOWN, VK_RETURN, VK_ESCAPE) to the open pop-up (a combo box's list) as the
// keyboard gives it; false when no pop-up is open.
bool PressKeyInPopup(WORD vk);
// Types text (Windows-1252) into the focused widget of c's window, key by key.
void Type(TControl* c, const std::string& text);
void Focus(TControl* c);
// Gives the field the focus, selects its text (an edit field's) and types over it; an empty text
// deletes it.
void TypeInto(TWinControl* field, const std::string& text);
// A click on a check box or radio button, on the box itself: Qt takes a click only on the box
// and its text, Windows anywhere in the control.
void Tick(TControl* box);

// Menus.
// Chooses an item of the form's menu bar as a user does, through its action in the window's menu,
// and handles the events that follow.
void ChooseMenuItem(TForm* form, TMenuItem* item);
// The same for an item of a form's main menu.
void ChooseMenuItem(TMenuItem* item);
// The menu bar's top-level captions of a form, as shown (with '&').
std::string MenuBarCaptions(TForm* form);
// A right click at (x, y) of c's client area. When a pop-up menu opens, chooses its item named
// itemName ("" closes the menu) and returns the menu's captions as shown, joined by "|" (a
// separator is "-"); "" when no menu opened. The chosen item's command arrives with the next Pump().
std::string ContextMenu(TControl* c, int x, int y, const std::string& itemName);

// What the widgets show.
// The widget behind c (a form's window), made if c has none yet.
QWidget* WidgetOf(TControl* c);
// The Qt widget's own state, to check what a user would see.
bool WidgetVisible(TControl* c);
std::string WidgetText(TControl* c);
// Native controls (buttons, edit fields, combo and check boxes): what the widget shows.
std::string NativeText(TControl* c);
// The combo box's list as shown, joined by "|".
std::string NativeItems(TControl* c);
bool NativeChecked(TControl* c);
// Item views (list boxes). The client area of a scrolling control is the part inside its frame and
// scroll bars; item rectangles are in its coordinates as shown now (scrolled away: outside it).
TRect ViewRect(TControl* c);
TRect ItemRect(TControl* c, int index);
std::string ItemText(TControl* c, int index);
// A left click on the item where it is shown now.
void ClickItem(TControl* c, int index);
// A left click on tab index of a tabbed notebook, where the tab is shown; the tab captions as
// shown, joined by "|".
void ClickTab(TControl* notebook, int index);
std::string TabCaptions(TControl* notebook);
}  // namespace gui
