// The mix call's event stream and its failure answer: any body gives events or
// is refused with a JsonError at a data line that holds no JSON object, as the
// stream reads it line by line; a failure answer always gives an error.

#include "fuzzsupport.h"

#include "platform/utf8linesplitter.h"
#include "services/mixeventreader.h"

using namespace strictjson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QByteArray body = bytesOf(data, size);

    Utf8LineSplitter splitter;
    QStringList lines;
    try {
        lines = splitter.feed(body);
        if (std::optional<QString> last = splitter.finish())
            lines.append(*last);
    } catch (const InvalidUtf8&) {
    }
    MixEventReader reader;
    for (const QString& line : std::as_const(lines)) {
        try {
            const MixEventReader::Result result = reader.read(line);
            if (const auto* done = std::get_if<MixDoneEvent>(&result))
                FUZZ_CHECK(done->response.is_object());
            if (!std::holds_alternative<MixEventReader::Nothing>(result))
                FUZZ_CHECK(line.startsWith(u"data: "));
        } catch (const JsonError&) {
            FUZZ_CHECK(line.startsWith(u"data: "));
        }
    }

    const int status = 400 + int(size % 200);
    const MixServiceException failure = MixServiceException::fromAnswer(status, body);
    FUZZ_CHECK(failure.statusCode() == status);
    return 0;
}
