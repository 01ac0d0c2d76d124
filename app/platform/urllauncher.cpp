/*
 * Passes the address to QDesktopServices and returns its answer unchanged.
 */
#include "platform/urllauncher.h"

#include <QDesktopServices>

bool DesktopUrlLauncher::open(const QUrl& url) { return QDesktopServices::openUrl(url); }
