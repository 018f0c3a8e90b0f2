/*
 * Hands files, folders, web addresses and mail addresses to the desktop, and turns a failure into
 * a warning box. OpenWithShell decides from the text alone whether the target is an address (a
 * "mailto:" prefix or "://") or a local path, then builds the matching QUrl. Only when opening
 * fails does it ask CannotOpenText for the reason to show. MailAddressWithSubject and
 * OpenSupportMail build a mailto target and send it down the same path.
 */
#include "app/widgets/shell_open.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "app/help/web_addresses.h"
#include "app/widgets/message_box.h"

namespace plorvane {

namespace {

QString Translated(const char* text) { return QCoreApplication::translate("plorvane::ShellOpen", text); }

// Why nothing opened: the desktop has no program for the target, or a file or folder is missing.
QString CannotOpenText(const QString& target, bool isMail, bool isAddress) {
  if (isMail) {
    // The path of a mailto URL is the part between "mailto:" and the query. When that part is
    // empty, the text names no address.
    const QString address = QUrl(target).path();
    if (address.isEmpty())
      return Translated(QT_TRANSLATE_NOOP("plorvane::ShellOpen", "No mail program is set up on this computer."));
    return Translated(QT_TRANSLATE_NOOP("plorvane::ShellOpen",
                                        "No mail program is set up on this computer. Please write to %1."))
        .arg(address);
  }
  if (isAddress)
    return Translated(QT_TRANSLATE_NOOP("plorvane::ShellOpen",
                                        "No web browser is set up on this computer. Please open %1 yourself."))
        .arg(target);
  // The path is checked again here so that the message can tell a missing path apart from one that
  // no program opens.
  if (!QFileInfo::exists(target))
    return Translated(QT_TRANSLATE_NOOP("plorvane::ShellOpen", "%1 cannot be opened: it does not exist."))
        .arg(QDir::toNativeSeparators(target));
  return Translated(QT_TRANSLATE_NOOP("plorvane::ShellOpen", "No program on this computer opens %1."))
      .arg(QDir::toNativeSeparators(target));
}

}  // namespace

bool OpenWithShell(const QString& target) {
  const bool isMail = target.startsWith(QStringLiteral("mailto:"));
  const bool isAddress = isMail || target.contains(QStringLiteral("://"));
  // Local paths are made absolute first, so a relative path resolves against the working
  // directory.
  const QUrl url =
      isAddress ? QUrl(target, QUrl::TolerantMode) : QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
  // A missing file or folder is not handed to the desktop, which would say nothing either.
  if ((isAddress || QFileInfo::exists(target)) && QDesktopServices::openUrl(url)) return true;
  TMessageBox::Warning(QApplication::activeWindow(), CannotOpenText(target, isMail, isAddress));
  return false;
}

QString MailAddressWithSubject(const QString& address, const QString& subject, const QString& body) {
  QString mail = QStringLiteral("mailto:") + address + QStringLiteral("?subject=") +
                 QString::fromLatin1(QUrl::toPercentEncoding(subject));
  // The body part is added only when there is a body, so a target without one ends right after the
  // encoded subject.
  if (!body.isEmpty()) mail += QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
  return mail;
}

bool OpenSupportMail() {
  return OpenWithShell(MailAddressWithSubject(WebAddress(TWebAddress::SupportMail), QStringLiteral("Plorvane Pro")));
}

}  // namespace plorvane
