// Rendered frames: the program's --render-png writes the four presentations, and
// the title, the summary, the pill, the clocks and the bars land where the views
// place them, with the right colours. Also: bad command lines fail clearly.

#include "activitycolors.h"
#include "activitywindow.h"
#include "larderlyactivityliveactivity.h"

#include <QDateTime>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// Checks the drawing program from outside and from inside. render() runs it as a child process at
// a fixed time and loads the PNG it wrote, while scene() builds the same view in this process and
// yields its layout rectangles. The pixel tests then sample or count colours of the PNG inside
// those rectangles, so both sides must get the same state, attributes and kNowMs. The geometry
// tests use the layout alone, the window test grabs a live window instead, and the command line
// tests look at the exit code and the error text.
constexpr qint64 kNowMs = 1'700'000'000'000;
// Device pixels per point in the program's PNGs. Layout rectangles are in points, so a card 360
// wide is expected to be 720 pixels wide.
constexpr double kScale = 2.0;

// The elapsed time sets how far startedAt lies before kNowMs: the default of 754'000 ms is 12
// minutes 34 seconds. The steps stay at 3 of 12, so a progress bar is a quarter full.
ContentState sampleState(qint64 running, qint64 finished, const QString& label, qint64 elapsedMs = 754'000) {
    ContentState s;
    s.startedAt = ActivityDate::fromMSecsSinceEpoch(kNowMs - elapsedMs);
    s.totalMinutes = 45;
    s.completedSteps = 3;
    s.totalSteps = 12;
    s.runningTimers = running;
    s.finishedTimers = finished;
    s.nextTimerLabel = label;
    return s;
}

const LarderlyActivityAttributes kAttributes{QStringLiteral("Chicken Curry")};

struct Frame {
    QImage image;
    QString stderrText;
    int exitCode = -1;
};

using PixelTest = std::function<bool(QRgb)>;

// Every channel must be under 90 and the pixel nearly opaque. amber() needs red above 150, so no
// pixel counts as both dark and amber.
bool dark(QRgb p) { return qAlpha(p) > 200 && qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90; }
bool light(QRgb p) { return qAlpha(p) > 200 && qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200; }
bool inkOnCard(QRgb p) { return qAlpha(p) > 200 && qRed(p) < 170; }
// Amber is recognised by falling steps from red to green to blue, not by one exact colour. For
// example (180, 110, 40) passes with steps of 70 and 70, while the grey (160, 160, 160) fails with
// steps of 0.
bool amber(QRgb p) { return qAlpha(p) > 200 && qRed(p) > 150 && qRed(p) - qGreen(p) > 40 && qGreen(p) - qBlue(p) > 25; }
bool orange(QRgb p) { return qAlpha(p) > 200 && qRed(p) > 200 && qGreen(p) > 90 && qGreen(p) < 190 && qBlue(p) < 90; }
// Neither grey nor the card: a colour picture such as an emoji.
bool colourful(QRgb p) {
    // The spread between the strongest and the weakest channel decides: (200, 60, 40) has 160 and
    // passes, a grey has 0.
    const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
    const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
    return qAlpha(p) > 200 && hi - lo > 80;
}
bool transparent(QRgb p) { return qAlpha(p) == 0; }

