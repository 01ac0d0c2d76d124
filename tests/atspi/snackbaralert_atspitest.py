"""A snack bar is told without taking the focus: it comes onto the bus as a
notification named with its text, coming into view, as screen readers read
it out, and leaves the bus again once told. The page it comes on ("Add by
text") announces itself first."""

import sys

from atspidriver import App, completed_profile, main

TOO_SHORT = "Describe the recipe \u2014 at least a name and a few ingredients."


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi
        app.press(app.find(at.ROLE_PAGE_TAB, "Recipes", timeout=60), then=app.shown(at.ROLE_PUSH_BUTTON, "Add recipe"))
        app.act(at.ROLE_PUSH_BUTTON, "Add recipe", then=app.shown(at.ROLE_HEADING, "Add recipe"))
        mark = app.mark()
        app.act(at.ROLE_PUSH_BUTTON, "Add by text", then=app.shown(at.ROLE_HEADING, "Add by text"))
        app.wait_arrival(mark, "Add by text")

        mark = app.mark()
        app.act(at.ROLE_PUSH_BUTTON, "Build Recipe", then=app.shown(None, TOO_SHORT))
        app.wait_event("showing", at.ROLE_NOTIFICATION, TOO_SHORT, since=mark)
        app.wait_gone(at.ROLE_NOTIFICATION, TOO_SHORT)


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
