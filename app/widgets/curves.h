#pragma once
// Exact cubic-bezier curves for animations. Qt's named curves (OutCubic, ...)
// are polynomials and differ from the cubics the views are designed with, so
// every curve here is one cubic-bezier segment from (0,0) to (1,1).

#include <QEasingCurve>
#include <QObject>
#include <QtQmlIntegration>

namespace Curve {
[[nodiscard]] QEasingCurve cubic(double x1, double y1, double x2, double y2);
// cubic(0.215, 0.61, 0.355, 1.0): fast start, gentle landing.
[[nodiscard]] QEasingCurve easeOutCubic();
// cubic(0.55, 0.055, 0.675, 0.19)
[[nodiscard]] QEasingCurve easeInCubic();
// cubic(0.35, 0.91, 0.33, 0.97): the standard page route going forward.
[[nodiscard]] QEasingCurve linearToEaseOut();
// cubic(0.67, 0.03, 0.65, 0.09): the standard page route going back.
[[nodiscard]] QEasingCurve easeInToLinear();
// cubic(0.25, 0.1, 0.25, 1.0)
[[nodiscard]] QEasingCurve ease();
// cubic(0, 0, 0.58, 1.0): the plain ease-out.
[[nodiscard]] QEasingCurve easeOut();
// cubic(0.42, 0, 1.0, 1.0): the plain ease-in.
[[nodiscard]] QEasingCurve easeIn();
// cubic(0.42, 0, 0.58, 1.0): the plain ease-in-out.
[[nodiscard]] QEasingCurve easeInOut();
// An overshooting spring: amplitude 1, period 0.4.
[[nodiscard]] QEasingCurve elasticOut();
// The same motion played backwards in time: what a curve looks like when an
// animation that uses it runs in reverse (a slide-up route popping).
[[nodiscard]] QEasingCurve flipped(const QEasingCurve& curve);
// The y of the cubic at x, solved exactly (for tests and for checking curves).
[[nodiscard]] double cubicAt(double x1, double y1, double x2, double y2, double x);
} // namespace Curve

// The curves for QML: `easing: Curves.easeOutCubic`.
class Curves : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QEasingCurve easeOutCubic READ easeOutCubic CONSTANT)
    Q_PROPERTY(QEasingCurve easeInCubic READ easeInCubic CONSTANT)
    Q_PROPERTY(QEasingCurve linearToEaseOut READ linearToEaseOut CONSTANT)
    Q_PROPERTY(QEasingCurve easeInToLinear READ easeInToLinear CONSTANT)
    Q_PROPERTY(QEasingCurve ease READ ease CONSTANT)
    Q_PROPERTY(QEasingCurve linear READ linear CONSTANT)
    Q_PROPERTY(QEasingCurve easeOut READ easeOut CONSTANT)
    Q_PROPERTY(QEasingCurve easeIn READ easeIn CONSTANT)
    Q_PROPERTY(QEasingCurve easeInOut READ easeInOut CONSTANT)
    Q_PROPERTY(QEasingCurve elasticOut READ elasticOut CONSTANT)

public:
    using QObject::QObject;
    [[nodiscard]] static QEasingCurve easeOutCubic() { return Curve::easeOutCubic(); }
    [[nodiscard]] static QEasingCurve easeInCubic() { return Curve::easeInCubic(); }
    [[nodiscard]] static QEasingCurve linearToEaseOut() { return Curve::linearToEaseOut(); }
    [[nodiscard]] static QEasingCurve easeInToLinear() { return Curve::easeInToLinear(); }
    [[nodiscard]] static QEasingCurve ease() { return Curve::ease(); }
    [[nodiscard]] static QEasingCurve linear() { return QEasingCurve(QEasingCurve::Linear); }
    [[nodiscard]] static QEasingCurve easeOut() { return Curve::easeOut(); }
    [[nodiscard]] static QEasingCurve easeIn() { return Curve::easeIn(); }
    [[nodiscard]] static QEasingCurve easeInOut() { return Curve::easeInOut(); }
    [[nodiscard]] static QEasingCurve elasticOut() { return Curve::elasticOut(); }
    // The curve's value at a progress from 0 to 1, for motion driven by hand.
    Q_INVOKABLE [[nodiscard]] static double valueAt(const QEasingCurve& curve, double progress) {
        return curve.valueForProgress(progress);
    }
    Q_INVOKABLE [[nodiscard]] static QEasingCurve flipped(const QEasingCurve& curve) { return Curve::flipped(curve); }
    Q_INVOKABLE [[nodiscard]] static QEasingCurve cubic(double x1, double y1, double x2, double y2) {
        return Curve::cubic(x1, y1, x2, y2);
    }
};
