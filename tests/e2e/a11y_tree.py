#!/usr/bin/python3
"""What a screen reader meets in a running program, read through AT-SPI.

  a11y_tree.py menus APP             the menus of the menu bar, in order, one a line
  a11y_tree.py open APP              the menu whose drop-down is showing ("" when none)
  a11y_tree.py unnamed APP WINDOW    the showing controls of that window without a role or a name
  a11y_tree.py roles APP WINDOW      "role|name" of each showing control of that window
  a11y_tree.py press APP ROLE NAME   does the first action of the showing object of that role and name
"""
import sys

from atspi import app_named, showing

# Containers and decoration: a role is enough, they carry no name of their own.
UNNAMED_ROLES = {"filler", "panel", "layered pane", "separator", "scroll bar", "page tab list", "menu bar",
                 "popup menu"}
# Qt's own parts of a control (a combo box's field and list): the control carries the name.
INNER_OF = {"combo box"}


def walk(acc, inside=None):
    yield acc, inside
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, inside or (acc.getRoleName() if acc.getRoleName() in INNER_OF else None))


def menu_bar(app):
    for acc, _ in walk(app):
        if acc.getRoleName() == "menu bar":
            return acc
    sys.exit("no menu bar")


def main():
    cmd, app = sys.argv[1], app_named(sys.argv[2])
    if cmd == "menus":
        bars = [a for a, _ in walk(app) if a.getRoleName() == "menu bar"]
        print("bars:", len(bars))
        bar = menu_bar(app)
        for i in range(bar.childCount):
            item = bar.getChildAtIndex(i)
            if item.getRoleName() == "menu item":
                print(item.name)
    elif cmd == "open":
        bar = menu_bar(app)
        for i in range(bar.childCount):
            item = bar.getChildAtIndex(i)
            if any(item.getChildAtIndex(j).getRoleName() == "popup menu" and showing(item.getChildAtIndex(j))
                   for j in range(item.childCount)):
                print(item.name)
    elif cmd == "press":
        for acc, _ in walk(app):
            if acc.getRoleName() == sys.argv[3] and acc.name == sys.argv[4] and showing(acc):
                acc.queryAction().doAction(0)
                return
        sys.exit("nothing to press: " + sys.argv[3] + " " + sys.argv[4])
    elif cmd in ("unnamed", "roles"):
        windows = [a for a, _ in walk(app) if a.name == sys.argv[3] and a.getRoleName() in ("filler", "frame", "dialog", "window")]
        if not windows:
            sys.exit("no window " + sys.argv[3])
        controls = 0
        for acc, inside in walk(windows[0]):
            if acc is windows[0] or inside or not showing(acc):
                continue
            role = acc.getRoleName()
            controls += 1
            if cmd == "roles":
                print(role + "|" + (acc.name or ""))
            elif role in ("unknown", "invalid") or (role not in UNNAMED_ROLES and not acc.name):
                print(role, repr(acc.name), "in", repr(acc.parent.name if acc.parent else ""))
        if cmd == "unnamed":
            print("controls:", controls)


main()
