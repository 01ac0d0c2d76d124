"""When the control that holds the focus goes, the focus goes on to the
nearest one left, and the bus says so: a plan's recipe removed on the "What's
next?" sheet leaves the focus on the other one's "Remove"; "Choose more" on
that sheet, over a recipe opened from the Today tab, closes the sheet and the
recipe and shows the Recipes tab, where the focus lands."""

import sys

from atspidriver import App, completed_profile, main, wait_for

# Recipes of the shipped catalog, as their cards name them: one on the Recipes
# tab, one among the Today tab's first.
FROM_RECIPES = "Chicken Burrito Bowl"
FROM_TODAY = "Chicken Curry"
SEARCH = "Search recipes\u2026"


def explore_card(app, recipe):
    """The Today tab's card of a recipe ("Name, meta")."""
    at = app.pyatspi
    return wait_for(lambda: next((c for c in app.find_all(at.ROLE_PUSH_BUTTON) if c.name.startswith(recipe + ", ")),
                                 None), f"the Today card of {recipe!r}")


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi

        # One recipe in the plan, through its page on the Recipes tab.
        app.press(app.find(at.ROLE_PAGE_TAB, "Recipes", timeout=60), then=app.shown(at.ROLE_PUSH_BUTTON, FROM_RECIPES))
        app.act(at.ROLE_PUSH_BUTTON, FROM_RECIPES, then=app.shown(at.ROLE_HEADING, FROM_RECIPES))
        app.act(at.ROLE_PUSH_BUTTON, "Add to plan", then=app.shown(at.ROLE_PUSH_BUTTON, "Choose more"))
        app.act(at.ROLE_PUSH_BUTTON, "Choose more", then=app.gone(at.ROLE_HEADING, FROM_RECIPES))
        app.press(app.find(at.ROLE_PAGE_TAB, "Today"), then=app.only_tab_selected("Today"))

        # Another from the Today tab: "What's next?" lists both.
        app.press(explore_card(app, FROM_TODAY), then=app.shown(at.ROLE_HEADING, FROM_TODAY))
        app.act(at.ROLE_PUSH_BUTTON, "Add to plan", then=app.shown(at.ROLE_PUSH_BUTTON, "Choose more"))
        removes = wait_for(lambda: (lambda found: found if len(found) == 2 else None)(
            [b for b in app.find_all(at.ROLE_PUSH_BUTTON) if b.name.startswith("Remove ")]), "two recipes to remove")
        gone, left = removes[0].name, removes[1].name
        mark = app.mark()
        app.press(removes[0], then=app.gone(at.ROLE_PUSH_BUTTON, gone), what=f"{gone!r} gone")
        app.wait_focus_event(at.ROLE_PUSH_BUTTON, left, mark)

        # "Choose more": the sheet and the page close and the Recipes tab
        # shows; the Today tab the page was opened from has gone, and the focus
        # lands on the Recipes tab's search field.
        mark = app.mark()
        app.act(at.ROLE_PUSH_BUTTON, "Choose more", then=app.only_tab_selected("Recipes"))
        app.wait_gone(at.ROLE_HEADING, FROM_TODAY)
        app.wait_focus_event(at.ROLE_TEXT, SEARCH, mark)


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
