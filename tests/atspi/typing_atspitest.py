"""A keyboard user types a word key by key into the fields whose list changes
as they type: the pantry's "Search ingredients" (over three products added
through the add sheet, their names typed too) and the Recipes tab's "Search
recipes…". After each key the field holds every letter typed and keeps the
focus while the list under it filters."""

import sys

from atspidriver import App, DriveError, completed_profile, main, wait_for


def type_keys(app, field, word):
    """Types the word into the focused field a key at a time, checking the
    field's text and the focus after each key."""
    for count in range(1, len(word) + 1):
        app.key(word[count - 1].replace(" ", "space"))
        wait_for(lambda: field.queryText().getText(0, -1) == word[:count],
                 f"{word[:count]!r} in {field.name!r} (it holds {field.queryText().getText(0, -1)!r})", timeout=20)
        focused = app.focused()
        if focused is None or focused.name != field.name:
            raise DriveError(f"after {word[:count]!r} the focus is on {focused.name if focused else None!r}")


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi
        app.press(app.find(at.ROLE_PAGE_TAB, "Pantry", timeout=60), then=app.shown(at.ROLE_HEADING, "Pantry"))
        for name in ("oats", "oat milk", "olive oil"):
            opener = "Add" if app.find_all(at.ROLE_PUSH_BUTTON, "Add") else "Add ingredient"
            app.act(at.ROLE_PUSH_BUTTON, opener, then=app.shown(at.ROLE_PUSH_BUTTON, "Add to pantry"))
            type_keys(app, app.wait_focused(at.ROLE_TEXT, "Search ingredient…"), name)
            app.act(at.ROLE_PUSH_BUTTON, "Add to pantry", then=app.gone(at.ROLE_PUSH_BUTTON, "Add to pantry"))
            app.find(at.ROLE_PUSH_BUTTON, "1 " + name)

        search = app.find(at.ROLE_TEXT, "Search ingredients")
        search.queryComponent().grabFocus()
        type_keys(app, app.wait_focused(at.ROLE_TEXT, "Search ingredients"), "oat")
        app.wait_gone(at.ROLE_PUSH_BUTTON, "1 olive oil")
        app.find(at.ROLE_PUSH_BUTTON, "1 oat milk")

        app.press(app.find(at.ROLE_PAGE_TAB, "Recipes"), then=app.only_tab_selected("Recipes"))
        search = app.find(at.ROLE_TEXT, "Search recipes…")
        search.queryComponent().grabFocus()
        type_keys(app, app.wait_focused(at.ROLE_TEXT, "Search recipes…"), "curry")
        app.find(at.ROLE_PUSH_BUTTON, "Chicken Curry")
        app.wait_gone(at.ROLE_PUSH_BUTTON, "Buddha Bowl")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
