"""A step timer that runs out while the cook screen shows is told without
taking the focus: "Timer done: Salmon Rice Bowl, step 03" (what ended) comes
onto the bus as a notification coming into view, as screen readers read it
out, while the focus stays where it was. The cook screen announces itself first."""

import json
import sys
import time

from atspidriver import SCALE, App, cooking, main

# How long the stored step timer still runs when the program starts: longer
# than the program takes to open the cook screen.
TIMER_SECONDS = int(45 * SCALE)
RECIPE = "Salmon Rice Bowl"


def test(program):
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
        app.wait_arrival(mark, RECIPE)
        app.wait_event("showing", at.ROLE_NOTIFICATION, "Timer done: " + RECIPE + ", step 03", since=mark,
                       timeout=TIMER_SECONDS + 60)
        app.wait_focused(at.ROLE_HEADING, RECIPE)


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
