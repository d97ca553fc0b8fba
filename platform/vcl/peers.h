#pragma once
// What a control asks of the widget set behind it. Implemented in platform/qt; a control keeps
// every property itself and pushes it to its peer once the peer exists.
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"
#include "platform/win/drives.h"

class TControl;
class TWinControl;
class TForm;
class TMemo;
class TMenuItem;
class TMenu;
class TPopupMenu;

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void SetBounds(int left, int top, int width, int height) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetFont(const TFont& font) = 0;
  virtual void SetColor(TColor color) = 0;
  virtual void SetToolTip(const std::string& hint) = 0;
  virtual void SetFocus() = 0;
  virtual bool Focused() const = 0;
  virtual void Invalidate() = 0;
  // Paints at once, before returning.
  virtual void Repaint() = 0;
  virtual void BringToFront() = 0;
  virtual void SetCursorShape(int cursor) = 0;
  // The screen position of a client point.
  virtual TPoint ClientToScreen(TPoint p) const = 0;
  // Client size the widget set gives the control (a form's client area below its menu).
  virtual void ClientSize(int* width, int* height) const = 0;
  virtual void SetParentPeer(ControlPeer* parent) = 0;
};

class FormPeer : public virtual ControlPeer {
 public:
  virtual void SetMenuBar(TMenu* menu) = 0;
  virtual void SetBorder(int borderStyle, unsigned borderIcons) = 0;
  virtual void SetStayOnTop(bool onTop) = 0;
  virtual void ShowWindow(bool activate) = 0;
  virtual void HideWindow() = 0;
  virtual bool IsActive() const = 0;
  // Runs a nested loop until EndModal; the other windows are blocked meanwhile.
  virtual void RunModal() = 0;
  virtual void EndModal() = 0;
  virtual void SetIcon(const TBitmap* icon) = 0;
  virtual void Maximize() = 0;
};

// The edit control behind a memo. Offsets count every line break as two characters (CR LF), as
// Windows does; lines are display lines: with word wrap on, a wrapped text line counts as several.
// The peer tells its memo about every change of the text (TMemo::Change) and, after the user has
// scrolled, sends it WM_VSCROLL / WM_HSCROLL.
class MemoPeer : public virtual ControlPeer {
 public:
  // Text with CR LF line breaks, Windows-1252.
  virtual std::string GetText() const = 0;
  // The same text handed to sink in pieces, never converted whole; stops once sink fails.
  virtual void WriteText(const ByteSink& sink) const = 0;
  virtual int TextLength() const = 0;
  // The whole text: caret at the start, undo buffer emptied, not modified.
  virtual void SetAllText(const std::string& text) = 0;
  virtual int GetSelStart() const = 0;
  virtual int GetSelLength() const = 0;
  virtual int GetCaret() const = 0;
  // The selection runs from anchor to caret; the caret may lie before the anchor.
  virtual void SetSelection(int anchor, int caret, bool scrollCaret) = 0;
  virtual std::string GetSelText() const = 0;
  // Replaces the selection and leaves the caret behind the new text; canUndo false empties the
  // undo buffer.
  virtual void ReplaceSel(const std::string& text, bool canUndo) = 0;
  virtual int LineCount() const = 0;
  virtual int LineFromChar(int charIndex) const = 0;
  // -1 for a line beyond the last.
  virtual int LineIndex(int line) const = 0;
  // Length of the display line that holds charIndex; 0 beyond the end.
  virtual int LineLength(int charIndex) const = 0;
  virtual std::string Line(int line) const = 0;
  virtual void SetWordWrap(bool wrap) = 0;
  virtual void SetScrollBars(int scrollBars) = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual void SetOemConvert(bool on) = 0;
  virtual void SetHideSelection(bool hide) = 0;
  virtual void SetMaxLength(int maxLength) = 0;
  virtual void SetAlignment(TAlignment a) = 0;
  // One level: undoing again redoes.
  virtual bool CanUndo() const = 0;
  virtual bool Undo() = 0;
  virtual void EmptyUndo() = 0;
  virtual int FirstVisibleLine() const = 0;
  virtual void ScrollLines(int lines, int chars) = 0;
  virtual void ScrollCaret() = 0;
  // A scroll request (SB_LINEDOWN ...) sent by the program; the widget's own reports are not
  // scrolled again.
  virtual void Scroll(bool vertical, int request, int position) = 0;
  virtual bool Modified() const = 0;
  virtual void SetModified(bool m) = 0;
};

class MenuPeer {
 public:
  virtual ~MenuPeer() = default;
  // The item's caption, shortcut, enabled, visible, checked, children: rebuilt from the item.
  virtual void Update(TMenuItem* item) = 0;
  // Pops the menu up at screen point (x, y) and returns when it closed.
  virtual void Popup(int x, int y) = 0;
};

