#pragma once
// The bundled typefaces: Fraunces for display and headline text, Inter for the
// rest, and the Material icon font. They are loaded once at start-up from the
// app's assets; a face that is missing falls back to a system face of the same
// kind, with one log line. Emoji, which none of them has, come from the system's
// colour emoji face (Debian's fonts-noto-color-emoji).

#include <QFont>
#include <QList>
#include <QString>

struct FontFamilies {
    QString display; // serif
    QString text;    // sans-serif
    QString icons;   // Material icons; empty when not bundled

    friend bool operator==(const FontFamilies&, const FontFamilies&) = default;
};

namespace AppFonts {
// Registers every font under ":/assets/fonts" with the application and answers
// the families to use. Needs a QGuiApplication; runs on any thread (the font
// database guards itself), so start-up does it on a worker. Safe to call more than once.
[[nodiscard]] FontFamilies registerBundled();
// Makes the text family the application's default, for text given no style:
// otherwise such text is laid out in the system's sans-serif face, which is
// loaded for it alone. On the UI thread.
void makeTextTheDefault(const FontFamilies& families);
// Puts the colour emoji face behind the text and display families. On the UI
// thread: font substitutions are not guarded against other threads.
void addEmojiFallback(const FontFamilies& families);
// A font and a text whose shaping makes that font's engine, as laying out the
// first screen would: every text style and the icons at their usual size.
// Font engines are cached per thread: warmed on the UI thread, while it would
// otherwise wait.
struct FontSample {
    QFont font;
    QString text;
};
[[nodiscard]] QList<FontSample> firstFrameSamples(const FontFamilies& families);
void warm(const FontSample& sample);
} // namespace AppFonts
