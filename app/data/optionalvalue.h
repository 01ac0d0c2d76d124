#pragma once
// Optional fields of records as views read them: the value, or null when absent,
// so a view can tell "none" from an empty text or a zero.

#include <QVariant>

#include <optional>

template <typename T>
[[nodiscard]] QVariant optionalToVariant(const std::optional<T>& value) {
    return value ? QVariant::fromValue(*value) : QVariant::fromValue(nullptr);
}
