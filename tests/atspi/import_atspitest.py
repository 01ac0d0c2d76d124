"""A user with a screen reader starts a recipe import: on the Recipes tab "Add
recipe" opens the method sheet, whose "Add by image" and "Add by text" read
out; "Add by text" opens the text page with its recipe field; "Build Recipe"
on an empty field says what is missing, without asking the backend; "Close"
leaves the page and gives the focus back to "Add recipe" (the method sheet that
opened the page has closed meanwhile, so its own opener takes it). Text cannot
be typed over the bus (Qt Quick offers no editable-text interface there), so
the review, preview and add steps are driven by the views' tests on the fake
backend."""

import sys

from atspidriver import App, completed_profile, main


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi

        app.press(app.find(at.ROLE_PAGE_TAB, "Recipes", timeout=60), then=app.shown(at.ROLE_PUSH_BUTTON, "Add recipe"))
        app.act(at.ROLE_PUSH_BUTTON, "Add recipe", then=app.shown(at.ROLE_HEADING, "Add recipe"))
        app.find(at.ROLE_PUSH_BUTTON, "Add by image")
        app.act(at.ROLE_PUSH_BUTTON, "Add by text", then=app.shown(at.ROLE_HEADING, "Add by text"))
        app.wait_gone(at.ROLE_HEADING, "Add recipe")
        app.find(None, "Recipe text")

        app.act(at.ROLE_PUSH_BUTTON, "Build Recipe",
                then=app.shown(None, "Describe the recipe \u2014 at least a name and a few ingredients."))
        app.find(at.ROLE_PUSH_BUTTON, "Build Recipe")

        app.act(at.ROLE_PUSH_BUTTON, "Close", then=app.gone(at.ROLE_HEADING, "Add by text"))
        app.wait_gone(None, "Recipe text")
        app.wait_focused(at.ROLE_PUSH_BUTTON, "Add recipe")

if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
