"""Reads the running program through AT-SPI, the interface a screen reader
uses: prints both windows' trees as a reader gets them, checks the names of
the five text boxes, and types into the one named "Title" to see the copied
line change. Exits 1 with a sentence on the first failure.

Usage: accessible_tree.py   (DISPLAY and the accessibility bus set up)
"""

import subprocess
import sys
import time

import pyatspi

TEXT_BOXES = ["Title", "Line 1", "Line 2", "Line 3", "The variable"]
TYPED_TITLE = "Spoken title"
EXPECTED_COPY = 'Message = MsgBox(" ", 64,"Spoken title")'


class Failure(Exception):
    pass


def wait_for(what, probe, seconds=20.0):
    deadline = time.monotonic() + seconds
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"{what} did not happen within {seconds:.0f} s")
        time.sleep(0.1)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(node, role, name):
    for child in descendants(node):
        if child.getRole() == role and child.name == name:
            return child
    return None


def window(name):
    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "Tasvorin":
                continue
            for top in app:
                if top is not None and top.name == name:
                    return top
        return None

    return probe


def describe(node):
    line = f"{node.getRoleName()} {node.name!r}"
    if node.description:
        line += f" ({node.description!r})"
    labels = [
        relation.getTarget(i).name
        for relation in node.getRelationSet()
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
        for i in range(relation.getNTargets())
    ]
    if labels:
        line += " labelled by " + ", ".join(repr(label) for label in labels)
    state = node.getState()
    if state.contains(pyatspi.STATE_CHECKED):
        line += " [checked]"
    if node.getRole() == pyatspi.ROLE_TEXT and state.contains(pyatspi.STATE_READ_ONLY):
        line += " [read-only]"
    if not state.contains(pyatspi.STATE_SHOWING):
        line += " [not showing]"
    return line


def dump(node, depth=0):
    print("  " * depth + describe(node))
    for child in node:
        if child is not None:
            dump(child, depth + 1)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{describe(node)} offers no Press action, only {names}")
    action.doAction(names.index("Press"))


def clipboard():
    result = subprocess.run(
        ["xclip", "-o", "-selection", "clipboard"],
        capture_output=True,
        text=True,
        timeout=5,
        check=False,
    )
    return result.stdout if result.returncode == 0 else None


def check_main_window(main):
    boxes = [
        node
        for node in descendants(main)
        if node.getRole() == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_EDITABLE)
    ]
    names = [box.name for box in boxes]
    if names != TEXT_BOXES:
        raise Failure(f"the text boxes are named {names}, expected {TEXT_BOXES}")
    print(f"text boxes: {names}")

    title = boxes[0]
    title.queryComponent().grabFocus()
    wait_for("focus on the box named 'Title'",
             lambda: title.getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "type", "--delay", "20", TYPED_TITLE], check=True)
    text = title.queryText()
    wait_for(f"the box named 'Title' holding {TYPED_TITLE!r}",
             lambda: text.getText(0, -1) == TYPED_TITLE)

    copy = find(main, pyatspi.ROLE_PUSH_BUTTON, "Copy")
    if copy is None:
        raise Failure("no push button named 'Copy'")
    press(copy)
    try:
        wait_for("the copied line", lambda: clipboard() == EXPECTED_COPY, seconds=10)
    except Failure:
        raise Failure(f"the clipboard holds {clipboard()!r}, expected {EXPECTED_COPY!r}")
    print(f"clipboard: {EXPECTED_COPY}")


def read_about_window(main):
    about_item = find(main, pyatspi.ROLE_MENU_ITEM, "About")
    if about_item is None:
        raise Failure("no menu item named 'About'")
    about_item.queryAction().doAction(0)
    about = wait_for("the About window", window("About Tas-Vorin"))
    print()
    dump(about)
    close = find(about, pyatspi.ROLE_PUSH_BUTTON, "Close")
    if close is None:
        raise Failure("the About window has no push button named 'Close'")
    press(close)
    wait_for("the About window closing", lambda: window("About Tas-Vorin")() is None)


def main():
    try:
        main_window = wait_for("the main window on the accessibility bus",
                               window("Tasvorin v1.0"))
        dump(main_window)
        print()
        check_main_window(main_window)
        read_about_window(main_window)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
