// A larderly instance whose end a test holds. It takes the instance lock as the
// program does and prints "primary"; a byte on its input quits its event loop,
// as closing the window does, and it prints "ending"; then it stays in its end,
// as the program does while it saves what is queued, until its input closes.

#include "singleinstance.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

using namespace std::chrono_literals;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    SingleInstance instance;
    QString error;
    if (instance.claim(5s, 5s, &error) != SingleInstance::Role::Primary) {
        std::fprintf(stderr, "held instance: not the running one: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("primary\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    app.exec();
    std::printf("ending\n");
    std::fflush(stdout);
    char bytes[64];
    while (::read(STDIN_FILENO, bytes, sizeof bytes) > 0) {
    }
    return 0;
}
