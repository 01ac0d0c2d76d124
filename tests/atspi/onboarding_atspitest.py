"""A user with a screen reader goes through the whole onboarding questionnaire,
from the welcome page to the tab shell: every answer and button is found by its
role and name and used through its accessible action, the progress bar reads
the step, and the answers end up in the stored profile (the referral answer,
which is only reported, does not)."""

import json
import os
import sys

from atspidriver import App, DriveError, main, wait_for


def test(program):
    with App(program) as app:
        at = app.pyatspi

        def step(n):
            return app.shown(at.ROLE_PROGRESS_BAR, f"Step {n} of 11")

        def answer(role, name):
            app.act(role, name, then=app.checked(role, name), what=f"{name} checked")

        def proceed(to, label="Continue"):
            app.act(at.ROLE_PUSH_BUTTON, label, then=step(to))

        proceed(1, "Get started")
        answer(at.ROLE_RADIO_BUTTON, "Reddit")
        proceed(2)
        answer(at.ROLE_CHECK_BOX, "No time to cook every day")
        proceed(3)
        answer(at.ROLE_RADIO_BUTTON, "Maintenance")
        proceed(4)
        proceed(5, "That'll be me \u2192")
        proceed(6)
        app.act(at.ROLE_PUSH_BUTTON, "More people", then=app.shown(None, "Me + partner"))
        proceed(7)
        answer(at.ROLE_CHECK_BOX, "Vegan")
        proceed(8)
        proceed(9)
        answer(at.ROLE_CHECK_BOX, "Indian")
        proceed(10)
        # The demo draws its own button once its reveal is over; the header is gone.
        app.act(at.ROLE_PUSH_BUTTON, "Continue", then=app.gone(at.ROLE_PROGRESS_BAR),
                what="the demo without the header")
        proceed(11)
        answer(at.ROLE_RADIO_BUTTON, "Whatever works")
        app.act(at.ROLE_PUSH_BUTTON, "Continue", then=app.shown(at.ROLE_PUSH_BUTTON, "See my plan \u2192"))
        app.act(at.ROLE_PUSH_BUTTON, "See my plan \u2192", then=app.shown(at.ROLE_PAGE_TAB, "Today"))

        stored = os.path.join(app.scratch, "home", ".local", "share", "larderly", "larderly", "preferences.json")

        def profile():
            try:
                with open(stored) as f:
                    value = json.load(f).get("user_profile_v1")
            except (OSError, ValueError):
                return None
            data = json.loads(value) if value else None
            return data if data and data.get("onboardingComplete") else None

        data = wait_for(profile, "the completed profile stored")
        expected = {"struggles": ["no-time"], "goal": "maintenance", "householdSize": 2,
                    "dietaryRestrictions": ["vegan"], "allergies": [], "cuisinePreferences": ["indian"],
                    "mealTypes": ["all"], "prepStyle": "whatever-works", "prepDaysPerWeek": 3}
        for key, value in expected.items():
            if data.get(key) != value:
                raise DriveError(f"stored {key} is {data.get(key)!r}, not {value!r}")
        if "reddit" in json.dumps(data):
            raise DriveError("the referral answer reached the profile")


if __name__ == "__main__":
    sys.exit(main(test, sys.argv))
