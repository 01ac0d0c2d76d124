#pragma once
// What the fuzz targets share: the input as text, and a check that stops the
// run on a broken property (libFuzzer then keeps the input). Every target also
// gets fuzzsupport.cpp: Qt logging is quiet, and a Qt application exists for
// the readers that wait on worker threads.

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(condition) ((condition) ? void(0) : fuzzCheckFailed(#condition, __FILE__, __LINE__))

[[noreturn]] inline void fuzzCheckFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

inline std::string_view textOf(const std::uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline QByteArray bytesOf(const std::uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}
