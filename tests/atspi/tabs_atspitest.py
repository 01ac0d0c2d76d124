"""A user with a screen reader switches the shell's tabs: each tab of the tab
bar is found by role and name, pressed through its accessible action, reads as
selected afterwards, and the tab's screen (a landmark of it: its heading, or for
the Recipes, Scan and Today tabs, which show no title, a button of theirs) replaces the one before."""

import sys

from atspidriver import App, completed_profile, main

# Tab label -> the role and name of a landmark its screen shows ("heading" or "button").
TABS = [("Recipes", ("button", "Suggest us")), ("Scan", ("button", "Choose a photo")), ("Pantry", ("heading", "Pantry")),
        ("Profile", ("heading", "Profile")), ("Today", ("button", "Open meal planner"))]


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi
        for label, _ in TABS:
            app.find(at.ROLE_PAGE_TAB, label, timeout=60)
        roles = {"heading": at.ROLE_HEADING, "button": at.ROLE_PUSH_BUTTON}
        app.find(at.ROLE_PUSH_BUTTON, "Open meal planner")
        previous = ("button", "Open meal planner")
        for label, landmark in TABS:
            app.press(app.find(at.ROLE_PAGE_TAB, label), then=app.only_tab_selected(label),
                      what=f"{label} alone selected")
            app.find(roles[landmark[0]], landmark[1])
            if previous != landmark:
                app.wait_gone(roles[previous[0]], previous[1])
            previous = landmark

if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
