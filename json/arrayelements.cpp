#include "arrayelements.h"

#include "strictjson.h"
#include "textrules.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

namespace strictjson {
namespace {

[[noreturn]] void frameError(const std::string& what, size_t at) {
    throw JsonError("$", what + " at byte " + std::to_string(at));
}

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

size_t skipSpace(std::string_view text, size_t i) {
    while (i < text.size() && isSpace(text[i]))
        ++i;
    return i;
}

// `i` is at an opening quote; answers the position of the closing one.
size_t closingQuote(std::string_view text, size_t i) {
    for (++i; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i; // the escaped character is never the end
        else if (text[i] == '"')
            return i;
    }
    frameError("unterminated string", text.size());
}

std::vector<std::string_view> splitSerially(std::string_view text) {
    refuseNulBytes(text);
    size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    i = skipSpace(text, i);
    if (i == text.size() || text[i] != '[')
        frameError("expected an array", i);
    i = skipSpace(text, i + 1);

    std::vector<std::string_view> elements;
    if (i < text.size() && text[i] == ']') {
        i = skipSpace(text, i + 1);
    } else {
        for (;;) {
            const size_t start = i;
            int depth = 0;
            for (; i < text.size(); ++i) {
                const char c = text[i];
                if (c == '"') {
                    i = closingQuote(text, i);
                } else if (c == '{' || c == '[') {
                    // The array itself is the first level.
                    if (++depth >= maxNesting)
                        nestedTooDeep();
                } else if (c == '}' || c == ']') {
                    if (depth == 0)
                        break;
                    --depth;
                } else if (c == ',' && depth == 0) {
                    break;
                }
            }
            if (i == text.size())
                frameError("unterminated array", i);
            size_t end = i;
            while (end > start && isSpace(text[end - 1]))
                --end;
            if (end == start)
                frameError("missing array element", start);
            elements.push_back(text.substr(start, end - start));
            if (text[i] == ',') {
                i = skipSpace(text, i + 1);
                continue;
            }
            if (text[i] == '}')
                frameError("mismatched bracket", i);
            i = skipSpace(text, i + 1);
            break;
        }
    }
    if (i != text.size())
        frameError("unexpected text after the array", i);
    return elements;
}

// ---- the split in chunks ------------------------------------------------------
//
// JSON text holds no raw line break inside a string, so a line start is always
// outside every string: the text is cut into chunks at line starts, and each
// chunk is walked on its own from outside a string. A first walk finds how much
// each chunk changes the nesting; from those, each chunk's starting depth is
// known, and a second walk finds the commas and the closing bracket of the
// top-level array. Whatever would make the serial scan fail, or might make the
// walks disagree with it (a string open at a cut, a NUL byte, nesting too deep,
// a broken frame), sends the whole text to the serial scan, so that the result
// and every error are exactly the serial scan's.

// Walks [p, end) from outside a string and calls `on(c, at)` for each bracket and
// comma outside strings, until `on` answers false. Answers false when the walk
// ends inside a string.
template <typename On>
bool walk(const char* p, const char* end, On on) {
    while (p < end) {
        const char c = *p;
        if (c == '"') {
            // A quote ends the string when an even run of backslashes precedes
            // it; the run stops at the opening quote at the latest.
            const char* q = p + 1;
            for (;;) {
                q = static_cast<const char*>(std::memchr(q, '"', size_t(end - q)));
                if (!q)
                    return false;
                const char* run = q;
                while (run[-1] == '\\')
                    --run;
                if ((q - run) % 2 == 0)
                    break;
                ++q;
            }
            p = q + 1;
            continue;
        }
        if ((c == '{' || c == '[' || c == '}' || c == ']' || c == ',') && !on(c, p))
            return true;
        ++p;
    }
    return true;
}

struct Chunk {
    const char* begin = nullptr;
    const char* end = nullptr;
    // First walk: no NUL byte and no string open at the end; the change of depth.
    bool clean = true;
    long depthChange = 0;
    // Second walk, from `depth`: the top-level commas and the array's closing
    // bracket (when this chunk holds it); whether anything nests too deep.
    long depth = 0;
    std::vector<const char*> commas;
    const char* close = nullptr;
    bool tooDeep = false;
};

void measure(Chunk& chunk) {
    if (std::memchr(chunk.begin, '\0', size_t(chunk.end - chunk.begin))) {
        chunk.clean = false;
        return;
    }
    long change = 0;
    chunk.clean = walk(chunk.begin, chunk.end, [&change](char c, const char*) {
        change += (c == '{' || c == '[') ? 1 : (c == ',' ? 0 : -1);
        return true;
    });
    chunk.depthChange = change;
}

void findSeparators(Chunk& chunk) {
    long depth = chunk.depth;
    walk(chunk.begin, chunk.end, [&](char c, const char* at) {
        switch (c) {
        case '{':
        case '[':
            // The array itself is the first level.
            if (++depth >= maxNesting) {
                chunk.tooDeep = true;
                return false;
            }
            return true;
        case '}':
        case ']':
            if (depth == 0) {
                chunk.close = at;
                return false;
            }
            --depth;
            return true;
        default:
            if (depth == 0)
                chunk.commas.push_back(at);
            return true;
        }
    });
}

// Calls `work(i)` for every i below `count`, on the calling thread and the
// global pool's threads. A pool thread that starts after every index is taken
// touches nothing but the shared counters.
template <typename Work>
void onEveryCore(size_t count, const Work& work) {
    struct Counters {
        std::atomic<size_t> next{0};
        std::atomic<size_t> done{0};
    };
    if (count == 0)
        return;
    const auto counters = std::make_shared<Counters>();
    const auto drain = [counters, count, &work] {
        for (size_t i; (i = counters->next.fetch_add(1)) < count;) {
            work(i);
            if (counters->done.fetch_add(1) + 1 == count)
                counters->done.notify_all();
        }
    };
    QThreadPool* pool = QThreadPool::globalInstance();
    const size_t helpers = std::min(count, size_t(std::max(pool->maxThreadCount(), 1))) - 1;
    for (size_t i = 0; i < helpers; ++i)
        pool->start(drain);
    drain();
    for (size_t done = counters->done.load(); done < count; done = counters->done.load())
        counters->done.wait(done);
}

} // namespace

std::vector<std::string_view> splitArrayElements(std::string_view text) {
    constexpr size_t chunkedFrom = size_t(1) << 20;
    if (text.size() < chunkedFrom)
        return splitSerially(text);
    // More chunks than cores, so that a core slowed by other work holds up little.
    return splitArrayElementsInChunks(text, size_t(std::max(QThread::idealThreadCount(), 1)) * 4);
}

std::vector<std::string_view> splitArrayElementsInChunks(std::string_view text, size_t chunkCount) {
    size_t open = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    open = skipSpace(text, open);
    if (open == text.size() || text[open] != '[')
        return splitSerially(text);

    // The first chunk starts after the bracket; the others at line starts.
    const char* const first = text.data() + open + 1;
    const char* const last = text.data() + text.size();
    std::vector<Chunk> chunks;
    const size_t span = size_t(last - first);
    const char* from = first;
    for (size_t k = 1; k <= std::max<size_t>(chunkCount, 1); ++k) {
        const char* to = last;
        if (k < chunkCount) {
            const char* target = first + span / chunkCount * k;
            if (target <= from)
                continue;
            const void* lineEnd = std::memchr(target, '\n', size_t(last - target));
            to = lineEnd ? static_cast<const char*>(lineEnd) + 1 : last;
        }
        if (to > from) {
            Chunk& chunk = chunks.emplace_back();
            chunk.begin = from;
            chunk.end = to;
            from = to;
        }
        if (from == last)
            break;
    }

    onEveryCore(chunks.size(), [&chunks](size_t i) { measure(chunks[i]); });
    long depth = 0;
    for (Chunk& chunk : chunks) {
        if (!chunk.clean)
            return splitSerially(text);
        chunk.depth = depth;
        depth += chunk.depthChange;
    }
    onEveryCore(chunks.size(), [&chunks](size_t i) {
        // A chunk that starts above the array's own level lies after its end.
        if (chunks[i].depth >= 0)
            findSeparators(chunks[i]);
    });

    // The elements between the separators, each trimmed, as the serial scan cuts them.
    std::vector<std::string_view> elements;
    size_t start = skipSpace(text, open + 1);
    const auto cut = [&](const char* separator) {
        size_t end = size_t(separator - text.data());
        while (end > start && isSpace(text[end - 1]))
            --end;
        if (end == start)
            return false;
        elements.push_back(text.substr(start, end - start));
        start = skipSpace(text, size_t(separator - text.data()) + 1);
        return true;
    };
    for (const Chunk& chunk : chunks) {
        if (chunk.tooDeep)
            return splitSerially(text);
        for (const char* comma : chunk.commas)
            if (!cut(comma))
                return splitSerially(text);
        if (!chunk.close)
            continue;
        const bool empty = elements.empty() && chunk.close == text.data() + start && *chunk.close == ']';
        if (*chunk.close != ']' || (!empty && !cut(chunk.close)))
            return splitSerially(text);
        if (empty)
            start = skipSpace(text, start + 1);
        if (start != text.size())
            return splitSerially(text);
        return elements;
    }
    return splitSerially(text);
}

} // namespace strictjson
