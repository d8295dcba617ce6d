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
act(named(window(app, "Form1"), "Příklady k procvičení"), "Press")
print("after 'Příklady k procvičení':", shown())
form2 = window(app, "Form2")
act(named(form2, "Zadání 1"), "Toggle")
act(named(form2, "Řešení příkladu"), "Press")
print("after 'Řešení příkladu':", shown())

form3 = window(app, "Form3")
row1 = boxes(form3, "0,9:")
print("row 1 boxes:", [b.name for b in row1])
act(row1[0], "Toggle")
act(row1[4], "Toggle")
print("row rule: first box", checked(row1[0]), "- fifth box", checked(row1[4]))
act(boxes(form3, "10: N")[0], "Toggle")
act(boxes(form3, "1. krok:")[3], "Toggle")
act(named(form3, "Kontrola řešení příkladu"), "Press")
print("labels shown:", [a.name for a in walk(form3)
                        if a.getRole() == pyatspi.ROLE_LABEL and showing(a)])
