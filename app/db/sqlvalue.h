#pragma once
// One value bound to a statement parameter: SQL NULL, a 64-bit integer or UTF-8 text.

#include <QString>

#include <cstdint>
#include <variant>

using SqlValue = std::variant<std::monostate, std::int64_t, QString>;
