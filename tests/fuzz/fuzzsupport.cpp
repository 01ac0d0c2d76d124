#include "fuzzsupport.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The readers log what they drop; at thousands of inputs a second that is only noise.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Not given libFuzzer's own arguments: QCoreApplication takes some out of the list.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return 0;
}
