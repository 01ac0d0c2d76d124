#pragma once
// Small text forms shared by several views.

#include <QString>

#include <chrono>

// An elapsed time as "mm:ss", or "h:mm:ss" once it has whole hours
// (4 min 7 s reads "04:07", 1 h 5 min 7 s reads "1:05:07"). Negative times read as zero.
[[nodiscard]] QString formatElapsed(std::chrono::milliseconds elapsed);

// The freshness label of a batch by its days left: "Eat today" for 0 or fewer,
// "Expires tomorrow" for 1, else "Expires in N days".
[[nodiscard]] QString daysLabel(int daysLeft);
