"""A user with a screen reader plans from the Today tab: "Open meal planner"
opens the planning calendar, whose Day, Week and Month are the page tabs of a
tab list that read as selected (not checked) when pressed, "Add meal" in the day view opens the add-meal sheet,
which says that nothing is cooked yet on a first start, and the sheet and the
calendar close again. Then "Browse recipes" of the welcome checklist switches
to the Recipes tab."""

import sys

from atspidriver import App, DriveError, completed_profile, main


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi

        app.press(app.find(at.ROLE_PUSH_BUTTON, "Open meal planner", timeout=60),
                  then=app.selected(at.ROLE_PAGE_TAB, "Day"), what="Day selected")
        modes = app.find(at.ROLE_PAGE_TAB_LIST, "View")
        for mode in ("Week", "Month", "Day"):
            tab = app.find(at.ROLE_PAGE_TAB, mode)
            if not app.is_within(tab, modes) or app.has_state(tab, at.STATE_CHECKABLE):
                raise DriveError(f"{mode!r} is not a plain tab of the view tab list")
            app.press(tab, then=app.selected(at.ROLE_PAGE_TAB, mode), what=f"{mode} selected")
        app.press(app.find(at.ROLE_PUSH_BUTTON, "Add meal, Breakfast"),
                  then=app.shown(None, "Nothing cooked yet"), what="the add-meal sheet")
        # The sheet alone is read out: its scrim's "Close" is the only one, the
        # calendar's is hidden behind it. The sheet is gone once its heading is
        # (its content can leave the bus earlier, while it slides away) and the
        # calendar is read out again; only then is "Close" the calendar's.
        close = app.find(at.ROLE_PUSH_BUTTON, "Close")
        sheet_gone = app.gone(at.ROLE_HEADING, "Add to Breakfast")
        calendar_back = app.shown(at.ROLE_PAGE_TAB, "Day")
        app.press(close, then=lambda: sheet_gone() and calendar_back(), what="the sheet gone")
        app.press(app.find(at.ROLE_PUSH_BUTTON, "Close"), then=app.gone(at.ROLE_PAGE_TAB, "Month"),
                  what="the calendar gone")

        # The old tab is torn down while the new one comes in: the tab states
        # are read until they settle.
        app.press(app.find(at.ROLE_PUSH_BUTTON, "Browse recipes"), then=app.only_tab_selected("Recipes"),
                  what="Recipes alone selected")

if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
