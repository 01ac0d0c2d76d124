"""A user with a screen reader resumes a stored cook session from the shell,
ticks a step off, opens the timeline, finishes the cook and adjusts the week
planner: every control is found by its role and name and used through its
accessible action, and the planner's day cells read their portions."""

import sys

from atspidriver import App, cooking, main, wait_for

FIRST_STEP = "Cut chicken breast into even strips so they cook through at the same rate."


def test(program):
    with App(program, preferences=cooking(["chicken-curry"])) as app:
        at = app.pyatspi

        app.act(at.ROLE_PUSH_BUTTON, "Resume cooking", then=app.shown(at.ROLE_HEADING, "Chicken Curry"))

        app.press(app.find(at.ROLE_CHECK_BOX, FIRST_STEP), "Toggle", then=app.checked(at.ROLE_CHECK_BOX, FIRST_STEP),
                  what="step done")
        app.find(None, "1 / 5 steps")

        app.press(app.find(at.ROLE_CHECK_BOX, "Timeline"), "Toggle", then=app.checked(at.ROLE_CHECK_BOX, "Timeline"),
                  what="timeline open")

        app.act(at.ROLE_PUSH_BUTTON, "Finish cooking", then=app.shown(at.ROLE_PUSH_BUTTON, "Finish & save"))
        app.act(at.ROLE_PUSH_BUTTON, "Finish & save", then=app.shown(at.ROLE_HEADING, "Plan your week"))

        def cells(suffix):
            return [c for c in app.find_all(at.ROLE_PUSH_BUTTON) if c.name.endswith(suffix)]

        filled = wait_for(lambda: cells(", 2 portions"), "a day with 2 portions")
        day = filled[0].name[: -len(", 2 portions")]
        app.press(filled[0], then=app.shown(at.ROLE_PUSH_BUTTON, day + ", no portions"))

        app.act(at.ROLE_PUSH_BUTTON, "Done", then=app.gone(at.ROLE_HEADING, "Plan your week"))
        app.find(at.ROLE_PUSH_BUTTON, "Open meal planner")
        # The session ended with the finish: the shell offers no resume.
        app.wait_gone(at.ROLE_PUSH_BUTTON, "Resume cooking")

if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
