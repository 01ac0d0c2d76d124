/*
 * Answers every question about a card format from one constant table. Its rows must stay in the
 * order of the Format enum, because the enum's value is the row index.
 */
#include "screens/share/shareformats.h"

#include <algorithm>
#include <array>

namespace ShareFormats {
namespace {
struct Row {
    QSizeF size;
    const char* file;
    const char* ratio;
    const char* name;
};
constexpr std::array<Row, count> rows{{
    {{270, 480}, "story", "9:16", "Stories"},
    {{360, 360}, "square", "1:1", "Feed"},
    {{480, 270}, "landscape", "16:9", "Wide"},
}};
// Numbers outside the table clamp to the nearest row: -1 gives the story row, 7 the landscape one.
const Row& row(int format) { return rows.at(size_t(std::clamp(format, 0, count - 1))); }
} // namespace

QSizeF cardSize(int format) { return row(format).size; }
QString fileName(int format) { return QString::fromLatin1(row(format).file); }
QString ratioLabel(int format) { return QString::fromLatin1(row(format).ratio); }
QString nameLabel(int format) { return QString::fromLatin1(row(format).name); }

} // namespace ShareFormats
