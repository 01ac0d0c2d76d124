"""A user with a screen reader picks a photo on the Scan tab: "Choose a photo"
opens the app's photo dialog over the user's Pictures folder. It is a layer
like the others: nothing of the tab behind it is on the bus, shown or not;
every object of it has a name, its filter reads "Images"; the focus starts on
the folder's first row and Tab goes round the dialog alone, through the file
list; Escape closes it and the focus is back on "Choose a photo"."""

import os
import sys

from atspidriver import App, DriveError, completed_profile, main, wait_for


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi
        # The user's pictures, where the dialog opens.
        pictures = os.path.join(app.scratch, "home", "Pictures")
        os.makedirs(os.path.join(pictures, "Holiday"))
        for name in ("IMG_0001.JPG", "IMG_0002.JPG", "notes.txt"):
            with open(os.path.join(pictures, name), "wb") as out:
                out.write(b"\x89PNG\r\n\x1a\n")

        app.press(app.find(at.ROLE_PAGE_TAB, "Scan", timeout=60),
                  then=app.shown(at.ROLE_PUSH_BUTTON, "Choose a photo"))
        app.act(at.ROLE_PUSH_BUTTON, "Choose a photo", then=app.shown(at.ROLE_DIALOG, "Choose a photo"))
        dialog = app.find(at.ROLE_DIALOG, "Choose a photo")
        app.wait_focused(at.ROLE_LIST_ITEM, "Holiday, folder")
        files = app.find(at.ROLE_LIST, "Pictures, 3 items")

        app.check_layer_alone(dialog, "the tab behind the dialog")
        app.find(None, "Images")
        app.find(at.ROLE_HEADING, "Choose a photo")

        # Tab goes round: from the first row to Cancel, Up and back to the list.
        reached = []
        for _ in range(6):
            before = app.focused()
            app.key("Tab")
            now = wait_for(lambda: (lambda f: f if f is not None and f != before else None)(app.focused()),
                           "the focus moving on with Tab")
            if not app.is_within(now, dialog):
                raise DriveError(f"Tab left the dialog for {now.name!r} ({now.getRoleName()})")
            reached.append(now.name)
            if app.is_within(now, files):
                break
        if reached != ["Cancel", "Up to home", "Holiday, folder"]:
            raise DriveError(f"Tab in the dialog reached {reached}")

        app.key("Escape")
        app.wait_gone(at.ROLE_DIALOG, "Choose a photo")
        app.wait_focused(at.ROLE_PUSH_BUTTON, "Choose a photo")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
