#include "platform/qt/line_edit.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// Middle-button presses and releases never reach the line edit: on X11 Qt pastes the selection
// on the release. Windows 3.1's edit control knew no middle button and took no drops.
class EditFilter : public QObject {
 public:
  using QObject::QObject;
 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton;
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        e->ignore();
        return true;
      default:
        return false;
    }
  }
};

void Undo(QLineEdit* line) {
  if (line->isReadOnly()) return;
  // Qt keeps many levels; Windows one, which a second undo puts back.
  if (line->isRedoAvailable()) line->redo();
  else line->undo();
}

bool Moving(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
}
}  // namespace

bool EditControlKey(QLineEdit* line, QKeyEvent* e) {
  Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const int key = e->key();
  if ((mods == Qt::ControlModifier && key == Qt::Key_Z) || (mods == Qt::AltModifier && key == Qt::Key_Backspace)) {
    Undo(line);
    return true;
  }
  if ((mods == Qt::ControlModifier && key == Qt::Key_X) || (mods == Qt::ShiftModifier && key == Qt::Key_Delete)) {
    line->cut();
    return true;
  }
  if ((mods == Qt::ControlModifier && (key == Qt::Key_C || key == Qt::Key_Insert))) {
    line->copy();
    return true;
  }
  if ((mods == Qt::ControlModifier && key == Qt::Key_V) || (mods == Qt::ShiftModifier && key == Qt::Key_Insert)) {
    line->paste();
    return true;
  }
  bool ctrlMove = (mods & ~Qt::ShiftModifier) == Qt::ControlModifier && Moving(key);
  return (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !ctrlMove;
}

void MakeWindowsLineEdit(QLineEdit* line, bool part) {
  line->setAcceptDrops(false);
  line->setDragEnabled(false);
  if (part) line->setContextMenuPolicy(Qt::NoContextMenu);
  line->installEventFilter(new EditFilter(line));
}
