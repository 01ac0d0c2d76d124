"""A user with a screen reader sends feedback from the end of the pantry: the
card's field, below the fold, scrolls into view as it takes the focus and the
text; "Share feedback", pressed, opens a mail to support that carries the text."""

import os
import stat
import sys
import tempfile
import urllib.parse

from atspidriver import App, DriveError, completed_profile, main, wait_for

FEEDBACK = "More vegetarian batches, please"


def recording_opener(folder):
    """An xdg-open that writes down the address it is asked to open."""
    bin_dir = os.path.join(folder, "bin")
    os.makedirs(bin_dir)
    opened = os.path.join(folder, "opened.txt")
    opener = os.path.join(bin_dir, "xdg-open")
    with open(opener, "w") as out:
        out.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{opened}"\n')
    os.chmod(opener, os.stat(opener).st_mode | stat.S_IXUSR)
    return bin_dir, opened


def test(program):
    with tempfile.TemporaryDirectory(prefix="larderly-opener-") as folder:
        bin_dir, opened = recording_opener(folder)
        environment = {"PATH": bin_dir + os.pathsep + os.environ.get("PATH", "")}
        with App(program, preferences=completed_profile(), environment=environment) as app:
            at = app.pyatspi
            app.press(app.find(at.ROLE_PAGE_TAB, "Pantry", timeout=60),
                      then=app.shown(at.ROLE_HEADING, "Pantry"))
            # The card lies below the fold: taking the focus brings it into view.
            field = app.find(at.ROLE_TEXT, "What could we improve?", showing=False)
            app.type_text(field, FEEDBACK)

            def written():
                return any(f.queryText().getText(0, -1) == FEEDBACK
                           for f in app.find_all(at.ROLE_TEXT, "What could we improve?"))

            wait_for(written, "the feedback written")

            def mail():
                try:
                    with open(opened) as f:
                        lines = [line.strip() for line in f if line.strip()]
                except OSError:
                    return None
                return lines[-1] if lines else None

            address = app.press(app.find(at.ROLE_PUSH_BUTTON, "Share feedback"), then=mail, what="a mail opened")
            url = urllib.parse.urlsplit(address)
            if url.scheme != "mailto":
                raise DriveError(f"opened {address!r}, not a mail")
            body = urllib.parse.parse_qs(url.query).get("body", [""])[0]
            if FEEDBACK not in body:
                raise DriveError(f"the mail's body {body!r} lacks the feedback")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
