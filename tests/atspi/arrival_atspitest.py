"""A screen reader announces each page as it comes, with nothing pressed: the
focus moves to the page's heading, and the bus says so. A route (the planner,
a recipe's page), another mode of the planner, each step of the plan wizard
and of the onboarding. Tab goes on from a heading to the control after it and
never comes back to it."""

import sys

from atspidriver import App, DriveError, completed_profile, main, wait_for

# A recipe of the shipped catalog, as its card on the recipes tab names it.
RECIPE = "Chicken Burrito Bowl"


def arrives(app, mark, heading=None):
    """Waits for the focus to come to a heading (that one, or any) after the
    mark, where it stays; answers its name."""
    at = app.pyatspi
    event = app.wait_event("focus", at.ROLE_HEADING, heading, since=mark)
    app.wait_focused(at.ROLE_HEADING, event.name)
    return event.name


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


def routes_and_modes(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi

        # A route: the planner, on its day.
        app.find(at.ROLE_PUSH_BUTTON, "Open meal planner", timeout=60)
        mark = app.mark()
        app.act(at.ROLE_PUSH_BUTTON, "Open meal planner", then=app.checked(at.ROLE_PAGE_TAB, "Day"))
        day = arrives(app, mark)
        tab_goes_on(app, day)

        # Another mode: its own heading.
        mark = app.mark()
        app.act(at.ROLE_PAGE_TAB, "Week", then=app.checked(at.ROLE_PAGE_TAB, "Week"))
        week = arrives(app, mark)
        if week == day:
            raise DriveError(f"the week view was announced as the day, {day!r}")
        app.act(at.ROLE_PUSH_BUTTON, "Close", then=app.gone(at.ROLE_PAGE_TAB, "Week"))

        # A recipe's page, then each step of the plan wizard.
        app.press(app.find(at.ROLE_PAGE_TAB, "Recipes"), then=app.shown(at.ROLE_PUSH_BUTTON, RECIPE))
        mark = app.mark()
        app.act(at.ROLE_PUSH_BUTTON, RECIPE, then=app.shown(at.ROLE_HEADING, RECIPE))
        arrives(app, mark, RECIPE)
        for button, step in (("Start cooking", "Your recipes"), ("Continue", "What you'll need"),
                             ("Continue", "Pick your strategy")):
            mark = app.mark()
            app.act(at.ROLE_PUSH_BUTTON, button, then=app.shown(at.ROLE_HEADING, step))
            arrives(app, mark, step)


def onboarding(program):
    with App(program) as app:
        at = app.pyatspi
        # The first page takes the focus as the program opens.
        app.wait_focused(at.ROLE_HEADING, app.find(at.ROLE_HEADING, timeout=60).name)
        for button, progress in (("Get started", "Step 1 of 11"), ("Continue", "Step 2 of 11")):
            if button == "Continue":
                app.act(at.ROLE_RADIO_BUTTON, "Reddit", then=app.checked(at.ROLE_RADIO_BUTTON, "Reddit"))
            mark = app.mark()
            app.act(at.ROLE_PUSH_BUTTON, button, then=app.shown(at.ROLE_PROGRESS_BAR, progress))
            heading = arrives(app, mark)
            app.find(at.ROLE_HEADING, heading)


def test(program):
    routes_and_modes(program)
    onboarding(program)


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
