"""A user with a screen reader plans from the Today tab: "Open meal planner"
opens the planning calendar, its Week and Month modes are page tabs that read
as selected when pressed, "Add meal" in the day view opens the add-meal sheet,
which says that nothing is cooked yet on a first start, and the sheet and the
calendar close again. Then "Browse recipes" of the welcome checklist switches
to the Recipes tab."""

import sys

from atspidriver import App, DriveError, completed_profile, main, wait_for


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi
        app.press(app.find(at.ROLE_PUSH_BUTTON, "Open meal planner", timeout=60))
        day = app.find(at.ROLE_PAGE_TAB, "Day")
        wait_for(lambda: app.has_state(day, at.STATE_CHECKED), "Day selected")
        for mode in ("Week", "Month", "Day"):
            app.press(app.find(at.ROLE_PAGE_TAB, mode))
            wait_for(lambda: app.has_state(app.find(at.ROLE_PAGE_TAB, mode), at.STATE_CHECKED), f"{mode} selected")
        app.press(app.find(at.ROLE_PUSH_BUTTON, "Add meal, Breakfast"))
        app.find(None, "Nothing cooked yet")
        # Two ways out now: the calendar's close button and, above it, the sheet's scrim.
        closes = wait_for(lambda: app.find_all(at.ROLE_PUSH_BUTTON, "Close")[1:], "the sheet's Close")
        app.press(closes[-1])
        app.wait_gone(None, "Nothing cooked yet")
        app.press(app.find(at.ROLE_PUSH_BUTTON, "Close"))
        app.wait_gone(at.ROLE_PAGE_TAB, "Month")
        browse = app.find(at.ROLE_PUSH_BUTTON, "Browse recipes")
        app.press(browse)
        wait_for(lambda: app.has_state(app.find(at.ROLE_PAGE_TAB, "Recipes"), at.STATE_SELECTED), "Recipes selected")
        selected = [t.name for t in app.find_all(at.ROLE_PAGE_TAB) if app.has_state(t, at.STATE_SELECTED)]
        if selected != ["Recipes"]:
            raise DriveError(f"after Browse recipes, selected tabs are {selected}")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
