"""A user of the keyboard and a screen reader meets each kind of layer: a sheet
(the profile's cook days), a sheet over it (the time picker of a cook day) and
a dialog (cancelling the cook), each read as a dialog named by its title.
Each is opened by a press over the bus; Tab goes round its own controls alone;
nothing of what lies behind it is on the bus, shown or not; Escape closes it,
the top one first, and the focus is back on the control that opened it.
Leaving the cook screen gives the focus back to the button that opened it."""

import sys

from atspidriver import App, DriveError, cooking, main, wait_for

FIRST_STEP = "Cut chicken breast into even strips so they cook through at the same rate."


def test(program):
    with App(program, preferences=cooking(["chicken-curry"])) as app:
        at = app.pyatspi

        def on_bus(role, name):
            return app.find_all(role, name, showing=False)

        def hidden_behind(layer, landmarks):
            """Waits until none of `landmarks` (role, name) is on the bus."""
            wait_for(lambda: not any(on_bus(role, name) for role, name in landmarks),
                     f"what lies behind {layer} off the bus")

        def tab_round(layer_role, layer_name):
            """Presses Tab until the focus comes back round; every control it
            reaches lies in the layer. Answers their names."""
            layer = app.find(layer_role, layer_name)
            reached = []
            for _ in range(20):
                before = app.focused()
                app.key("Tab")
                now = wait_for(lambda: (lambda f: f if f is not None and f != before else None)(app.focused()),
                               "the focus moving on with Tab")
                if not app.is_within(now, layer):
                    raise DriveError(f"Tab left {layer_name!r} for {now.name!r} ({now.getRoleName()})")
                if reached and now.name == reached[0]:
                    return reached
                reached.append(now.name)
            raise DriveError(f"Tab never came back round in {layer_name!r}: {reached}")

        page = [(at.ROLE_HEADING, "Profile"), (at.ROLE_PAGE_TAB, "Today"), (at.ROLE_PUSH_BUTTON, "Goal, Not set"),
                (at.ROLE_PUSH_BUTTON, "Resume cooking")]

        app.press(app.find(at.ROLE_PAGE_TAB, "Profile", timeout=60), then=app.shown(at.ROLE_HEADING, "Profile"))

        # A sheet.
        app.act(at.ROLE_PUSH_BUTTON, "Cook days, Not set", then=app.shown(at.ROLE_CHECK_BOX, "Wed"))
        hidden_behind("the cook days", page)
        reached = tab_round(at.ROLE_DIALOG, "Cooking schedule")
        for name in ("Mon", "Sun", "Done"):
            if name not in reached:
                raise DriveError(f"Tab did not reach {name!r} in the sheet: {reached}")
        app.act(at.ROLE_CHECK_BOX, "Wed", then=app.shown(at.ROLE_PUSH_BUTTON, "Wed, 10:00 AM"))

        # A sheet over the sheet.
        app.act(at.ROLE_PUSH_BUTTON, "Wed, 10:00 AM", then=app.shown(at.ROLE_SPIN_BUTTON, "Hour, 10"))
        hidden_behind("the time picker", page + [(at.ROLE_CHECK_BOX, "Wed"), (at.ROLE_PUSH_BUTTON, "Done")])
        reached = tab_round(at.ROLE_DIALOG, "Select time")
        for name in ("Hour, 10", "Minute, 00", "AM or PM, AM", "Cancel", "OK"):
            if name not in reached:
                raise DriveError(f"Tab did not reach {name!r} in the picker: {reached}")
        app.key("Escape")
        app.wait_gone(at.ROLE_SPIN_BUTTON, "Hour, 10")
        app.wait_focused(at.ROLE_PUSH_BUTTON, "Wed, 10:00 AM")
        app.find(at.ROLE_CHECK_BOX, "Wed")  # the sheet below is back on the bus, the page is not
        hidden_behind("the cook days", page)
        app.key("Escape")
        app.wait_gone(at.ROLE_CHECK_BOX, "Wed")
        app.wait_focused(at.ROLE_PUSH_BUTTON, "Cook days, Not set")
        app.find(at.ROLE_HEADING, "Profile")

        # A page, and a dialog over it.
        app.act(at.ROLE_PUSH_BUTTON, "Resume cooking", then=app.shown(at.ROLE_PUSH_BUTTON, "Finish cooking"))
        app.act(at.ROLE_PUSH_BUTTON, "Cancel session",
                then=app.shown(at.ROLE_DIALOG, "Cancel cooking session?"))
        hidden_behind("the dialog", [(at.ROLE_PUSH_BUTTON, "Finish cooking"), (at.ROLE_CHECK_BOX, FIRST_STEP),
                                     (at.ROLE_PUSH_BUTTON, "Back"), (at.ROLE_CHECK_BOX, "Timeline")])
        app.wait_focused(at.ROLE_PUSH_BUTTON, "Keep cooking")
        reached = tab_round(at.ROLE_DIALOG, "Cancel cooking session?")
        if sorted(reached) != ["Cancel session", "Keep cooking"]:
            raise DriveError(f"Tab in the dialog reached {reached}")
        app.key("Escape")
        app.wait_gone(at.ROLE_DIALOG, "Cancel cooking session?")
        app.wait_focused(at.ROLE_PUSH_BUTTON, "Cancel session")
        app.find(at.ROLE_CHECK_BOX, FIRST_STEP)

        # Escape leaves the cook screen (the session runs on): the focus is back
        # on the button that opened it.
        app.key("Escape")
        app.wait_gone(at.ROLE_PUSH_BUTTON, "Finish cooking")
        app.wait_focused(at.ROLE_PUSH_BUTTON, "Resume cooking")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
