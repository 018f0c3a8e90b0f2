/*
 * Opens files, web addresses and mail drafts with the desktop's default handlers, and builds the
 * support mail address with a percent-encoded subject.
 */
#include "app/shell_open.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "app/web_addresses.h"

namespace plorvane {

bool OpenWithShell(const QString& target) {
  // A "://" anywhere or a leading "mailto:" makes an address; anything else is a path made
  // absolute against the current folder, so "docs/a.pdf" becomes a file URL under it.
  const bool isAddress = target.contains(QStringLiteral("://")) || target.startsWith(QStringLiteral("mailto:"));
  const QUrl url =
      isAddress ? QUrl(target, QUrl::TolerantMode) : QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
  return QDesktopServices::openUrl(url);
}

QString MailAddressWithSubject(const QString& address, const QString& subject, const QString& body) {
  // Only the subject and the body are percent-encoded; the address goes in as given.
  QString mail = QStringLiteral("mailto:") + address + QStringLiteral("?subject=") +
                 QString::fromLatin1(QUrl::toPercentEncoding(subject));
  if (!body.isEmpty()) mail += QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
  return mail;
}

bool OpenSupportMail() {
  return OpenWithShell(MailAddressWithSubject(WebAddress(TWebAddress::SupportMail), QStringLiteral("Plorvane Pro")));
}

}  // namespace plorvane
