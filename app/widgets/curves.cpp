#include "widgets/curves.h"

#include <cmath>

namespace Curve {

QEasingCurve cubic(double x1, double y1, double x2, double y2) {
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return c;
}

QEasingCurve easeOutCubic() { return cubic(0.215, 0.61, 0.355, 1.0); }
QEasingCurve easeInCubic() { return cubic(0.55, 0.055, 0.675, 0.19); }
QEasingCurve linearToEaseOut() { return cubic(0.35, 0.91, 0.33, 0.97); }
QEasingCurve easeInToLinear() { return cubic(0.67, 0.03, 0.65, 0.09); }
QEasingCurve easeOut() { return cubic(0, 0, 0.58, 1.0); }
QEasingCurve easeIn() { return cubic(0.42, 0, 1.0, 1.0); }
QEasingCurve easeInOut() { return cubic(0.42, 0, 0.58, 1.0); }
QEasingCurve elasticOut() {
    QEasingCurve curve(QEasingCurve::OutElastic);
    curve.setAmplitude(1.0);
    curve.setPeriod(0.4);
    return curve;
}
QEasingCurve ease() { return cubic(0.25, 0.1, 0.25, 1.0); }

QEasingCurve flipped(const QEasingCurve& curve) {
    if (curve.type() != QEasingCurve::BezierSpline) {
        // Polynomial curves have their mirror among the named types only in part;
        // linear is its own mirror, which covers every use here.
        return curve;
    }
    // Points come as (c1, c2, end) per segment, starting from (0, 0). Played
    // backwards, each point p becomes (1 - p.x, 1 - p.y) and segments reverse.
    const QList<QPointF> pts = curve.toCubicSpline();
    QList<QPointF> all{QPointF(0, 0)};
    all.append(pts);
    QEasingCurve out(QEasingCurve::BezierSpline);
    const auto flip = [](QPointF p) { return QPointF(1 - p.x(), 1 - p.y()); };
    for (qsizetype i = all.size() - 1; i >= 3; i -= 3)
        out.addCubicBezierSegment(flip(all[i - 1]), flip(all[i - 2]), flip(all[i - 3]));
    return out;
}

double cubicAt(double x1, double y1, double x2, double y2, double x) {
    const auto bez = [](double a, double b, double t) {
        const double u = 1 - t;
        return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
    };
    // x(t) is monotonic on [0,1] for valid easing cubics: bisect for t.
    double lo = 0, hi = 1, t = x;
    for (int i = 0; i < 60; ++i) {
        t = (lo + hi) / 2;
        if (bez(x1, x2, t) < x)
            lo = t;
        else
            hi = t;
    }
    return bez(y1, y2, t);
}

} // namespace Curve
