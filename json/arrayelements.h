#pragma once
// The element texts of a top-level JSON array, found by a scan that follows
// strings and nesting but reads no values, so that the elements of a large
// document can be parsed on their own, in parallel.
//
// The array's frame is checked here: an opening bracket (after an optional
// UTF-8 byte order mark and whitespace), elements separated by single commas, a
// closing bracket and nothing after it but whitespace. A broken frame is a
// JsonError with key "$", and so are a NUL byte and elements nested deeper than
// the whole text may be (textrules.h). What else lies inside an element is not
// checked: parsing the element finds that.

#include <cstddef>
#include <string_view>
#include <vector>

namespace strictjson {

// A large text is split by every core (splitArrayElementsInChunks).
[[nodiscard]] std::vector<std::string_view> splitArrayElements(std::string_view text);

// The same split by the calling thread and the thread pool's, over about
// `chunks` pieces of the text cut at line starts. Its elements and its errors
// are those of the scan from front to back, for any text.
[[nodiscard]] std::vector<std::string_view> splitArrayElementsInChunks(std::string_view text, size_t chunks);

} // namespace strictjson
