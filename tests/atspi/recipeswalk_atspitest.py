"""A keyboard user walks the Recipes tab with Tab from the search field: "Suggest
us", every filter pill (those off to the right too), then the recipe cards
with their "Save …" boxes, each named with its recipe, and walks back with Shift+Tab: the same
controls in the opposite order, back to the search field."""

import sys

from atspidriver import App, DriveError, completed_profile, main

STOPS = 60


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi
        app.press(app.find(at.ROLE_PAGE_TAB, "Recipes", timeout=60), then=app.only_tab_selected("Recipes"))
        search = app.find(at.ROLE_TEXT, "Search recipes…")
        search.queryComponent().grabFocus()
        app.wait_focused(at.ROLE_TEXT, "Search recipes…")
        down = app.walk("Tab", STOPS)
        pills = [stop for stop in down if stop.startswith("check box") and not stop.startswith("check box 'Save ")]
        for pill in ("All", "Saved", "Lunch", "Italian", "American"):
            if f"check box {pill!r}" not in pills:
                raise DriveError(f"Tab did not reach the pill {pill!r}: {pills}")
        up = app.walk("shift+Tab", STOPS)
        expected = list(reversed(down[:-1])) + ["text 'Search recipes…'"]
        if up != expected:
            raise DriveError(f"Shift+Tab met {up}, Tab met (reversed) {expected}")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
