#!/usr/bin/python3
"""Reads a running program's windows through the desktop's accessibility interface (AT-SPI).

  atspi.py text APP              the text of the first editable text object
  atspi.py count APP ROLE        how many objects of that role are showing
  atspi.py showing APP DESC      "yes" when an object with that description is showing
  atspi.py names APP             the names of all showing objects, one a line
  atspi.py alltext APP           the names and texts of all objects, one a line
"""
import sys

import pyatspi


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def app_named(name):
    # The newest of that name: a program that has just ended may still be listed before it.
    apps = [app for app in pyatspi.Registry.getDesktop(0) if app is not None and name in (app.name or "")]
    if not apps:
        sys.exit("no application " + name)
    return apps[-1]


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def main():
    cmd, app = sys.argv[1], app_named(sys.argv[2])
    objects = list(walk(app))
    if cmd == "text":
        for acc in objects:
            if acc.getRoleName() == "text":
                t = acc.queryText()
                print(t.getText(0, t.characterCount), end="")
                return
    elif cmd == "count":
        print(sum(1 for a in objects if a.getRoleName() == sys.argv[3] and showing(a)))
    elif cmd == "showing":
        print("yes" if any(a.description == sys.argv[3] and showing(a) for a in objects) else "no")
    elif cmd == "alltext":
        for a in objects:
            print(a.name or "")
            try:
                t = a.queryText()
                print(t.getText(0, t.characterCount))
            except NotImplementedError:
                pass
    elif cmd == "names":
        for a in objects:
            if showing(a) and a.name:
                print(a.name)


if __name__ == "__main__":
    main()
