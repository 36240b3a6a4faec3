#!/usr/bin/python3
# Reads a window of a running program through at-spi, as a screen reader does: prints "ROLE<TAB>NAME" for
# each scroll bar, text field, option button and check box in it, in the order the tree gives them.
#   accessible_names.py TITLE   exits 2 while no application shows a window of that name
import sys

import pyatspi

NAMED_ROLES = {
    pyatspi.ROLE_SCROLL_BAR: "scroll bar",
    pyatspi.ROLE_TEXT: "text field",
    pyatspi.ROLE_ENTRY: "text field",
    pyatspi.ROLE_RADIO_BUTTON: "option button",
    pyatspi.ROLE_CHECK_BOX: "check box",
}


def windows_named(title):
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == title:
                yield window


def print_controls(accessible):
    role = NAMED_ROLES.get(accessible.getRole())
    if role:
        print(f"{role}\t{accessible.name}")
    for child in accessible:
        if child is not None:
            print_controls(child)


windows = list(windows_named(sys.argv[1]))
if not windows:
    sys.exit(2)
print_controls(windows[0])
