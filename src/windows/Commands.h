#pragma once

#include <QUrl>

// The maker's homepage, fixed when the program is built.
QUrl HomepageAddress();
// Only a web address is handed to the desktop: anything else could start a program.
bool IsWebAddress(const QUrl& url);
