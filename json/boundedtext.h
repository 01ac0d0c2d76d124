#pragma once
// Texts from outside (backend answers, and what the app kept of them) are held
// to a bound wherever the app keeps them, writes them to the log or sends them
// back. A text shown to the user is cut to a length that keeps it readable,
// after what would garble it or the lines around it is dropped: control
// characters, and the direction controls that turn the text that follows
// around (a name written with U+202E reads backwards, and so would the rest
// of its line). An opaque token (an entity tag, a version, an id) is never cut, since a cut
// token names something else: past its bound, or holding a control character
// (it goes back in a header, and into one log line), it is refused, and the
// log gives its length, never its text.

#include <QString>

#include <optional>
#include <string_view>

struct TextBounds {
    // A product's name, unit and slug (a scan's answer, a catalog entry and its
    // aliases), an imported recipe's name and tagline, a mix stage's name. The
    // slug is made from the name and is cut with it, not refused as a token:
    // two products whose names agree that far are one product.
    static constexpr qsizetype name = 120;
    // A message for the user (mix progress or failure, a review question, its
    // default answer, an import warning), and the parser's message on a text
    // that does not read, which quotes the text where it stopped.
    static constexpr qsizetype message = 300;
    // Any other text of an imported recipe: a description, a step, a tag.
    static constexpr qsizetype passage = 4000;
    // The catalog's entity tag or version.
    static constexpr qsizetype tag = 256;
    // An imported recipe's id (step keys and the stored cook session repeat
    // it), a review question's id (its answer goes back under it), the mix's
    // error code (logged, and reported to analytics).
    static constexpr qsizetype id = 100;

    // Whether a shown text may run over lines (a step, a description) or
    // stands on one (a name, a message).
    enum class Lines { one, several };

    // `text` as it is kept and shown: without C0 and C1 control characters
    // (DEL too) and without the direction embeddings, overrides and isolates
    // (U+202A to U+202E, U+2066 to U+2069), then cut to `length` characters.
    // A tab becomes a space, so words stay apart; a line break (LF, CR LF or
    // a lone CR) becomes "\n" in a text of several lines and a space in a text
    // of one. Everything else stays as it came: every script, the marks,
    // joiners and variation selectors, pairs of surrogates.
    [[nodiscard]] static QString kept(const QString& text, qsizetype length, Lines lines = Lines::one);
    // The same in place; whether the text was cut (what was dropped does not count).
    static bool keepInPlace(QString& text, qsizetype length, Lines lines = Lines::one);
    // Whether a UTF-8 text is kept as it is whatever its lines: no more bytes
    // than `length` and no byte that may begin a character `kept` drops. A
    // quick look for the many texts that need nothing, before decoding them.
    [[nodiscard]] static bool keptAsIs(std::string_view utf8, qsizetype length);

    // `text` cut to `length` characters, a pair of surrogates kept whole or
    // left out, and nothing else changed (the parser's own message, which
    // writes control characters out).
    [[nodiscard]] static QString cut(const QString& text, qsizetype length);
    // Cuts `text` in place; whether it was longer.
    static bool cutInPlace(QString& text, qsizetype length);
    // Why `token` may not be kept or sent back ("8388480 characters, more than
    // 256", "a control character": one `kept` would drop), or nothing when it may.
    [[nodiscard]] static std::optional<QString> tokenRefusal(const QString& token, qsizetype length);
};
