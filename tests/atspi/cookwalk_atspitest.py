"""A keyboard user walks the cook screen of two recipes with Tab, then, with
the list back at its top (Home), walks back with Shift+Tab from "Back": the
same controls come in the opposite order, the steps out of sight included
(Shift+Tab from "Finish cooking" reaches the second recipe's last timer, not
the last step the list had made)."""

import sys

from atspidriver import App, DriveError, cooking, main

# Back, Cancel session, Timeline, five and three steps with a timer each, Finish cooking.
STOPS = 20


def test(program):
    with App(program, preferences=cooking(["chicken-curry", "salmon-bowl"])) as app:
        at = app.pyatspi
        app.find(at.ROLE_PUSH_BUTTON, "Resume cooking", timeout=60)
        mark = app.mark()
        app.act(at.ROLE_PUSH_BUTTON, "Resume cooking")
        app.wait_arrival(mark, "2 recipes")
        down = app.walk("Tab", STOPS)
        if down[-1] != "push button 'Back'" or down.count("push button 'Back'") != 1:
            raise DriveError(f"Tab did not come round to Back in {STOPS} stops: {down}")
        app.key("Home")
        up = app.walk("shift+Tab", STOPS)
        expected = list(reversed(down[:-1])) + [down[-1]]
        if up != expected:
            raise DriveError(f"Shift+Tab met {up}, Tab met (reversed) {expected}")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
