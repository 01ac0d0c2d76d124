"""A user with a screen reader plans a cook: a recipe's "Start cooking" puts it
in the plan and opens the plan wizard, whose three steps are walked through
their headings and buttons (a portion more on the recipe's card, the strategy
chosen by its radio button), and "Start cooking" replaces the wizard with the
cook screen. Without a strategy the last button does nothing."""

import sys

from gi.repository import GLib

from atspidriver import App, DriveError, completed_profile, main, wait_for

# A recipe of the shipped catalog, as its card on the recipes tab names it.
RECIPE = "Chicken Burrito Bowl"


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi

        def press(role, name, timeout=60.0):
            item = app.find(role, name, timeout=timeout)
            try:
                app.press(item)
            except GLib.GError:
                # The action was delivered, but a busy machine answered it late
                # (opening a page runs inside it): the next wait tells whether it took.
                pass
            return item

        press(at.ROLE_PAGE_TAB, "Recipes", timeout=60)
        press(at.ROLE_PUSH_BUTTON, RECIPE)
        app.find(at.ROLE_HEADING, RECIPE)
        press(at.ROLE_PUSH_BUTTON, "Start cooking")

        app.find(at.ROLE_HEADING, "Your recipes")
        app.wait_gone(at.ROLE_PUSH_BUTTON, "Share")  # the recipe's page is covered
        app.find(at.ROLE_PUSH_BUTTON, "Close")
        app.find(None, "Step 1 of 3")
        press(at.ROLE_PUSH_BUTTON, "More portions")
        press(at.ROLE_PUSH_BUTTON, "Continue")

        app.find(at.ROLE_HEADING, "What you'll need")
        app.find(None, "Step 2 of 3")
        app.find(at.ROLE_PUSH_BUTTON, "Back")
        press(at.ROLE_PUSH_BUTTON, "Continue")

        app.find(at.ROLE_HEADING, "Pick your strategy")
        start = app.find(at.ROLE_PUSH_BUTTON, "Start cooking")
        app.press(start)
        app.find(at.ROLE_HEADING, "Pick your strategy")  # nothing chosen: still here
        one_by_one = next((r for r in app.find_all(at.ROLE_RADIO_BUTTON) if r.name.startswith("One by one")), None)
        if one_by_one is None:
            raise DriveError("no 'One by one' strategy")
        app.press(one_by_one)
        wait_for(lambda: app.has_state(one_by_one, at.STATE_CHECKED), "One by one checked")
        press(at.ROLE_PUSH_BUTTON, "Start cooking")

        app.find(at.ROLE_PUSH_BUTTON, "Finish cooking")
        app.wait_gone(at.ROLE_HEADING, "Pick your strategy")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
