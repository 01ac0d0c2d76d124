#pragma once
// The largest answer each backend endpoint may send, in bytes (and for the mix
// stream, in events too). Each is far above
// what the endpoint answers, so only a broken or hostile server reaches it; an
// answer past its limit is refused as soon as that shows (its declared length,
// or the bytes received so far), without reading the rest, and fails the way
// the endpoint fails. Tests shrink them with scaled().

#include <QtGlobal>

#include <algorithm>

struct AnswerLimits {
    static constexpr qint64 KiB = 1024;
    static constexpr qint64 MiB = 1024 * KiB;

    qint64 stats = 16 * KiB;    // a handful of counters
    qint64 barcode = 16 * KiB;  // the product of one code, or a few
    qint64 recognize = 4 * MiB; // the products seen on one photo
    qint64 import = 4 * MiB;    // a review's questions, or one extracted recipe
    qint64 catalog = 32 * MiB;  // every known grocery (about 10,000 take 2 MiB)
    qint64 mixLine = 4 * MiB;   // one line of the mix stream: the merged timeline comes in one
    qint64 mix = 8 * MiB;       // the whole mix stream: that line and what comes before it
    qint64 mixEvents = 10'000;  // data lines of the mix stream: a plan's mix sends tens
    qint64 mixError = 16 * KiB; // the body of a refused mix

    // The catalog's entries, and their aliases all together: within its bytes
    // a catalog of short texts would hold so many that their memory, not the
    // bytes, would count. Past either it is refused as too large.
    qint64 catalogEntries = 50'000;  // five times the 10,000 of a real one
    qint64 catalogAliases = 200'000; // four an entry: a real one has one or two

    [[nodiscard]] AnswerLimits scaled(double factor) const {
        const auto s = [factor](qint64 bytes) { return std::max<qint64>(1, qint64(double(bytes) * factor)); };
        return {s(stats), s(barcode),   s(recognize), s(import),         s(catalog),       s(mixLine),
                s(mix),   s(mixEvents), s(mixError),  s(catalogEntries), s(catalogAliases)};
    }
};
