#pragma once
// A mix service over a fake backend on 127.0.0.1, for QML tests that launch
// an optimized cook: the test replaces the page's `mix` input with it and
// chooses what the backend answers.

#include "servicefixture.h"
#include "services/mixservice.h"

struct FakeMixBackend {
    ServiceFixture services;
    MixService mix{*services.connection, services.analytics};
};
