#pragma once
// Case-insensitive matching of texts a user searches: the text and what is
// looked for are both folded by this one function, then compared as they are.
//
// Nearly every catalog text is ASCII, and Unicode case folding walks the
// character tables for each character: an ASCII text is lower-cased here byte
// by byte instead (and shared, not copied, when it has no capital), which gives
// the same result. Any other text is folded by Unicode's rules.

#include <QString>

[[nodiscard]] QString foldCase(const QString& text);
