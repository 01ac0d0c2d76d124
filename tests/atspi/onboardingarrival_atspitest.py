"""A screen reader announces each step of the onboarding as it comes: the
first page's heading holds the focus as the program opens, and each step
after puts it on its question, with a focus event on the bus."""

import sys

from atspidriver import App, main


def test(program):
    with App(program) as app:
        at = app.pyatspi
        # The first page takes the focus as the program opens.
        app.wait_focused(at.ROLE_HEADING, app.find(at.ROLE_HEADING, timeout=60).name)
        for button, progress in (("Get started", "Step 1 of 11"), ("Continue", "Step 2 of 11")):
            if button == "Continue":
                app.act(at.ROLE_RADIO_BUTTON, "Reddit", then=app.checked(at.ROLE_RADIO_BUTTON, "Reddit"))
            mark = app.mark()
            app.act(at.ROLE_PUSH_BUTTON, button, then=app.shown(at.ROLE_PROGRESS_BAR, progress))
            heading = app.wait_arrival(mark)
            app.find(at.ROLE_HEADING, heading)


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
