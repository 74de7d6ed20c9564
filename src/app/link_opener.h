#pragma once

#include <QUrl>

namespace vantrelo {

// Opens a web page in the user's browser through the desktop's URL handler,
// never through a shell command line.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Opens the page; when that fails, tells the user and gives the address.
    virtual void open(const QUrl& url);
};

LinkOpener& CurrentLinkOpener();
// Installs an opener (nullptr restores the desktop's). Not owned.
void SetLinkOpener(LinkOpener* opener);

}  // namespace vantrelo
