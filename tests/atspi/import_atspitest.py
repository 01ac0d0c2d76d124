"""A user with a screen reader adds a recipe by text: on the Recipes tab "Add
recipe" opens the method sheet, "Add by text" the text page, whose field takes
the typed recipe; "Build Recipe" with too short a text says what is missing,
and with a whole recipe asks the backend. This build names no backend, so the
page says the server cannot be reached, and stays usable: "Close" leaves it.
The review, preview and add steps behind the backend are driven by the views'
tests on the fake backend."""

import sys

from atspidriver import App, DriveError, completed_profile, main, wait_for


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi

        def type_into(field, text, expected):
            """Types `text` at the field's end; its whole text is then `expected`."""
            field.queryComponent().grabFocus()
            wait_for(lambda: app.has_state(field, at.STATE_FOCUSED), f"{field.name!r} focused", timeout=20)
            at.Registry.generateKeyboardEvent(0, text, at.KEY_STRING)

            def typed():
                contents = field.queryText()
                return contents.getText(0, contents.characterCount) == expected

            wait_for(typed, f"{expected!r} typed", timeout=20)

        app.press(app.find(at.ROLE_PAGE_TAB, "Recipes", timeout=60))
        app.press(app.find(at.ROLE_PUSH_BUTTON, "Add recipe"))
        app.find(at.ROLE_HEADING, "Add recipe")
        app.find(at.ROLE_PUSH_BUTTON, "Add by image")
        app.press(app.find(at.ROLE_PUSH_BUTTON, "Add by text"))
        app.find(at.ROLE_HEADING, "Add by text")
        app.wait_gone(at.ROLE_HEADING, "Add recipe")

        field = app.find(None, "Recipe text")
        type_into(field, "soup", "soup")
        app.press(app.find(at.ROLE_PUSH_BUTTON, "Build Recipe"))
        app.find(None, "Describe the recipe \u2014 at least a name and a few ingredients.")

        type_into(field, " with lentils, carrots and cumin", "soup with lentils, carrots and cumin")
        app.press(app.find(at.ROLE_PUSH_BUTTON, "Build Recipe"))
        app.find(None, "Could not reach server. Check your connection.", timeout=60)
        # Ready for another try: the button reads as itself again, not busy.
        app.find(at.ROLE_PUSH_BUTTON, "Build Recipe")

        app.press(app.find(at.ROLE_PUSH_BUTTON, "Close"))
        app.wait_gone(at.ROLE_HEADING, "Add by text")
        if app.find_all(None, "Recipe text"):
            raise DriveError("the text page is still there after Close")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
