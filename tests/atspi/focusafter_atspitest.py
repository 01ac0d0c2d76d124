"""When the control that holds the focus goes, the focus goes on to the
nearest one left, and the bus says so: "Choose more" on the "What's next?"
sheet of a recipe opened from the Today tab closes the sheet and the recipe
and shows the Recipes tab, where the focus lands; a plan's recipe removed on
that sheet leaves the focus on the next one's "Remove"."""

import sys

from atspidriver import App, DriveError, completed_profile, main, wait_for

# Recipes of the shipped catalog, as their cards name them.
FIRST = "Chicken Burrito Bowl"
SECOND = "Chicken Curry"


def explore_card(app, recipe):
    """The Today tab's card of a recipe ("Name, meta")."""
    at = app.pyatspi
    return wait_for(lambda: next((c for c in app.find_all(at.ROLE_PUSH_BUTTON) if c.name.startswith(recipe + ", ")),
                                 None), f"the Today card of {recipe!r}")


def focus_on(app, role, name, since):
    """Waits for a focus event on that object after the mark, where the focus stays."""
    app.wait_event("focus", role, name, since=since)
    return app.wait_focused(role, name)


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi

        # Two recipes in the plan, the second through its page's card.
        app.press(app.find(at.ROLE_PAGE_TAB, "Recipes", timeout=60), then=app.shown(at.ROLE_PUSH_BUTTON, SECOND))
        app.act(at.ROLE_PUSH_BUTTON, SECOND, then=app.shown(at.ROLE_HEADING, SECOND))
        app.act(at.ROLE_PUSH_BUTTON, "Add to plan", then=app.shown(at.ROLE_PUSH_BUTTON, "Choose more"))
        app.act(at.ROLE_PUSH_BUTTON, "Choose more", then=app.gone(at.ROLE_HEADING, SECOND))
        app.press(app.find(at.ROLE_PAGE_TAB, "Today"), then=app.only_tab_selected("Today"))

        # The first, from the Today tab: "What's next?" lists both.
        app.press(explore_card(app, FIRST), then=app.shown(at.ROLE_HEADING, FIRST))
        app.act(at.ROLE_PUSH_BUTTON, "Add to plan", then=app.shown(at.ROLE_PUSH_BUTTON, "Choose more"))
        removes = wait_for(lambda: [b for b in app.find_all(at.ROLE_PUSH_BUTTON) if b.name.startswith("Remove ")],
                           "the plan's Remove buttons")
        if len(removes) != 2:
            raise DriveError(f"the plan lists {[b.name for b in removes]}")
        gone, left = removes[0].name, removes[1].name
        mark = app.mark()
        app.press(removes[0], then=app.gone(at.ROLE_PUSH_BUTTON, gone), what=f"{gone!r} gone")
        focus_on(app, at.ROLE_PUSH_BUTTON, left, mark)

        # "Choose more": the sheet and the page close, the Recipes tab shows,
        # and the focus is on it.
        mark = app.mark()
        app.act(at.ROLE_PUSH_BUTTON, "Choose more", then=app.only_tab_selected("Recipes"))
        app.wait_gone(at.ROLE_HEADING, FIRST)
        landed = wait_for(lambda: next((e for e in app.events[mark:] if e.kind == "focus"
                                        and e.role != at.ROLE_DIALOG and e.name not in ("Choose more", FIRST)), None)
                          if app.mark() else None, "the focus landing after Choose more")
        focused = app.wait_focused(landed.role, landed.name)
        recipes = app.find(at.ROLE_PUSH_BUTTON, "Add recipe")
        if not app.is_within(focused, recipes.parent.parent) and focused.getRole() != at.ROLE_HEADING:
            raise DriveError(f"the focus landed on {landed.name!r} ({focused.getRoleName()}), outside the Recipes tab")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