// Device pixels inside a rectangle given in points.
int count(const QImage& image, const QRectF& points, const PixelTest& test) {
    // toAlignedRect() grows the scaled rectangle outward to whole pixels, so partly covered edge
    // pixels are counted too: a top of 10.3 points is 20.6 pixels and starts at row 20. The
    // intersection with the image keeps pixel() in range; a rectangle wholly outside, or a null
    // image, gives 0.
    const QRect px = QRectF(points.topLeft() * kScale, points.size() * kScale).toAlignedRect() & image.rect();
    int n = 0;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// Takes the device pixel nearest to the point without a range check, so callers must pass points
// inside the image.
QRgb at(const QImage& image, QPointF point) { return image.pixel((point * kScale).toPoint()); }

// A colour drawn over the card: `color` at its own opacity over the card's background.
QRgb over(const QColor& color, const QColor& base = ActivityColors::lockScreenBackground) {
    // Blends each channel as c * a + base * (1 - a). White at 0.85 over black gives about 217;
    // black at 0.10 leaves 90% of the card's colour.
    const double a = color.alphaF();
    return qRgb(qRound(color.red() * a + base.red() * (1 - a)), qRound(color.green() * a + base.green() * (1 - a)),
                qRound(color.blue() * a + base.blue() * (1 - a)));
}

// The tolerance applies to each channel by itself and absorbs rounding in the blending. Alpha is
// ignored, so a transparent black pixel is near opaque black.
bool near(QRgb a, QRgb b, int tolerance = 4) {
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

QString json(const strictjson::Json& j) { return QString::fromStdString(strictjson::dump(j)); }
} // namespace

class TestActivityRender : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // State and attributes go over as JSON text, and --now pins the clocks to kNowMs, so the
    // picture does not depend on when the test runs.
    Frame render(const QString& presentation, const ContentState& state, const QStringList& extra = {},
                 const LarderlyActivityAttributes& attributes = kAttributes) {
        const QString file = m_dir.filePath(presentation + ".png");
        // The name depends on the presentation alone, so the rows of one test share a file.
        // Without the removal, a run that wrote nothing would load the picture of the run before.
        QFile::remove(file);
        QProcess program;
        program.start(QStringLiteral(LARDERLY_ACTIVITY_PROGRAM),
                      QStringList{"--render-png", file, "--presentation", presentation, "--attributes",
                                  json(attributes.toJson()), "--state", json(state.toJson()), "--now",
                                  QString::number(kNowMs)} +
                          extra);
        program.waitForFinished(60'000);
        Frame frame;
        // exitCode() is valid only after a normal exit; a crash becomes -1 and fails the callers'
        // comparison with 0.
        frame.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        frame.stderrText = QString::fromLocal8Bit(program.readAllStandardError());
        frame.image.load(file);
        return frame;
    }

    // The layouts match the PNG only if the caller hands in the same state and attributes as to
    // render().
    LarderlyActivityLiveActivity scene(const ContentState& state,
                                       const LarderlyActivityAttributes& attributes = kAttributes) const {
        return LarderlyActivityLiveActivity(
            attributes, state, ActivityRenderContext{ActivityDate::fromMSecsSinceEpoch(kNowMs), ActivityFonts::load()});
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // All four presentations render, at the size their layout asks for.
    void fourPresentations_data() {
        QTest::addColumn<QString>("presentation");
        QTest::addColumn<int>("kind");
        QTest::newRow("lock") << "lock" << int(ActivityPresentationKind::Lock);
        QTest::newRow("compact") << "compact" << int(ActivityPresentationKind::Compact);
        QTest::newRow("minimal") << "minimal" << int(ActivityPresentationKind::Minimal);
        QTest::newRow("expanded") << "expanded" << int(ActivityPresentationKind::Expanded);
    }
    void fourPresentations() {
        QFETCH(QString, presentation);
        QFETCH(int, kind);
        const ContentState state = sampleState(2, 0, {});
        const Frame frame = render(presentation, state);
        // Checked before the picture, so that a failing program shows its own error text in the
        // test log.
        QVERIFY2(frame.exitCode == 0, qPrintable(frame.stderrText));
        QVERIFY(!frame.image.isNull());
        // Points times two, rounded up, so a fraction of a pixel still gets a whole one: a width
        // of 36.6 points becomes 73.2 and then 74 pixels.
        const QSizeF size = scene(state).size(ActivityPresentationKind(kind));
        QCOMPARE(frame.image.size(),
                 QSize(int(std::ceil(size.width() * kScale)), int(std::ceil(size.height() * kScale))));
        // The corners lie outside the rounded shapes.
        QVERIFY(transparent(frame.image.pixel(0, 0)));
        QVERIFY(transparent(frame.image.pixel(frame.image.width() - 1, frame.image.height() - 1)));
    }

    // Rows of the card, top to bottom, at the insets and spacings of the design.
    void lockScreenGeometry() {
        // Insets, gaps and the bar add up to 12 + 10 + 10 + 4 + 10 + 12 = 58 points; header, title
        // and footer add their own heights. Rows after the header are measured from the one above,
        // so a text height may change without breaking the checks.
        const LockScreenView::Layout l = scene(sampleState(2, 0, {})).lockLayout();
        QCOMPARE(l.size.width(), 360.0);
        QCOMPARE(l.header.top(), 12.0);
        QCOMPARE(l.caption.left(), 16.0);
        QCOMPARE(l.clock.right(), 360.0 - 16);
        QCOMPARE(l.title.left(), 16.0);
        QCOMPARE(l.title.top(), l.header.bottom() + 10);
        QCOMPARE(l.bar.top(), l.title.bottom() + 10);
        QCOMPARE(l.bar.height(), 4.0);
        QCOMPARE(l.bar.width(), 360.0 - 32);
        QCOMPARE(l.footer.top(), l.bar.bottom() + 10);
        QCOMPARE(l.size.height(), l.footer.bottom() + 12);
        QCOMPARE(l.summary.left(), 16.0);
        // QVERIFY returns from the test when it fails, so a missing pill is not dereferenced
        // below.
        QVERIFY(l.pill);
        QCOMPARE(l.pill->right(), 360.0 - 16);
        QVERIFY(l.summary.right() <= l.pill->left() - 6);
        // Centre alignment in the footer.
        QCOMPARE(l.pill->center().y(), l.summary.center().y());
    }

    void lockScreenPixels_data() {
        QTest::addColumn<qint64>("running");
        QTest::addColumn<qint64>("finished");
        QTest::addColumn<QString>("label");
        QTest::newRow("running pill") << qint64(2) << qint64(0) << "";
        QTest::newRow("finished pill") << qint64(3) << qint64(1) << "Rice ready";
        QTest::newRow("no pill") << qint64(0) << qint64(0) << "";
        // Labels of shipped recipes run long; the pill cuts them, the summary stays.
        QTest::newRow("long label") << qint64(0) << qint64(1)
                                    << "Mediterranean Farro Salad with Spiced Chickpeas ready";
        QTest::newRow("longer label")
            << qint64(2) << qint64(1)
            << "Mediterranean Farro Salad with Spiced Chickpeas, Charred Lemon, Feta, Pickled "
               "Shallots and a Slow-Roasted Tomato Dressing ready";
    }
    void lockScreenPixels() {
        QFETCH(qint64, running);
        QFETCH(qint64, finished);
        QFETCH(QString, label);
        const ContentState state = sampleState(running, finished, label);
        const Frame frame = render("lock", state);
        QVERIFY2(frame.exitCode == 0, qPrintable(frame.stderrText));
        const QImage& img = frame.image;
        const LockScreenView::Layout l = scene(state).lockLayout();
        const QRgb background = ActivityColors::lockScreenBackground.rgb();

        // The card's own colour between the rows.
        QVERIFY(near(at(img, {l.bar.center().x(), l.title.bottom() + 5}), background, 2));
        // Title in near-black serif, and nothing dark between the title and the bar.
        QVERIFY(count(img, l.title, dark) > 300);
        // The gap is 10 points. Leaving off 1 at each end gives a strip 8 high, so antialiased
        // edges of the title and the bar do not count.
        QCOMPARE(count(img, QRectF(0, l.title.bottom() + 1, 360, l.bar.top() - l.title.bottom() - 2), dark), 0);
        // Header: the caption in grey at the leading edge, the clock at the trailing edge.
        QVERIFY(count(img, l.caption, inkOnCard) > 50);
        QVERIFY(count(img, l.clock, dark) > 50);
        // Bar: 3 of 12 filled from the leading edge in the tint, the rest in the track colour.
        QVERIFY(near(at(img, {l.bar.left() + l.bar.width() * 0.125, l.bar.center().y()}),
                     over(ActivityColors::black(0.85)), 6));
        // The bar runs from 16 to 344, so 3 of 12 steps fill it up to 98. The samples at 57 and
        // 262 lie in the middle of the filled quarter and well inside the track, away from the
        // boundary.
        QVERIFY(near(at(img, {l.bar.left() + l.bar.width() * 0.75, l.bar.center().y()}),
                     over(ActivityColors::black(0.10)), 6));
        // Summary at the leading edge of the footer, in full whatever the pill holds.
        QVERIFY(count(img, l.summary, inkOnCard) > 50);
        // A state without timers has no pill to compete for space, so equal widths show that the
        // pill gave way and the summary was not shortened.
        QCOMPARE(l.summary.width(), scene(sampleState(0, 0, {})).lockLayout().summary.width());
        // Nothing is drawn in the card's trailing inset.
        const QRectF inset(360 - 16, l.footer.top(), 10, l.footer.height()); // clear of the rounded corner
        QCOMPARE(count(img, inset, [&](QRgb p) { return !near(p, background, 2); }), 0);

        if (running == 0 && finished == 0) {
            QVERIFY(!l.pill);
            // Nothing but the card to the right of the summary.
            const QRectF rest(l.summary.right() + 2, l.footer.top(), 344 - l.summary.right() - 2, l.footer.height());
            // The strip starts 2 points after the summary and ends at 344, where the inset checked
            // above begins.
            QCOMPARE(count(img, rest, [&](QRgb p) { return !near(p, background, 2); }), 0);
            return;
        }
        QVERIFY(l.pill);
        const QRectF pill = *l.pill;
        QCOMPARE(pill.right(), 360.0 - 16);
        QVERIFY(pill.left() >= l.summary.right() + 6);
        // A point near the pill's leading edge at half height, meant to hit its bare background
        // and not its text.
        const QPointF wash(pill.left() + 4, pill.center().y());
        // Finished timers decide the look even while others still run, as in the row with 3
        // running and 1 finished.
        if (finished > 0) {
            QVERIFY(near(at(img, wash), over(ActivityColors::readyAmberWash), 4));
            QVERIFY(count(img, pill, amber) > 40);
            QCOMPARE(count(img, pill, dark), 0);
        } else {
            QVERIFY(near(at(img, wash), over(ActivityColors::black(0.08)), 4));
            QVERIFY(count(img, pill, inkOnCard) > 40);
            QCOMPARE(count(img, pill, amber), 0);
        }
        // Between the summary and the pill: only the card.
        const QRectF gap(l.summary.right() + 2, l.footer.top(), pill.left() - l.summary.right() - 4, l.footer.height());
        // The strip leaves out 2 points on either side; at the smallest allowed gap of 6 it is
        // still 2 points wide.
        QCOMPARE(count(img, gap, [&](QRgb p) { return !near(p, background, 2); }), 0);
    }

    // Recipe names may hold emoji: they draw in colour in the serif title and the sans pill.
    void emojiDrawInColour() {
        const LarderlyActivityAttributes attributes{QStringLiteral("Chicken Curry \U0001F357")};
        const ContentState state = sampleState(0, 1, QStringLiteral("\U0001F357 ready"));
        const Frame frame = render("lock", state, {}, attributes);
        QVERIFY2(frame.exitCode == 0, qPrintable(frame.stderrText));
        const LockScreenView::Layout l = scene(state, attributes).lockLayout();
        QVERIFY(count(frame.image, l.title, colourful) > 50);
        QVERIFY(l.pill);
        // In the pill, colours of another hue than its amber text.
        const int amberHue = ActivityColors::readyAmber.hsvHue();
        QVERIFY(count(frame.image, *l.pill,
                      [&](QRgb p) { return colourful(p) && qAbs(QColor(p).hsvHue() - amberHue) > 8; }) > 20);
    }

    void expandedGeometry() {
        const LarderlyActivityLiveActivity::ExpandedLayout l = scene(sampleState(2, 0, {})).expandedLayout();
        // Labels and clock start 4 points inside the horizontal inset. The trailing side mirrors
        // this from the full width of 370, whose middle, 185, the title is held to.
        QCOMPARE(l.leadingParts.label.left(), LarderlyActivityLiveActivity::kExpandedInsetH + 4);
        QCOMPARE(l.leadingParts.clock.left(), LarderlyActivityLiveActivity::kExpandedInsetH + 4);
        QCOMPARE(l.leadingParts.clock.top(), l.leadingParts.label.bottom() + 2);
        QCOMPARE(l.trailingParts.counter.right(), 370 - LarderlyActivityLiveActivity::kExpandedInsetH - 4);
        QCOMPARE(l.trailingParts.label.right(), 370 - LarderlyActivityLiveActivity::kExpandedInsetH - 4);
        QCOMPARE(l.trailingParts.counter.top(), l.trailingParts.label.bottom() + 2);
        // The leading and trailing regions keep clear of the camera.
        QVERIFY(l.leading.right() <= l.camera.left());
        QVERIFY(l.trailing.left() >= l.camera.right());
        // The title centred below the camera, 2 down from its region.
        QVERIFY(qAbs(l.title.center().x() - 185) < 0.01);
        QCOMPARE(l.title.top(), l.center.top() + 2);
        QVERIFY(l.center.top() >= l.camera.bottom());
        // Bottom: bar inset 4 from the sides and the top, 3 high, the label 6 below at the leading
        // edge.
        QCOMPARE(l.bottomParts.bar.left(), l.bottom.left() + 4);
        QCOMPARE(l.bottomParts.bar.right(), l.bottom.right() - 4);
        QCOMPARE(l.bottomParts.bar.top(), l.bottom.top() + 4);
        QCOMPARE(l.bottomParts.bar.height(), 3.0);
        // Both are optional. This check stops the test before the dereferences that follow, and
        // two running timers must produce both.
        QVERIFY(l.bottomParts.symbol && l.bottomParts.label);
        QCOMPARE(l.bottomParts.symbol->left(), l.bottomParts.bar.left());
        QCOMPARE(l.bottomParts.label->top(), l.bottomParts.bar.bottom() + 6);

        // Without timers the bottom row holds no label.
        const LarderlyActivityLiveActivity::ExpandedLayout quiet = scene(sampleState(0, 0, {})).expandedLayout();
        QVERIFY(!quiet.bottomParts.symbol && !quiet.bottomParts.label);
    }

    void expandedPixels_data() {
        QTest::addColumn<qint64>("finished");
        QTest::newRow("running label") << qint64(0);
        QTest::newRow("finished label") << qint64(2);
    }
    void expandedPixels() {
        QFETCH(qint64, finished);
        // Two timers run in both rows, so the second row also shows that a finished timer takes
        // precedence over running ones.
        const ContentState state = sampleState(2, finished, {});
        const Frame frame = render("expanded", state);
        QVERIFY2(frame.exitCode == 0, qPrintable(frame.stderrText));
        const QImage& img = frame.image;
        const LarderlyActivityLiveActivity::ExpandedLayout l = scene(state).expandedLayout();

        QVERIFY(count(img, l.title, light) > 150);
        QVERIFY(count(img, l.leadingParts.clock, light) > 50);
        QVERIFY(count(img, l.trailingParts.counter, light) > 50);
        // Nothing is drawn where the camera sits.
        QCOMPARE(count(img, l.camera.adjusted(4, 4, -4, -4), [](QRgb p) { return qRed(p) > 20; }), 0);
        // Bar: filled in white at 0.85 from the leading edge, the track in white at 0.18.
        const QRectF bar = l.bottomParts.bar;
        QVERIFY(near(at(img, {bar.left() + bar.width() * 0.125, bar.center().y()}),
                     over(ActivityColors::white(0.85), Qt::black), 8));
        // Over black the two whites come out near 217 and 46, so a tolerance of 8 cannot confuse
        // fill and track. The fill ends at a quarter of the width, between the two samples.
        QVERIFY(near(at(img, {bar.left() + bar.width() * 0.75, bar.center().y()}),
                     over(ActivityColors::white(0.18), Qt::black), 8));
        // The label: orange with the bell when a timer finished, grey with the timer symbol
        // otherwise.
        if (finished) {
            QVERIFY(count(img, *l.bottomParts.symbol, orange) > 20);
            QVERIFY(count(img, *l.bottomParts.label, orange) > 40);
        } else {
            QCOMPARE(count(img, *l.bottomParts.label, orange), 0);
            // The range leaves out both the black background and bright white, so grey ink is what
            // counts.
            QVERIFY(count(img, *l.bottomParts.label, [](QRgb p) { return qRed(p) > 90 && qRed(p) < 200; }) > 20);
        }
    }

    void compactAndMinimal_data() {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("minutes") << qint64(754'000) << false;
        // 4'523'000 ms is 1 hour, 15 minutes and 23 seconds. The longer text does not fit at full
        // size, whereas 12 minutes 34 seconds in the row above does.
        QTest::newRow("hours: set smaller to fit 52") << qint64(4'523'000) << true;
    }
    void compactAndMinimal() {
        QFETCH(qint64, elapsedMs);
        QFETCH(bool, smaller);
        const ContentState state = sampleState(0, 0, {}, elapsedMs);
        const LarderlyActivityLiveActivity s = scene(state);

        const LarderlyActivityLiveActivity::CompactLayout c = s.compactLayout();
        QVERIFY(c.clock.width() <= LarderlyActivityLiveActivity::kCompactClockWidth);
        QVERIFY(qAbs(c.clock.center().x() - c.trailingSlot.center().x()) < 0.01);
        // 17 is the full size, and a lower value means the text was shrunk to fit. Comparing with
        // the flag also catches a short clock that was shrunk without need.
        QCOMPARE(c.clockPixelSize < 17, smaller);
        const Frame compact = render("compact", state);
        QVERIFY2(compact.exitCode == 0, qPrintable(compact.stderrText));
        QVERIFY(count(compact.image, c.leadingSymbol, orange) > 40);
        QVERIFY(count(compact.image, c.clock, light) > 40);
        QCOMPARE(count(compact.image, QRectF(c.trailingSlot.left(), 0, c.trailingSlot.width(), 37), orange), 0);

        const LarderlyActivityLiveActivity::MinimalLayout m = s.minimalLayout();
        const Frame minimal = render("minimal", state);
        QVERIFY2(minimal.exitCode == 0, qPrintable(minimal.stderrText));
        QVERIFY(count(minimal.image, m.symbol, orange) > 40);
        // No pixel can be both orange and light, so the symbol does not disturb this check: light
        // pixels in the 37 by 37 square would mean clock text.
        QCOMPARE(count(minimal.image, QRectF(0, 0, 37, 37), light), 0);
    }

    // The live window shows every form on the wallpaper, and its clocks move on by themselves.
    void liveWindowTicks() {
        ActivityWindow window(ActivityFonts::load());
        ContentState state = sampleState(2, 0, {});
        // The window goes by the real time, unlike the PNG tests, so the start is set 754 seconds
        // before now instead of before kNowMs.
        state.startedAt = ActivityDate::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch() - 754'000);
        window.present(LiveActivitySnapshot{"a1", kAttributes, state});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto grab = [&] { return window.screen()->grabWindow(window.winId()).toImage(); };
        // Maps each presentation kind to its rectangle in window points. Inside this test the name
        // hides the helper at(); pixel() below does that job, with the grabbed image's own pixel
        // ratio in place of kScale.
        const auto at = window.placements(ActivityDate::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch()));
        QImage first = grab();
        QCOMPARE(first.size(), window.size() * first.devicePixelRatio());
        const double dpr = first.devicePixelRatio();
        const auto pixel = [&](const QImage& image, QPointF p) { return image.pixel((p * dpr).toPoint()); };
        QVERIFY(near(pixel(first, {4, 4}), ActivityColors::wallpaper.rgb(), 1));
        const QRectF lock = at.value(ActivityPresentationKind::Lock);
        // 6 points down lies in the card's 12-point top inset, above the header, and 30 points in
        // is meant to clear the rounded corner.
        QVERIFY(near(pixel(first, lock.topLeft() + QPointF(30, 6)), ActivityColors::lockScreenBackground.rgb(), 1));
        const QRectF expanded = at.value(ActivityPresentationKind::Expanded);
        // This comes to 30 points below the top edge at mid-width: with a height of 160 the centre
        // is at 80, and 80 - 80 + 30 = 30.
        QVERIFY(near(pixel(first, expanded.center() + QPointF(0, -expanded.height() / 2 + 30)), qRgb(0, 0, 0), 1));
        // A second later the clocks (and nothing else) have been repainted with the next second.
        const LarderlyActivityLiveActivity live(
            kAttributes, state,
            ActivityRenderContext{ActivityDate::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch()),
                                  ActivityFonts::load()});
        // The layout is relative to the card, so the clock is moved to the card's place in the
        // window.
        const QRectF clock = live.lockLayout().clock.translated(lock.topLeft());
        const auto clockPixels = [&](const QImage& image) {
            return image.copy(QRectF(clock.topLeft() * dpr, clock.size() * dpr).toAlignedRect());
        };
        // Polls with new grabs until the clock differs from the first one. The seconds change
        // within about one second, and 2500 ms leaves slack for a slow machine. The event loop
        // runs meanwhile, which the window needs to repaint.
        QVERIFY(QTest::qWaitFor([&] { return clockPixels(grab()) != clockPixels(first); }, 2500));
    }

    // Bad command lines: a message naming the problem, a non-zero exit, no file.
    void invalidInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString attributes = json(kAttributes.toJson());
        strictjson::Json state = sampleState(0, 0, {}).toJson();
        const QString good = json(state);
        // Both faulty states start as a copy of the good one and break it in one place, so the
        // expected message can be traced to that place.
        strictjson::Json missing = state;
        missing.erase("totalSteps");
        strictjson::Json fraction = state;
        fraction["runningTimers"] = 1.5;
        // invalidInput() looks for this same path after every row, so the name must stay equal in
        // both places.
        const QString file = QDir::temp().filePath("never-written.png");
        QTest::newRow("no state") << QStringList{"--render-png", file,           "--presentation",
                                                 "lock",         "--attributes", attributes}
                                  << "--state is required";
        QTest::newRow("bad presentation") << QStringList{"--render-png", file,       "--presentation", "banner",
                                                         "--attributes", attributes, "--state",        good}
                                          << "banner";
        QTest::newRow("state lacks a key") << QStringList{"--render-png", file,       "--presentation", "lock",
                                                          "--attributes", attributes, "--state",        json(missing)}
                                           << "totalSteps";
        QTest::newRow("fraction for a count")
            << QStringList{"--render-png", file,       "--presentation", "lock",
                           "--attributes", attributes, "--state",        json(fraction)}
            << "runningTimers";
        QTest::newRow("attributes not JSON")
            << QStringList{"--render-png", file, "--presentation", "lock", "--attributes", "{title", "--state", good}
            << "--attributes";
        QTest::newRow("now not a number")
            << QStringList{"--render-png", file, "--presentation", "lock", "--attributes", attributes,
                           "--state",      good, "--now",          "soon"}
            << "--now";
        // The required options are missing here too, yet the message must name the unknown one.
        QTest::newRow("unknown option") << QStringList{"--render-png", file, "--colour", "red"} << "--colour";
        // The input is good but the directory does not exist, so the error arises when the file is
        // to be written.
        QTest::newRow("unwritable file") << QStringList{"--render-png",   "/nonexistent-dir/x.png",
                                                        "--presentation", "lock",
                                                        "--attributes",   attributes,
                                                        "--state",        good}
                                         << "cannot write";
    }
    void invalidInput() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QProcess program;
        program.start(QStringLiteral(LARDERLY_ACTIVITY_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(60'000));
        // A crash is a failure too, but not the one wanted: the program itself has to turn the
        // input down and exit.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY(program.exitCode() != 0);
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(err.contains(message), qPrintable(err));
        QVERIFY(!QFile::exists(QDir::temp().filePath("never-written.png")));
    }
};

// Creates a GUI application object first, which the fonts and the window need, so a display or an
// offscreen platform must be available.
QTEST_MAIN(TestActivityRender)
#include "tst_activityrender.moc"
