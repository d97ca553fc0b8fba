#include "platform/qt/menu_peer.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include "platform/qt/qt_peer.h"
#include "platform/vcl/forms.h"

namespace {
bool RightAligned(TMenuItem* item) { return !item->Caption().empty() && item->Caption()[0] == '\b'; }

// Windows draws the bar and its drop-down menus in one font, the system font, whatever font the
// window's controls use.
QFont MenuFont() {
  TFont f;
  f.SetName("System");
  f.SetHeight(16);
  f.SetStyle(fsBold);
  return ToQFont(f);
}
}  // namespace

QtMenuPeer::QtMenuPeer(TMenu* menu) : menu_(menu) {}

QtMenuPeer::~QtMenuPeer() {
  delete popup_.data();
  // A bar placed in a window belongs to that parent, so only a bar without one is deleted here.
  if (bar_ && !bar_->parentWidget()) delete bar_.data();
}

QMenuBar* QtMenuPeer::bar() {
  if (!bar_) {
    bar_ = new QMenuBar();
    bar_->setNativeMenuBar(false);
    bar_->setFont(MenuFont());
    Rebuild();
  }
  return bar_;
}

QMenu* QtMenuPeer::menuOf(TMenuItem* item) const {
  auto it = menus_.find(item);
  return it == menus_.end() ? nullptr : it->second;
}

QAction* QtMenuPeer::actionOf(TMenuItem* item) const {
  auto it = actions_.find(item);
  return it == actions_.end() ? nullptr : it->second;
}

void QtMenuPeer::Update(TMenuItem* item) {
  // The bar goes with the window it was put in, and its menus and actions with it: a form being
  // freed takes its menu bar before its menu items, whose removal still reports here.
  if (dynamic_cast<TMainMenu*>(menu_) && !bar_) {
    actions_.clear();
    menus_.clear();
    return;
  }
  QAction* action = actionOf(item);
  bool structural = !action || item->Count() != (menuOf(item) ? int(menuOf(item)->actions().size()) : 0);
  if (structural || (item->Parent() == menu_->Items() && RightAligned(item)))
    Rebuild();
  else
    Apply(item, action);
}

void QtMenuPeer::Apply(TMenuItem* item, QAction* action) {
  std::string caption = item->Caption();
  if (!caption.empty() && caption[0] == '\b') caption.erase(0, 1);
  QString text = ToQ(caption);
  // QMenu shows what follows a tab in its shortcut column; no shortcut is registered on the
  // action.
  if (item->ShortCut()) text += QLatin1Char('\t') + ToQ(ShortCutToText(item->ShortCut()));
  action->setText(text);
  action->setEnabled(item->Enabled());
  action->setVisible(item->Visible());
  action->setCheckable(item->Checked());
  action->setChecked(item->Checked());
  action->setObjectName(ToQ(item->Name()));
}

void QtMenuPeer::Fill(QWidget* target, TMenuItem* parent) {
  bool rightStarted = false;
  for (int i = 0; i < parent->Count(); ++i) {
    TMenuItem* item = parent->Items(i);
    QAction* action;
    QWidget* where = target;
    // The bar lays out what follows its first separator at its right end (the style's hint).
    if (bar_ && target == bar_.data() && RightAligned(item) && !rightStarted) {
      rightStarted = true;
      auto* gap = new QAction(where);
      gap->setSeparator(true);
      where->addAction(gap);
    }
    if (item->IsSeparator()) {
      action = new QAction(where);
      action->setSeparator(true);
    } else if (item->Count() > 0 || (parent == menu_->Items() && dynamic_cast<TMainMenu*>(menu_))) {
      auto* sub = new QMenu(where);
      sub->setFont(MenuFont());
      sub->setObjectName(ToQ(item->Name()));
      menus_[item] = sub;
      action = sub->menuAction();
      Fill(sub, item);
      QObject::connect(sub, &QMenu::aboutToHide, [sub] {
        if (!qobject_cast<QMenu*>(sub->parentWidget()) && Application) Application->SetHint("");
      });
    } else {
      action = new QAction(where);
      QObject::connect(action, &QAction::triggered, [item] {
        // Windows delivers the command after the menu has closed.
        QTimer::singleShot(0, [item] { Application->Guarded([item] { item->Click(); }); });
      });
    }
    QObject::connect(action, &QAction::hovered, [item] {
      if (Application) Application->SetHint(item->Hint());
    });
    actions_[item] = action;
    Apply(item, action);
    where->addAction(action);
  }
}

void QtMenuPeer::Rebuild() {
  actions_.clear();
  menus_.clear();
  QWidget* target = nullptr;
  if (dynamic_cast<TMainMenu*>(menu_)) {
    if (!bar_) return;
    for (QAction* a : bar_->actions()) {
      bar_->removeAction(a);
      if (QMenu* m = a->menu()) m->deleteLater();
      else a->deleteLater();
    }
    target = bar_;
  } else {
    delete popup_.data();
    popup_ = new QMenu();
    popup_->setFont(MenuFont());
    popup_->setObjectName(ToQ(menu_->Name()));
    target = popup_;
  }
  Fill(target, menu_->Items());
}

void QtMenuPeer::Popup(int x, int y) {
  // Rebuilding first lets the pop-up reflect the items as they are now; for a main menu popup_
  // stays null and nothing opens.
  Rebuild();
  if (popup_) popup_->exec(QPoint(x, y));
}

bool ToggleMenuBar(QWidget* window) {
  auto* bar = window ? window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!bar || !bar->isVisible()) return false;
  // Qt's bar has no public way into its keyboard mode; it enters it on an Alt tap, which it sees
  // as a shortcut check of Alt on its window followed by the release of Alt. (A key event of Alt
  // reports its modifiers with Alt flipped: this one reads as Alt held.)
  QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(window, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : window, &release);
  return true;
}

void LeaveMenus() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget())) ToggleMenuBar(bar->window());
}

std::unique_ptr<MenuPeer> CreateMenuPeer(TMenu* menu) { return std::make_unique<QtMenuPeer>(menu); }
