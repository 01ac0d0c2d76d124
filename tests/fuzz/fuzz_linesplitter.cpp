// The event stream's line splitter: a body cut into any pieces gives the lines
// (or the UTF-8 error) the whole body gives at once; those are the lines of the
// decoded text split at "\n", "\r\n" and "\r", and the error comes exactly
// when the body is not UTF-8.

#include "fuzzsupport.h"

#include "platform/utf8linesplitter.h"

#include <optional>

namespace {

struct Outcome {
    QStringList lines; // those completed before an error, if any
    bool invalid = false;
};

Outcome split(const QList<QByteArrayView>& pieces) {
    Utf8LineSplitter splitter;
    Outcome outcome;
    try {
        for (QByteArrayView piece : pieces)
            outcome.lines += splitter.feed(piece);
        if (std::optional<QString> last = splitter.finish())
            outcome.lines.append(*last);
    } catch (const InvalidUtf8&) {
        outcome.invalid = true;
    }
    return outcome;
}

QStringList plainLines(const QString& text) {
    QStringList lines;
    QString line;
    bool pending = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(line);
            line.clear();
            pending = false;
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            line.append(c);
            pending = true;
        }
    }
    if (pending)
        lines.append(line);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte chooses the piece lengths; the rest is the body.
    const unsigned cut = data[0];
    const QByteArrayView body(data + 1, qsizetype(size - 1));
    QList<QByteArrayView> pieces;
    for (qsizetype at = 0, n = 0; at < body.size(); ++n) {
        const qsizetype length = std::min<qsizetype>(body.size() - at, 1 + (cut * (n + 3)) % 7);
        pieces.append(body.sliced(at, length));
        at += length;
    }
    const Outcome whole = split({body});
    const Outcome inPieces = split(pieces);
    FUZZ_CHECK(whole.invalid == !body.isValidUtf8());
    FUZZ_CHECK(inPieces.invalid == whole.invalid);
    if (!whole.invalid) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        FUZZ_CHECK(whole.lines == plainLines(decoder.decode(body)));
        FUZZ_CHECK(inPieces.lines == whole.lines);
    }
    return 0;
}
