// The benchmark programs' main(): the rig their benchmarks share is made
// before the first and ends before main() returns, while the application
// object is still there (not among the exit handlers, where its end would wait
// on thread pools already gone).

#include "benchmain.h"

#include <QCoreApplication>
#include <QTest>

namespace {

struct Probe {
    static inline int made = 0;
    static inline int ended = 0;
    static inline bool endedWithTheApplication = false;

    Probe() { ++made; }
    ~Probe() {
        ++ended;
        endedWithTheApplication = QCoreApplication::instance() != nullptr;
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
};

} // namespace

class TestBenchMain : public QObject {
    Q_OBJECT

private slots:
    void theSharedRigEndsBeforeMainReturns() {
        char name[] = "bench_probe";
        char* argv[] = {name, nullptr};
        int argc = 1;
        QCOMPARE(runBenchmarksWith<Probe>(argc, argv, BenchApplication::Core), 0);
        QCOMPARE(Probe::made, 1);
        QCOMPARE(Probe::ended, 1);
        QVERIFY(Probe::endedWithTheApplication);
    }
};

// No application object of the test's own: the one under test makes it.
QTEST_APPLESS_MAIN(TestBenchMain)
#include "tst_benchmain.moc"
