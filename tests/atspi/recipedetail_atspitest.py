"""A user with a screen reader opens a recipe from the Recipes tab and reads
it off the bus: the way back, the top bar and the action card come first, then
the recipe's name, its description, the ingredients and every step, number and
whole text, once each and in order. A user of the keyboard alone then pages
down with Page Down, one press at a time, until the first step is in view."""

import json
import os
import sys

from atspidriver import App, DriveError, completed_profile, main, wait_for

RECIPE = "chicken-burrito-bowl"


def recipe():
    """The recipe as the app's catalog holds it."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "data", "recipes.json")
    with open(path, encoding="utf-8") as source:
        return next(r for r in json.load(source) if r["id"] == RECIPE)


def test(program):
    shown = recipe()
    steps = [f"Step {i + 1:02d}: {step['instruction']}" for i, step in enumerate(shown["steps"])]
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi

        app.press(app.find(at.ROLE_PAGE_TAB, "Recipes", timeout=60), then=app.only_tab_selected("Recipes"),
                  what="Recipes selected")
        card = wait_for(lambda: next((b for b in app.find_all(at.ROLE_PUSH_BUTTON)
                                      if b.name.startswith(shown["name"])), None), f"the card of {shown['name']!r}")
        app.press(card, then=app.shown(at.ROLE_HEADING, shown["name"]), what="the recipe's page")

        # The whole page as the bus reads it, out of sight or not, in its order.
        def read():
            return [item.name for item in app.find_all(showing=False) if item.name]

        order = ["Back", f"{len(steps)} STEPS", "Share", "Save recipe", "Start cooking", shown["name"],
                 shown["description"], "Ingredients", "Instructions"] + steps

        def in_order():
            names = read()
            at_index = -1
            for name in order:
                try:
                    at_index = names.index(name, at_index + 1)
                except ValueError:
                    return None
            return names

        names = wait_for(in_order, "the page read in order: " + " / ".join(order))
        for step in shown["steps"]:
            said = [name for name in names if step["instruction"] in name]
            if len(said) != 1:
                raise DriveError(f"the step {step['instruction']!r} is read {len(said)} times: {said}")

        # Page Down, each press confirmed by the page moving on, brings the
        # first step into view.
        def first_step_showing():
            return bool(app.find_all(None, steps[0]))

        def showing_names():
            return [item.name for item in app.find_all() if item.name]

        if first_step_showing():
            raise DriveError("the first step shows before any scroll")
        for press in range(10):
            before = showing_names()
            app.key("Page_Down")
            wait_for(lambda: showing_names() != before, f"Page Down {press + 1} moving the page")
            if first_step_showing():
                break
        else:
            raise DriveError("ten presses of Page Down never brought the first step into view")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
