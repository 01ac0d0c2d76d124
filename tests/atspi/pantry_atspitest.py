"""A user with a screen reader keeps the pantry: on the Pantry tab the summary
and the TODAY card read out, the "To buy" radio button is pressed and reads
as checked (and "In home" not), the empty list's "Add ingredient" opens the add sheet for the
shopping list, and the sheet's "Close" takes it away again."""

import sys

from atspidriver import App, completed_profile, main


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi

        app.press(app.find(at.ROLE_PAGE_TAB, "Pantry", timeout=60), then=app.shown(at.ROLE_HEADING, "Pantry"))
        app.find(None, "0 portions ready · 0 ingredients")
        app.find(at.ROLE_HEADING, "Today: Everything is fresh")

        def to_buy_chosen():
            return (app.has_state(app.find(at.ROLE_RADIO_BUTTON, "To buy"), at.STATE_CHECKED)
                    and not app.has_state(app.find(at.ROLE_RADIO_BUTTON, "In home"), at.STATE_CHECKED))

        app.act(at.ROLE_RADIO_BUTTON, "To buy", then=to_buy_chosen, what="To buy checked, In home not")
        app.find(None, "Shopping list is empty.")

        app.act(at.ROLE_PUSH_BUTTON, "Add ingredient", then=app.shown(at.ROLE_HEADING, "Add to shopping list"))
        app.find(at.ROLE_PUSH_BUTTON, "Add to shopping list (unavailable)")
        app.act(at.ROLE_PUSH_BUTTON, "Close", then=app.gone(at.ROLE_HEADING, "Add to shopping list"))

if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
