"""What changes without the focus is still told: a snack bar that shows and a
step timer that runs out come onto the bus as a notification named with their
text, coming into view, as screen readers read them out. The pages they come
on ("Add by text", the cook screen) announce themselves first."""

import json
import sys
import time

from atspidriver import SCALE, App, completed_profile, cooking, main

TOO_SHORT = "Describe the recipe \u2014 at least a name and a few ingredients."
# How long the stored step timer still runs when the program starts: longer
# than the program takes to open the cook screen.
TIMER_SECONDS = int(45 * SCALE)
RECIPE = "Salmon Rice Bowl"


def snack_bar(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi
        app.press(app.find(at.ROLE_PAGE_TAB, "Recipes", timeout=60), then=app.shown(at.ROLE_PUSH_BUTTON, "Add recipe"))
        app.act(at.ROLE_PUSH_BUTTON, "Add recipe", then=app.shown(at.ROLE_HEADING, "Add recipe"))
        mark = app.mark()
        app.act(at.ROLE_PUSH_BUTTON, "Add by text", then=app.shown(at.ROLE_HEADING, "Add by text"))
        app.wait_event("focus", at.ROLE_HEADING, "Add by text", since=mark)

        mark = app.mark()
        app.act(at.ROLE_PUSH_BUTTON, "Build Recipe", then=app.shown(None, TOO_SHORT))
        app.wait_event("showing", at.ROLE_NOTIFICATION, TOO_SHORT, since=mark)


def finished_timer(program):
    preferences = cooking(["salmon-bowl"])
    session = json.loads(preferences["cook_session_v1"])
    # The last step's minute, started long enough ago to run out soon.
    session["activeTimers"] = {"salmon-bowl:2": {
        "stepKey": "salmon-bowl:2", "durationSeconds": 60,
        "startedAt": int((time.time() - 60 + TIMER_SECONDS) * 1000)}}
    preferences["cook_session_v1"] = json.dumps(session)
    with App(program, preferences=preferences) as app:
        at = app.pyatspi
        app.find(at.ROLE_PUSH_BUTTON, "Resume cooking", timeout=60)
        mark = app.mark()
        app.act(at.ROLE_PUSH_BUTTON, "Resume cooking", then=app.shown(at.ROLE_HEADING, RECIPE))
        app.wait_event("focus", at.ROLE_HEADING, RECIPE, since=mark)
        app.wait_event("showing", at.ROLE_NOTIFICATION, "Ready \u00b7 1:00", since=mark, timeout=TIMER_SECONDS + 60)


def test(program):
    snack_bar(program)
    finished_timer(program)


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
