#pragma once
// The time limits of the backend calls, in milliseconds. Connect: until the
// request is on its way; receive: until the whole answer is in; the mix stream
// has no receive limit but ends after a silence of `mixIdle`.
// Tests shrink them with scaled() to exercise the limits quickly.

#include <algorithm>

struct BackendTimeouts {
    int connect = 10'000;
    int receive = 15'000;   // barcode lookup, usage statistics
    int recognize = 40'000; // photo recognition
    int import = 45'000;    // recipe review and extraction
    int catalog = 30'000;   // catalog sync
    int mixIdle = 120'000;  // longest silence of the mix stream

    [[nodiscard]] BackendTimeouts scaled(double factor) const {
        const auto s = [factor](int ms) { return std::max(1, int(ms * factor)); };
        return {s(connect), s(receive), s(recognize), s(import), s(catalog), s(mixIdle)};
    }
};
