"""A user with a screen reader plans a cook: a recipe's "Start cooking" puts it
in the plan and opens the plan wizard, whose three steps are walked through
their headings and buttons (a portion more on the recipe's card, the strategy
chosen by its radio button), and "Start cooking" replaces the wizard with the
cook screen. Without a strategy the last button does nothing."""

import sys

from atspidriver import App, completed_profile, main, wait_for

# A recipe of the shipped catalog, as its card on the recipes tab names it.
RECIPE = "Chicken Burrito Bowl"


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi

        app.press(app.find(at.ROLE_PAGE_TAB, "Recipes", timeout=60), then=app.shown(at.ROLE_PUSH_BUTTON, RECIPE))
        app.act(at.ROLE_PUSH_BUTTON, RECIPE, then=app.shown(at.ROLE_HEADING, RECIPE))
        app.act(at.ROLE_PUSH_BUTTON, "Start cooking", then=app.shown(at.ROLE_HEADING, "Your recipes"))

        app.wait_gone(at.ROLE_PUSH_BUTTON, "Share")  # the recipe's page is covered
        app.find(at.ROLE_PUSH_BUTTON, "Close")
        app.find(None, "Step 1 of 3")
        # No figure to confirm it by here: the next step shows the portions.
        app.act(at.ROLE_PUSH_BUTTON, "More portions")
        app.act(at.ROLE_PUSH_BUTTON, "Continue", then=app.shown(at.ROLE_HEADING, "What you'll need"))

        app.find(None, "Step 2 of 3")
        app.find(at.ROLE_PUSH_BUTTON, "Back")
        app.act(at.ROLE_PUSH_BUTTON, "Continue", then=app.shown(at.ROLE_HEADING, "Pick your strategy"))

        app.act(at.ROLE_PUSH_BUTTON, "Start cooking")
        app.find(at.ROLE_HEADING, "Pick your strategy")  # nothing chosen: still here
        one_by_one = wait_for(lambda: next((r for r in app.find_all(at.ROLE_RADIO_BUTTON)
                                            if r.name.startswith("One by one")), None), "a 'One by one' strategy")
        app.press(one_by_one, then=lambda: any(app.has_state(r, at.STATE_CHECKED) for r in app.find_all(
            at.ROLE_RADIO_BUTTON) if r.name.startswith("One by one")), what="One by one checked")
        app.act(at.ROLE_PUSH_BUTTON, "Start cooking", then=app.shown(at.ROLE_PUSH_BUTTON, "Finish cooking"))
        app.wait_gone(at.ROLE_HEADING, "Pick your strategy")

if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
