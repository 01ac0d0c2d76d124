"""A user with a screen reader plans from the Today tab: "Open meal planner"
opens the planning calendar, its Week and Month modes are page tabs that read
as selected when pressed, "Add meal" in the day view opens the add-meal sheet,
which says that nothing is cooked yet on a first start, and the sheet and the
calendar close again. Then "Browse recipes" of the welcome checklist switches
to the Recipes tab."""

import sys

from atspidriver import App, completed_profile, main


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi

        def selected(role, name, state):
            return lambda: app.has_state(app.find(role, name), state)

        app.press(app.find(at.ROLE_PUSH_BUTTON, "Open meal planner", timeout=60),
                  then=selected(at.ROLE_PAGE_TAB, "Day", at.STATE_CHECKED), what="Day selected")
        for mode in ("Week", "Month", "Day"):
            app.press(app.find(at.ROLE_PAGE_TAB, mode), then=selected(at.ROLE_PAGE_TAB, mode, at.STATE_CHECKED),
                      what=f"{mode} selected")
        app.press(app.find(at.ROLE_PUSH_BUTTON, "Add meal, Breakfast"),
                  then=lambda: app.find_all(None, "Nothing cooked yet"), what="the add-meal sheet")
        # The sheet alone is read out: its scrim's "Close" is the only one, the
        # calendar's is hidden behind it.
        close = app.find(at.ROLE_PUSH_BUTTON, "Close")
        app.press(close, then=app.gone(None, "Nothing cooked yet"), what="the sheet gone")
        app.press(app.find(at.ROLE_PUSH_BUTTON, "Close"), then=app.gone(at.ROLE_PAGE_TAB, "Month"),
                  what="the calendar gone")

        def only_recipes_selected():
            chosen = [t.name for t in app.find_all(at.ROLE_PAGE_TAB) if app.has_state(t, at.STATE_SELECTED)]
            return chosen == ["Recipes"]

        # The old tab is torn down while the new one comes in: the tab states
        # are read until they settle.
        app.press(app.find(at.ROLE_PUSH_BUTTON, "Browse recipes"), then=only_recipes_selected,
                  what="Recipes alone selected")

if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
