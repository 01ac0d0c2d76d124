"""A user with a screen reader keeps the pantry: on the Pantry tab the summary,
the TODAY card and the empty states' sentences read out, the "To buy" radio
button is pressed and reads as checked (and "In home" not), the empty list's
"Add ingredient" opens the add sheet for the shopping list, and the sheet's
"Close" takes it away again. In the sheet, a keyboard user types a name, Tabs
away from the field and comes back to it with Shift+Tab to mend the text; in
the sheet opened again, Return in the field adds the item, told once, and the
focus goes to its row."""

import sys

from atspidriver import App, DriveError, completed_profile, main, wait_for


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi

        app.press(app.find(at.ROLE_PAGE_TAB, "Pantry", timeout=60), then=app.shown(at.ROLE_HEADING, "Pantry"))
        app.find(None, "0 portions ready · 0 ingredients")
        app.find(at.ROLE_HEADING, "Today: Everything is fresh")
        for sentence in ("No meal preps yet.", "Prepare your first batch and it will appear here.",
                         "Nothing at home yet.", "Add what you currently have in your kitchen."):
            app.find(None, sentence, showing=False)

        def to_buy_chosen():
            return (app.has_state(app.find(at.ROLE_RADIO_BUTTON, "To buy"), at.STATE_CHECKED)
                    and not app.has_state(app.find(at.ROLE_RADIO_BUTTON, "In home"), at.STATE_CHECKED))

        app.act(at.ROLE_RADIO_BUTTON, "To buy", then=to_buy_chosen, what="To buy checked, In home not")
        app.find(None, "Shopping list is empty.")
        app.find(None, "Add ingredients you need to pick up.")

        app.act(at.ROLE_PUSH_BUTTON, "Add ingredient", then=app.shown(at.ROLE_HEADING, "Add to shopping list"))
        # Disabled until a name is typed: named by its label alone, and no
        # stop for the focus.
        add = app.find(at.ROLE_PUSH_BUTTON, "Add to shopping list")
        if app.has_state(add, at.STATE_FOCUSABLE):
            raise DriveError("the add button takes the focus before a name is typed")

        # The field has the focus as the sheet opens; Tab leaves it for the
        # add button (usable once a name is typed), Shift+Tab comes back to it
        # with the text kept.
        field = app.wait_focused(at.ROLE_TEXT, "Search ingredient…")
        app.type_text(field, "qqx")
        typed = lambda text: lambda: field.queryText().getText(0, -1) == text
        wait_for(typed("qqx"), "the typed name in the field")
        app.key("Tab")
        app.wait_focused(at.ROLE_PUSH_BUTTON, "Add to shopping list")
        app.key("shift+Tab")
        app.wait_focused(at.ROLE_TEXT, "Search ingredient…")
        app.key("BackSpace")
        wait_for(typed("qq"), "the name mended in the field")
        app.act(at.ROLE_PUSH_BUTTON, "Close", then=app.gone(at.ROLE_HEADING, "Add to shopping list"))

        app.act(at.ROLE_PUSH_BUTTON, "Add ingredient", then=app.shown(at.ROLE_HEADING, "Add to shopping list"))
        field = app.wait_focused(at.ROLE_TEXT, "Search ingredient…")
        app.type_text(field, "qqx")
        wait_for(typed("qqx"), "the typed name in the field")
        mark = app.mark()
        app.key("Return")
        app.wait_gone(at.ROLE_HEADING, "Add to shopping list")
        app.wait_event("showing", at.ROLE_NOTIFICATION, "qqx added to the shopping list", since=mark)
        app.wait_gone(at.ROLE_NOTIFICATION, "qqx added to the shopping list")
        told = [e.name for e in app.events[mark:] if e.kind == "showing" and e.role == at.ROLE_NOTIFICATION]
        if told != ["qqx added to the shopping list"]:
            raise DriveError(f"told {told}, not once that qqx was added")
        # The button that opened the sheet went with the empty list: the focus
        # goes to the new row, not to whatever lies nearest that button.
        app.wait_focused(at.ROLE_PUSH_BUTTON, "qqx")

if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
