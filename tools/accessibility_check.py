"""Works task 1 through the accessibility bus alone, as a screen reader would, and prints
what it finds: the press and toggle actions must behave exactly like clicks."""
import sys
import time

import pyatspi


def walk(acc):
    yield acc
    for child in acc:
        if child is not None:
            yield from walk(child)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def checked(acc):
    return acc.getState().contains(pyatspi.STATE_CHECKED)


def act(acc, action):
    actions = acc.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    actions.doAction(names.index(action))
    time.sleep(0.5)


def find_app(name):
    for _ in range(40):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.5)
    sys.exit(f"{name} is not on the accessibility bus")


def window(app, name):
    return next(f for f in app if f is not None and f.name == name)


def named(root, name):
    return next(a for a in walk(root) if a.name == name)


def boxes(root, prefix):
    return [a for a in walk(root)
            if a.getRole() == pyatspi.ROLE_CHECK_BOX and a.name.startswith(prefix)]


app = find_app(sys.argv[1])
shown = lambda: [f.name for f in app if f is not None and showing(f)]
print("on screen:", shown())
act(named(window(app, "Sériové systémy"), "Příklady k procvičení"), "Press")
print("after 'Příklady k procvičení':", shown())
selection = window(app, "Výběr zadání – Sériové systémy")
act(named(selection, "Zadání 1"), "Toggle")
act(named(selection, "Řešení příkladu"), "Press")
print("after 'Řešení příkladu':", shown())

task1 = window(app, "Zadání 1 – Sériové systémy")
row1 = boxes(task1, "0,9:")
print("row 1 boxes:", [b.name for b in row1])
act(row1[0], "Toggle")
act(row1[4], "Toggle")
print("row rule: first box", checked(row1[0]), "- fifth box", checked(row1[4]))
act(boxes(task1, "10: N")[0], "Toggle")
act(boxes(task1, "1. krok:")[3], "Toggle")
act(named(task1, "Kontrola řešení příkladu"), "Press")
print("labels shown:", [a.name for a in walk(task1)
                        if a.getRole() == pyatspi.ROLE_LABEL and showing(a)])
