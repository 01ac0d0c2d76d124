"""A user with a screen reader saves a recipe's card in a home without a
Pictures folder: Share on the recipe's page, Share on the sheet, then "Save
image…" on the chooser opens the app's own save dialog over both sheets,
which leave the bus meanwhile. It starts in the home folder (there is no
Pictures folder), every object of it has a name, and the focus is on the
file name, the suggested one; Return saves the picture there, a file made as
any other new file of the user's (the umask's mode, not the app's private
0600), and the dialog and the chooser close; where it went is told once."""

import os
import stat
import sys

from atspidriver import App, DriveError, completed_profile, main, wait_for

RECIPE = "chicken-burrito-bowl"


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi
        home = os.path.join(app.scratch, "home")
        if os.path.exists(os.path.join(home, "Pictures")):
            raise DriveError("the home should have no Pictures folder")

        app.press(app.find(at.ROLE_PAGE_TAB, "Recipes", timeout=60), then=app.only_tab_selected("Recipes"),
                  what="Recipes selected")
        card = wait_for(lambda: next((b for b in app.find_all(at.ROLE_PUSH_BUTTON)
                                      if b.name.startswith("Chicken Burrito Bowl")), None), "the recipe's card")
        app.press(card, then=app.shown(at.ROLE_HEADING, "Chicken Burrito Bowl"), what="the recipe's page")
        app.act(at.ROLE_PUSH_BUTTON, "Share", then=app.shown(None, "Stories 9:16"),
                what="the share sheet")
        # The sheet's own Share, once the page's has left the bus under it.
        app.act(at.ROLE_PUSH_BUTTON, "Share", then=app.shown(at.ROLE_PUSH_BUTTON, "Save image…"),
                what="the chooser", timeout=120)
        app.act(at.ROLE_PUSH_BUTTON, "Save image…", then=app.shown(at.ROLE_DIALOG, "Save image"))
        dialog = app.find(at.ROLE_DIALOG, "Save image")
        name = f"{RECIPE}-story.png"
        field = app.wait_focused(at.ROLE_TEXT, "File name")
        app.find(None, "Folder home")

        app.check_layer_alone(dialog, "the sheets behind the dialog")
        text = field.queryText()
        if text.getText(0, -1) != name:
            raise DriveError(f"the field holds {text.getText(0, -1)!r}, not {name!r}")

        saved = os.path.join(home, name)
        mark = app.mark()
        app.key("Return")
        app.wait_gone(at.ROLE_DIALOG, "Save image")
        app.wait_gone(at.ROLE_PUSH_BUTTON, "Save image…")
        wait_for(lambda: os.path.isfile(saved), f"{saved} saved")
        told = f"Image saved in home as {name}"
        app.wait_event("showing", at.ROLE_NOTIFICATION, told, since=mark)
        with open(saved, "rb") as picture:
            if picture.read(8) != b"\x89PNG\r\n\x1a\n":
                raise DriveError("the saved file is no PNG")
        umask = os.umask(0)
        os.umask(umask)
        mode = stat.S_IMODE(os.stat(saved).st_mode)
        if mode != 0o666 & ~umask:
            raise DriveError(f"the saved picture has mode {mode:o}, not {0o666 & ~umask:o}")
        leftovers = [entry for entry in os.listdir(home) if entry.startswith(f".{name}.")]
        if leftovers:
            raise DriveError(f"left beside the picture: {leftovers}")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
