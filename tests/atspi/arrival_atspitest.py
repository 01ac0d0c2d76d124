"""A screen reader announces each page as it comes, with nothing pressed: the
focus moves to the page's heading, and the bus says so. A route (the planner,
a recipe's page), another mode of the planner, each step of the plan wizard.
Tab goes on from a heading to the control after it and never comes back to
it. (The onboarding's steps: onboardingarrival_atspitest.py.)"""

import sys

from atspidriver import App, DriveError, completed_profile, main, wait_for

# A recipe of the shipped catalog, as its card on the recipes tab names it.
RECIPE = "Chicken Burrito Bowl"


def tab_goes_on(app, heading):
    """Tab leaves the heading for a control, and Shift+Tab does not come back to it."""
    at = app.pyatspi
    app.key("Tab")
    after = wait_for(lambda: (lambda f: f if f is not None and f.name != heading else None)(app.focused()),
                     f"Tab going on from {heading!r}")
    if after.getRole() == at.ROLE_HEADING:
        raise DriveError(f"Tab went from {heading!r} to another heading, {after.name!r}")
    app.key("shift+Tab")
    back = wait_for(lambda: (lambda f: f if f is not None and f.name != after.name else None)(app.focused()),
                    f"Shift+Tab going back from {after.name!r}")
    if back.getRole() == at.ROLE_HEADING and back.name == heading:
        raise DriveError(f"Shift+Tab came back to the heading {heading!r}: it is a Tab stop")


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi

        # A route: the planner, on its day.
        app.find(at.ROLE_PUSH_BUTTON, "Open meal planner", timeout=60)
        mark = app.mark()
        app.act(at.ROLE_PUSH_BUTTON, "Open meal planner", then=app.selected(at.ROLE_PAGE_TAB, "Day"))
        day = app.wait_arrival(mark)
        tab_goes_on(app, day)

        # Another mode: its own heading.
        mark = app.mark()
        app.act(at.ROLE_PAGE_TAB, "Week", then=app.selected(at.ROLE_PAGE_TAB, "Week"))
        week = app.wait_arrival(mark)
        if week == day:
            raise DriveError(f"the week view was announced as the day, {day!r}")
        app.act(at.ROLE_PUSH_BUTTON, "Close", then=app.gone(at.ROLE_PAGE_TAB, "Week"))

        # A recipe's page, then each step of the plan wizard.
        app.press(app.find(at.ROLE_PAGE_TAB, "Recipes"), then=app.shown(at.ROLE_PUSH_BUTTON, RECIPE))
        mark = app.mark()
        app.act(at.ROLE_PUSH_BUTTON, RECIPE, then=app.shown(at.ROLE_HEADING, RECIPE))
        app.wait_arrival(mark, RECIPE)
        for button, step in (("Start cooking", "Your recipes"), ("Continue", "What you'll need"),
                             ("Continue", "Pick your strategy")):
            mark = app.mark()
            app.act(at.ROLE_PUSH_BUTTON, button, then=app.shown(at.ROLE_HEADING, step))
            app.wait_arrival(mark, step)


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
