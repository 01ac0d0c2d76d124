#pragma once
// Texts from outside (backend answers, and what the app kept of them) are held
// to a bound wherever the app keeps them, writes them to the log or sends them
// back. A text shown to the user is cut to a length that keeps it readable. An
// opaque token (an entity tag, a version, an id) is never cut, since a cut
// token names something else: past its bound, or holding a control character
// (it goes back in a header, and into one log line), it is refused, and the
// log gives its length, never its text.

#include <QString>

#include <optional>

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

    // `text` cut to `length` characters, a pair of surrogates kept whole or left out.
    [[nodiscard]] static QString cut(const QString& text, qsizetype length);
    // Cuts `text` in place; whether it was longer.
    static bool cutInPlace(QString& text, qsizetype length);
    // Why `token` may not be kept or sent back ("8388480 characters, more than
    // 256", "a control character"), or nothing when it may.
    [[nodiscard]] static std::optional<QString> tokenRefusal(const QString& token, qsizetype length);
};
