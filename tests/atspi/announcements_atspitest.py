"""A change out of the focus is told once, and then leaves the bus: in the
excluded-ingredients sheet an entry typed and added with Enter comes onto the
bus as a notification coming into view, once, while the focus stays in the
field; soon after, the notification no longer shows, so a look over the
screen later does not come upon it."""

import sys

from atspidriver import App, DriveError, completed_profile, main

TOLD = "cilantro added to excluded ingredients"


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi
        app.press(app.find(at.ROLE_PAGE_TAB, "Profile", timeout=60), then=app.shown(at.ROLE_HEADING, "Profile"))
        app.act(at.ROLE_PUSH_BUTTON, "Excluded ingredients, None",
                then=app.shown(at.ROLE_HEADING, "Excluded ingredients"))
        field = app.wait_focused(at.ROLE_TEXT, "Ingredient to exclude")
        app.type_text(field, "cilantro")
        mark = app.mark()
        app.key("Return")
        app.wait_event("showing", at.ROLE_NOTIFICATION, TOLD, since=mark)
        app.wait_focused(at.ROLE_TEXT, "Ingredient to exclude")
        app.wait_gone(at.ROLE_NOTIFICATION, TOLD)
        app.mark()
        told = [e for e in app.events[mark:] if e.kind == "showing" and e.role == at.ROLE_NOTIFICATION]
        if [e.name for e in told] != [TOLD]:
            raise DriveError(f"told {[e.name for e in told]}, not once {TOLD!r}")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
