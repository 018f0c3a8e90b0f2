#pragma once

#include <QString>

namespace plorvane {

// Opens a file, folder, web address or mail address with the desktop's default action. When
// nothing can open it (no program for it on the desktop, or no such file or folder), a message
// box says so and the answer is false.
bool OpenWithShell(const QString& target);
// "mailto:" + address + "?subject=" + the subject percent-encoded (a blank becomes "%20"), and the
// body when one is given.
QString MailAddressWithSubject(const QString& address, const QString& subject, const QString& body = QString());
// Writes a mail to support with the product title as its subject.
bool OpenSupportMail();

}  // namespace plorvane
