"""A keyboard user chooses a recipe filter: Enter on the focused "Lunch" pill
checks it and keeps the search field and the pills in sight, the focused pill
inside the window; Enter again clears it, still in sight. Choosing a filter is
no scroll of the user's, so the bar does not slide away. Each time, how many
recipes the filter leaves is told."""

import re
import sys

from atspidriver import App, DriveError, completed_profile, main, wait_for


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi
        app.press(app.find(at.ROLE_PAGE_TAB, "Recipes", timeout=60), then=app.only_tab_selected("Recipes"))
        window = app.find(at.ROLE_FRAME).queryComponent().getExtents(at.DESKTOP_COORDS)

        def inside_window(role, name):
            def inside():
                box = app.find(role, name).queryComponent().getExtents(at.DESKTOP_COORDS)
                return (box.y >= window.y and box.y + box.height <= window.y + window.height
                        and box.x >= window.x and box.x + box.width <= window.x + window.width)
            return inside

        pill = app.find(at.ROLE_CHECK_BOX, "Lunch")
        pill.queryComponent().grabFocus()
        app.wait_focused(at.ROLE_CHECK_BOX, "Lunch")
        for chosen in (True, False):
            mark = app.mark()
            app.key("Return")
            told = app.wait_event("showing", at.ROLE_NOTIFICATION, since=mark)
            if not re.fullmatch(r"\d+ recipes?", told.name):
                raise DriveError(f"told {told.name!r}, not the count of recipes")
            wait_for(lambda: app.has_state(app.find(at.ROLE_CHECK_BOX, "Lunch"), at.STATE_CHECKED) == chosen,
                     "Lunch " + ("checked" if chosen else "cleared"))
            for role, name in ((at.ROLE_CHECK_BOX, "Lunch"), (at.ROLE_TEXT, "Search recipes…")):
                try:
                    wait_for(inside_window(role, name), f"{name!r} inside the window", timeout=10)
                except DriveError:
                    box = app.find(role, name).queryComponent().getExtents(at.DESKTOP_COORDS)
                    raise DriveError(f"{name!r} at {box.x},{box.y} {box.width}x{box.height}, the window at "
                                     f"{window.x},{window.y} {window.width}x{window.height}") from None
            app.wait_focused(at.ROLE_CHECK_BOX, "Lunch")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
