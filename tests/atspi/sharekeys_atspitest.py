"""A user of the keyboard and a screen reader shares a recipe's card. The share
sheet opens with the focus on its chosen format, inside the dialog named
"Share recipe", which a screen reader says as the focus enters it; Right
moves to the next format and chooses it. One Return on the sheet's "Share"
moves the focus once, into the chooser that comes (its first choice), never
back to the sheet or onto a format on the way; Escape closes the chooser and
the focus is back on "Share", not on a format."""

import sys

from atspidriver import App, DriveError, completed_profile, main, wait_for


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi

        def dialog_around(accessible):
            """The nearest dialog `accessible` lies in, or None."""
            node = accessible.parent
            while node is not None and node.getRole() != at.ROLE_DIALOG:
                node = node.parent
            return node

        app.press(app.find(at.ROLE_PAGE_TAB, "Recipes", timeout=60), then=app.only_tab_selected("Recipes"),
                  what="Recipes selected")
        card = wait_for(lambda: next((b for b in app.find_all(at.ROLE_PUSH_BUTTON)
                                      if b.name.startswith("Chicken Burrito Bowl")), None), "the recipe's card")
        app.press(card, then=app.shown(at.ROLE_HEADING, "Chicken Burrito Bowl"), what="the recipe's page")

        mark = app.mark()
        app.act(at.ROLE_PUSH_BUTTON, "Share", then=app.shown(at.ROLE_RADIO_BUTTON, "Stories 9:16"),
                what="the share sheet")
        app.wait_focus_event(at.ROLE_RADIO_BUTTON, "Stories 9:16", since=mark)
        around = dialog_around(app.focused())
        if around is None or around.name != "Share recipe":
            raise DriveError(f"the chosen format lies in {around and around.name!r}, not the dialog 'Share recipe'")

        app.key("Right")
        app.wait_focused(at.ROLE_RADIO_BUTTON, "Feed 1:1")
        wait_for(app.checked(at.ROLE_RADIO_BUTTON, "Feed 1:1"), "Feed 1:1 chosen")
        app.key("Tab")
        app.wait_focused(at.ROLE_PUSH_BUTTON, "Share")

        mark = app.mark()
        app.key("Return")
        app.wait_focus_event(at.ROLE_PUSH_BUTTON, "Save image…", since=mark, timeout=120)
        app.mark()  # takes in what has arrived
        moves = [f"{at.Role(e.role)} {e.name!r}" for e in app.events[mark:] if e.kind == "focus"]
        if len(moves) != 1:
            raise DriveError(f"one Return on Share moved the focus {len(moves)} times: {moves}")
        chooser = dialog_around(app.focused())
        if chooser is None or chooser.name != "Chicken Burrito Bowl":
            raise DriveError(f"the chooser's first choice lies in {chooser and chooser.name!r}")

        mark = app.mark()
        app.key("Escape")
        app.wait_gone(at.ROLE_PUSH_BUTTON, "Save image…")
        # Named "Preparing…" until the share has completed.
        app.wait_focused(at.ROLE_PUSH_BUTTON, "Share")
        app.mark()  # takes in what has arrived
        landed = [e.name for e in app.events[mark:] if e.kind == "focus"]
        if "Stories 9:16" in landed or "Feed 1:1" in landed:
            raise DriveError(f"the focus came back by way of a format: {landed}")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
