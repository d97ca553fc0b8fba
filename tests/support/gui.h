#pragma once
// Helpers for tests that drive the real windows on the offscreen widget set.
#include <functional>
#include <string>

class TControl;
class TForm;
class TMenuItem;

namespace gui {
// The test's own folder (KODRANE_TEST_DIR), its program directory (prog/) as a host path.
std::string TestDir();
std::string ProgramDirHost();
// Lets the running program believe its file is prog/QUINVEL.EXE of the test folder.
void UseTestProgramDir();
// Writes a file (host path) with exactly these bytes.
void WriteFile(const std::string& hostPath, const std::string& bytes);
std::string ReadFile(const std::string& hostPath);

// Handles waiting events for about ms milliseconds.
void Pump(int ms = 0);
// Runs action when the next modal window opens (message box, dialog, modal form); it gets the
// window's title. Several may be queued; they run in order.
void OnNextModal(std::function<void(const std::string& title)> action);
// Inside an action: clicks the button of the active modal window whose text is caption
// ("&Ja", "&Abbruch"), or closes it with Escape / its close box.
void ClickModalButton(const std::string& caption);
void PressEscapeInModal();
void CloseModal();
// The text shown by the active modal message box.
std::string ModalText();
// Number of modal windows that OnNextModal actions have handled so far.
int ModalsSeen();

// Input as a user gives it, through the widget set's event delivery.
void Click(TControl* c, int x = -1, int y = -1);
void MouseMove(TControl* c, int x, int y);
void PressKey(TControl* c, int qtKey, unsigned qtModifiers = 0, const std::string& text = "");
// Types text (Windows-1252) into the focused widget of c's window, key by key.
void Type(TControl* c, const std::string& text);
void Focus(TControl* c);
// The Qt widget's own state, to check what a user would see.
bool WidgetVisible(TControl* c);
std::string WidgetText(TControl* c);
// The menu bar's top-level captions of a form, as shown (with '&').
std::string MenuBarCaptions(TForm* form);
}  // namespace gui
