"""A user with a screen reader resumes a stored cook session from the shell,
ticks a step off, opens the timeline, finishes the cook and adjusts the week
planner: every control is found by its role and name and used through its
accessible action, and the planner's day cells read their portions."""

import json
import sys
import time

from atspidriver import App, DriveError, completed_profile, main, wait_for

FIRST_STEP = "Cut chicken breast into even strips so they cook through at the same rate."


def stored_session():
    prefs = completed_profile()
    prefs["cook_session_v1"] = json.dumps({
        "recipeIds": ["chicken-curry"], "strategy": "classic", "startedAt": int(time.time() * 1000),
        "completedSteps": [], "activeTimers": {}})
    return prefs


def test(program):
    with App(program, preferences=stored_session()) as app:
        at = app.pyatspi
        app.press(app.find(at.ROLE_PUSH_BUTTON, "Resume cooking", timeout=60))
        app.find(at.ROLE_HEADING, "Chicken Curry")

        step = app.find(at.ROLE_CHECK_BOX, FIRST_STEP)
        app.press(step, "Toggle")
        wait_for(lambda: app.has_state(app.find(at.ROLE_CHECK_BOX, FIRST_STEP), at.STATE_CHECKED), "step done")
        app.find(None, "1 / 5 steps")

        timeline = app.find(at.ROLE_CHECK_BOX, "Timeline")
        app.press(timeline, "Toggle")
        wait_for(lambda: app.has_state(app.find(at.ROLE_CHECK_BOX, "Timeline"), at.STATE_CHECKED), "timeline open")

        app.press(app.find(at.ROLE_PUSH_BUTTON, "Finish cooking"))
        app.press(app.find(at.ROLE_PUSH_BUTTON, "Finish & save"))
        app.find(at.ROLE_HEADING, "Plan your week")

        def cells(suffix):
            return [c for c in app.find_all(at.ROLE_PUSH_BUTTON) if c.name.endswith(suffix)]

        filled = wait_for(lambda: cells(", 2 portions"), "a day with 2 portions")
        name = filled[0].name
        app.press(filled[0])
        day = name[: -len(", 2 portions")]
        app.find(at.ROLE_PUSH_BUTTON, day + ", no portions")

        app.press(app.find(at.ROLE_PUSH_BUTTON, "Done"))
        app.wait_gone(at.ROLE_HEADING, "Plan your week")
        app.find(at.ROLE_PUSH_BUTTON, "Open meal planner")
        if app.find_all(at.ROLE_PUSH_BUTTON, "Resume cooking"):
            raise DriveError("the session still runs after finishing")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