// Factories, one per kind; defined by the widget set.
std::unique_ptr<ControlPeer> CreateWidgetPeer(TControl* control);      // plain painted control
std::unique_ptr<ControlPeer> CreateContainerPeer(TWinControl* control);  // panel, container
std::unique_ptr<FormPeer> CreateFormPeer(TForm* form);
std::unique_ptr<MemoPeer> CreateMemoPeer(TMemo* memo);
std::unique_ptr<MenuPeer> CreateMenuPeer(TMenu* menu);

// Ends the application's message loop.
void QuitMessageLoop();
// Drops the messages posted to a window that is going away.
void ForgetPostedMessages(HWND wnd);

// The list box (platform/vcl/listbox.h). Items are Windows-1252 texts; the peer reports the user's
// selections to TListBox::UserSelected.
class TListBox;
class ListBoxPeer : public virtual ControlPeer {
 public:
  virtual void SetItems(const std::vector<std::string>& items) = 0;
  virtual void InsertItem(int index, const std::string& text) = 0;
  virtual void DeleteItem(int index) = 0;
  virtual void SetItem(int index, const std::string& text) = 0;
  virtual void SetItemIndex(int index) = 0;
  virtual void SetColumns(int columns) = 0;
  virtual void SetItemHeight(int height) = 0;
  virtual int TopIndex() const = 0;
  virtual void SetTopIndex(int index) = 0;
};
std::unique_ptr<ListBoxPeer> CreateListBoxPeer(TListBox* listBox);

// Buttons, edit fields, combo boxes, check boxes and group boxes on native widgets
// (platform/vcl/buttons.h, stdctrls_edit.h, stdctrls_button.h, spin.h). The widgets report the
// user's actions to their controls: Click, SetText for typed text, UserTyped/UserChose,
// UserClicked, Step.
class TButton;
class TEdit;
class TSpinEdit;
class TComboBox;
class TCheckBox;
class TRadioButton;
class TGroupBox;
class TLabel;
class ButtonPeer : public virtual ControlPeer {
 public:
  virtual void SetDefault(bool isDefault) = 0;
  // glyph: numGlyphs pictures side by side, normal first, then disabled; nullptr for none.
  virtual void SetGlyph(const TBitmap* glyph, int numGlyphs) = 0;
};
class EditPeer : public virtual ControlPeer {
 public:
  virtual void SetMaxLength(int maxLength) = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual int SelStart() const = 0;
  virtual int SelLength() const = 0;
  virtual void SetSelection(int start, int length) = 0;
};
class ComboBoxPeer : public virtual ControlPeer {
 public:
  virtual void SetStyle(int style) = 0;
  virtual void SetItems(const std::vector<std::string>& items, int itemIndex, const std::string& text) = 0;
  virtual void InsertItem(int index, const std::string& item) = 0;
  virtual void SetItem(int index, const std::string& item) = 0;
  virtual void DeleteItem(int index) = 0;
  virtual void SetItemIndex(int index) = 0;
  virtual void SetDropDownCount(int count) = 0;
  virtual void SetMaxLength(int maxLength) = 0;
  virtual bool DroppedDown() const = 0;
};
class CheckPeer : public virtual ControlPeer {
 public:
  virtual void SetState(int state) = 0;
  virtual void SetAlignment(TAlignment alignment) = 0;
};
std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton* button);
std::unique_ptr<EditPeer> CreateEditPeer(TEdit* edit);
std::unique_ptr<EditPeer> CreateSpinEditPeer(TSpinEdit* spin);
std::unique_ptr<ComboBoxPeer> CreateComboBoxPeer(TComboBox* combo);
std::unique_ptr<CheckPeer> CreateCheckBoxPeer(TCheckBox* box);
std::unique_ptr<CheckPeer> CreateRadioButtonPeer(TRadioButton* button);
std::unique_ptr<ControlPeer> CreateGroupBoxPeer(TGroupBox* box);
// A painted label; its accelerator reaches it through its form (TForm::DialogChar).
std::unique_ptr<ControlPeer> CreateLabelPeer(TLabel* label);

// The tabbed notebook (platform/vcl/tabnotbk.h): the pages' peers become its tabs, in page order;
// the peer reports the user's choice of a tab to TTabbedNotebook::UserChosePage.
class TTabbedNotebook;
class TTabPage;
class TabbedNotebookPeer : public virtual ControlPeer {
 public:
  virtual void SetPageIndex(int index) = 0;
  virtual void SetTabFont(const TFont& font) = 0;
};
std::unique_ptr<TabbedNotebookPeer> CreateTabbedNotebookPeer(TTabbedNotebook* notebook);
std::unique_ptr<ControlPeer> CreateTabPagePeer(TTabPage* page);
