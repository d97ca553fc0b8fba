#pragma once
// Qt's line edits made to behave as Windows' edit control: the edit fields, the combo boxes' edit
// parts and the spin edits' fields share these habits.
#include <QLineEdit>

class QKeyEvent;

// The edit control's own keys: one-level undo (Ctrl+Z, Alt+Backspace; undoing again redoes) and
// the clipboard keys (Ctrl+X/C/V, Shift+Del, Ctrl+Ins, Shift+Ins). Other keys with Ctrl, Alt or
// the Windows key change nothing (Qt's Ctrl+A, Ctrl+K, Ctrl+U, Ctrl+Backspace, redo and the like);
// Ctrl with the arrows, Home and End still moves by words and to the ends. True when the key was
// dealt with here; false leaves it to the line edit.
bool EditControlKey(QLineEdit* line, QKeyEvent* e);

// No middle-click paste of the X selection and no drops from other programs. part: the line edit
// is the edit part of a combo box or spin edit, whose own widget gets its context menu events.
// Each widget shows its control's PopupMenu, never Qt's English edit menu.
void MakeWindowsLineEdit(QLineEdit* line, bool part);
