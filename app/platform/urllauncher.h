#pragma once
// Opens an address outside the app (a mail link in the user's mail program).
// Callers pass a parsed address and do not wait for or read the outcome.

#include <QUrl>

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // Whether something took the address; callers may ignore it.
    virtual bool open(const QUrl& url) = 0;
};

// The desktop hands the address to the user's preferred program.
class DesktopUrlLauncher final : public UrlLauncher {
public:
    bool open(const QUrl& url) override;
};
