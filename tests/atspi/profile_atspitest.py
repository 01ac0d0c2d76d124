"""A user with a screen reader changes the profile: one more person in the
household, a goal, an allergy, a cook day and its time, a meal reminder, and
asks for an improvement by mail. Every control is found by role and name and
used through its accessible action (a wheel of the time picker also reads
its value); the rows read the new summaries and the stored profile holds the
changes."""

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

        app.press(app.find(at.ROLE_PAGE_TAB, "Profile", timeout=60), then=app.shown(at.ROLE_HEADING, "Profile"))

        app.act(at.ROLE_PUSH_BUTTON, "More people", then=app.shown(None, "Household, 2 people"))

        app.act(at.ROLE_PUSH_BUTTON, "Goal, Not set", then=app.shown(at.ROLE_RADIO_BUTTON, "Maintenance"))
        app.act(at.ROLE_RADIO_BUTTON, "Maintenance", then=app.shown(at.ROLE_PUSH_BUTTON, "Goal, Maintenance"))
        app.wait_gone(at.ROLE_DIALOG)

        app.act(at.ROLE_PUSH_BUTTON, "Allergies, None", then=app.shown(at.ROLE_CHECK_BOX, "Peanuts"))
        app.act(at.ROLE_CHECK_BOX, "Peanuts", then=app.checked(at.ROLE_CHECK_BOX, "Peanuts"))
        app.act(at.ROLE_PUSH_BUTTON, "Done", then=app.shown(at.ROLE_PUSH_BUTTON, "Allergies, Peanuts"))
        app.wait_gone(at.ROLE_DIALOG)

        app.act(at.ROLE_PUSH_BUTTON, "Cook days, Not set", then=app.shown(at.ROLE_CHECK_BOX, "Wed"))
        app.act(at.ROLE_CHECK_BOX, "Wed", then=app.shown(at.ROLE_PUSH_BUTTON, "Wed, 10:00 AM"))
        app.act(at.ROLE_PUSH_BUTTON, "Wed, 10:00 AM", then=app.shown(at.ROLE_SPIN_BUTTON, "Hour, 10"))
        app.press(app.find(at.ROLE_SPIN_BUTTON, "Hour, 10"), "Increase", then=app.shown(at.ROLE_SPIN_BUTTON, "Hour, 11"))
        # The wheel's value is read as a number within its bounds, as well as in its name.
        hour = app.find(at.ROLE_SPIN_BUTTON, "Hour, 11").queryValue()
        read = (hour.currentValue, hour.minimumValue, hour.maximumValue)
        if read != (11, 1, 12):
            raise DriveError(f"the hour wheel reads {read}, not (11, 1, 12)")
        app.press(app.find(at.ROLE_SPIN_BUTTON, "AM or PM, AM"), "Increase",
                  then=app.shown(at.ROLE_SPIN_BUTTON, "AM or PM, PM"))
        # The row shows the picked time; opened again and cancelled, it keeps it.
        app.act(at.ROLE_PUSH_BUTTON, "OK", then=app.shown(at.ROLE_PUSH_BUTTON, "Wed, 11:00 PM"))
        app.act(at.ROLE_PUSH_BUTTON, "Wed, 11:00 PM", then=app.shown(at.ROLE_SPIN_BUTTON, "Hour, 11"))
        app.act(at.ROLE_PUSH_BUTTON, "Cancel", then=app.gone(at.ROLE_SPIN_BUTTON, "Hour, 11"))
        app.act(at.ROLE_PUSH_BUTTON, "Done", then=app.shown(at.ROLE_PUSH_BUTTON, "Cook days, Wed · 11:00 PM"))
        app.wait_gone(at.ROLE_DIALOG)

        app.act(at.ROLE_PUSH_BUTTON, "Notifications, Off", then=app.shown(at.ROLE_CHECK_BOX, "Breakfast"))
        # A notification service answers, so the permission is granted.
        service = own_notification_service()
        app.act(at.ROLE_CHECK_BOX, "Breakfast", then=app.checked(at.ROLE_CHECK_BOX, "Breakfast"),
                what="the breakfast reminder on")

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
