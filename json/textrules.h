#pragma once
// What every reader of JSON text refuses before it reads values, so that one
// text fails the same way through a `Json` tree, parsed text and the asset's
// element split:
// - a NUL byte anywhere: JSON text never holds one (raw in a string it must be
//   escaped, and outside strings it is no whitespace), while nlohmann's parser
//   takes it for the end of the text and ignores what follows;
// - arrays and objects nested deeper than `maxNesting` levels: nlohmann builds,
//   copies and writes values recursively, so a deeper text exhausts the stack.
// Both are JsonErrors with key "$".

#include <string_view>

namespace strictjson {

inline constexpr int maxNesting = 512;

// Throws when the text holds a NUL byte, naming its position.
void refuseNulBytes(std::string_view text);

// Throws when the brackets outside strings nest deeper than `maxNesting`. Looks
// at nothing else: a broken text is left to the parser.
void refuseDeepNesting(std::string_view text);

// The error for a text nested deeper than `maxNesting`.
[[noreturn]] void nestedTooDeep();

// The text without a leading UTF-8 byte order mark.
[[nodiscard]] std::string_view withoutByteOrderMark(std::string_view text);

} // namespace strictjson
