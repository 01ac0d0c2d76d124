"""A user with a screen reader switches the shell's tabs: each tab of the tab
bar is found by role and name, pressed through its accessible action, reads as
selected afterwards, and the tab's screen (its heading) replaces the one before."""

import sys

from atspidriver import App, DriveError, completed_profile, main, wait_for

# Tab label -> the heading its screen shows.
TABS = [("Recipes", "Recipes"), ("Scan", "Scan"), ("Pantry", "Pantry"), ("Profile", "Profile"), ("Today", "Today")]


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi
        for label, _ in TABS:
            app.find(at.ROLE_PAGE_TAB, label, timeout=60)
        app.find(at.ROLE_HEADING, "Today")
        previous = "Today"
        for label, heading in TABS:
            tab = app.find(at.ROLE_PAGE_TAB, label)
            app.press(tab)
            app.find(at.ROLE_HEADING, heading)
            wait_for(lambda: app.has_state(app.find(at.ROLE_PAGE_TAB, label), at.STATE_SELECTED),
                     f"{label} selected")
            if previous != heading:
                app.wait_gone(at.ROLE_HEADING, previous)
            selected = [t.name for t in app.find_all(at.ROLE_PAGE_TAB) if app.has_state(t, at.STATE_SELECTED)]
            if selected != [label]:
                raise DriveError(f"after pressing {label}, selected tabs are {selected}")
            previous = heading


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
