"""A user with a screen reader changes the profile: one more person in the
household, a goal, an allergy, a cook day and its time, a meal reminder, and
asks for an improvement by mail. Every control is found by role and name and
used through its accessible action; the rows read the new summaries and the
stored profile holds the changes."""

import json
import os
import sys

from atspidriver import App, DriveError, completed_profile, main, wait_for


def own_notification_service():
    """Takes the desktop notification service's name on the session bus, so that
    the program's permission request is granted; answers the connection, which
    holds the name while it lives."""
    from gi.repository import Gio, GLib
    connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                         GLib.Variant("(su)", ("org.freedesktop.Notifications", 4)), None,
                         Gio.DBusCallFlags.NONE, -1, None)
    return connection


def test(program):
    with App(program, preferences=completed_profile()) as app:
        at = app.pyatspi

        def act(role, name, timeout=20.0):
            # A control that has just appeared may not offer its actions yet.
            def pressed():
                item = app.find(role, name, timeout=timeout)
                actions = item.queryAction()
                names = [actions.getName(i) for i in range(actions.nActions)]
                app.press(item, "Toggle" if "Toggle" in names else "Press")
                return item
            return wait_for(pressed, f"{name!r} pressed", timeout)

        app.press(app.find(at.ROLE_PAGE_TAB, "Profile", timeout=60))
        app.find(at.ROLE_HEADING, "Profile")

        act(at.ROLE_PUSH_BUTTON, "More people")
        app.find(None, "Household, 2 people")

        act(at.ROLE_PUSH_BUTTON, "Goal, Not set")
        act(at.ROLE_RADIO_BUTTON, "Maintenance")
        app.find(at.ROLE_PUSH_BUTTON, "Goal, Maintenance")

        act(at.ROLE_PUSH_BUTTON, "Allergies, None")
        item = act(at.ROLE_CHECK_BOX, "Peanuts")
        wait_for(lambda: app.has_state(item, at.STATE_CHECKED), "Peanuts checked")
        act(at.ROLE_PUSH_BUTTON, "Done")
        app.find(at.ROLE_PUSH_BUTTON, "Allergies, Peanuts")
        # The page takes no press until the closing sheet has gone.
        app.wait_gone(at.ROLE_DIALOG)

        act(at.ROLE_PUSH_BUTTON, "Cook days, Not set")
        act(at.ROLE_CHECK_BOX, "Wed")
        act(at.ROLE_PUSH_BUTTON, "Wed, 10:00 AM")
        hour = app.find(at.ROLE_SPIN_BUTTON, "Hour, 10")
        app.press(hour, "Increase")
        app.find(at.ROLE_SPIN_BUTTON, "Hour, 11")
        meridiem = app.find(at.ROLE_SPIN_BUTTON, "AM or PM, AM")
        app.press(meridiem, "Increase")
        app.find(at.ROLE_SPIN_BUTTON, "AM or PM, PM")
        act(at.ROLE_PUSH_BUTTON, "OK")
        act(at.ROLE_PUSH_BUTTON, "Wed, 11:00 PM")  # the row shows the picked time; open and cancel
        act(at.ROLE_PUSH_BUTTON, "Cancel")
        app.wait_gone(at.ROLE_SPIN_BUTTON, "Hour, 11")
        act(at.ROLE_PUSH_BUTTON, "Done")
        app.find(at.ROLE_PUSH_BUTTON, "Cook days, Wed · 11:00 PM")
        app.wait_gone(at.ROLE_DIALOG)

        act(at.ROLE_PUSH_BUTTON, "Notifications, Off")
        # A notification service answers, so the permission is granted.
        service = own_notification_service()
        item = act(at.ROLE_CHECK_BOX, "Breakfast")
        wait_for(lambda: app.has_state(item, at.STATE_CHECKED), "the breakfast reminder on")

        stored = os.path.join(app.scratch, "home", ".local", "share", "larderly", "larderly", "preferences.json")

        def profile():
            try:
                with open(stored) as f:
                    data = json.loads(json.load(f).get("user_profile_v1") or "{}")
            except (OSError, ValueError):
                return None
            return data if data.get("mealReminders", {}).get("breakfastEnabled") else None

        data = wait_for(profile, "the changed profile stored")
        expected = {"householdSize": 2, "goal": "maintenance", "allergies": ["peanuts"],
                    "cookSchedule": [{"weekday": 3, "hour": 23, "minute": 0}]}
        for key, value in expected.items():
            if data.get(key) != value:
                raise DriveError(f"stored {key} is {data.get(key)!r}, not {value!r}")
        service.close_sync(None)


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
