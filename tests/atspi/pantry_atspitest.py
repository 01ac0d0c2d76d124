"""A user with a screen reader keeps the pantry: on the Pantry tab the summary
and the TODAY card read out, the "To buy" segment is pressed and reads as
selected, the empty list's "Add ingredient" opens the add sheet for the
shopping list, and the sheet's "Close" takes it away again."""

import sys

from atspidriver import App, DriveError, completed_profile, main, wait_for


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi
        app.press(app.find(at.ROLE_PAGE_TAB, "Pantry", timeout=60))
        app.find(at.ROLE_HEADING, "Pantry")
        app.find(None, "0 portions ready · 0 ingredients")
        app.find(at.ROLE_HEADING, "Today: Everything is fresh")

        to_buy = app.find(at.ROLE_CHECK_BOX, "To buy")
        actions = to_buy.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        app.press(to_buy, "Toggle" if "Toggle" in names else "Press")
        wait_for(lambda: app.has_state(app.find(at.ROLE_CHECK_BOX, "To buy"), at.STATE_CHECKED), "To buy checked")
        if app.has_state(app.find(at.ROLE_CHECK_BOX, "In home"), at.STATE_CHECKED):
            raise DriveError("In home still checked after pressing To buy")
        app.find(None, "Shopping list is empty.")

        app.press(app.find(at.ROLE_PUSH_BUTTON, "Add ingredient"))
        app.find(at.ROLE_HEADING, "Add to shopping list")
        app.find(at.ROLE_PUSH_BUTTON, "Add to shopping list (unavailable)")
        app.press(app.find(at.ROLE_PUSH_BUTTON, "Close"))
        app.wait_gone(at.ROLE_HEADING, "Add to shopping list")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
