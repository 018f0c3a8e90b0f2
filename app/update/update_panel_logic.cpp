/*
 * Stateless helpers for the update panel: reading and checking the proxy entries, turning a
 * position into a percentage, and building the HTML of a link and of a filled-in text.
 */
#include "app/update/update_panel_logic.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

namespace plorvane {

// Keeps only ASCII digits and a minus in first place, so "3 128" reads as 3128 and "x-5" as 5. A
// number too large for 64 bits saturates to the largest or smallest value, which ProxyEntryProblem
// rejects; an empty entry or a lone minus reads as 0.
int64_t ReadProxyPort(const QString& typed) {
  QString kept;
  for (qsizetype i = 0; i < typed.size(); ++i) {
    const QChar c = typed[i];
    if (c.isDigit() && c.unicode() < 128) {
      kept += c;
    } else if (i == 0 && c == u'-') {
      kept += c;
    }
  }
  bool ok = false;
  const qlonglong value = kept.toLongLong(&ok);
  if (!ok)
    return kept.size() > 1
               ? (kept.startsWith(u'-') ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max())
               : 0;
  return value;
}

std::optional<QString> ProxyEntryProblem(const QString& server, int64_t port) {
  const QString trimmed = server.trimmed();
  if (trimmed.isEmpty())
    return QCoreApplication::translate("plorvane::TqmxSmartUpdate", "Enter the name or address of the proxy server.");
  for (const QChar c : trimmed) {
    if (c.isSpace()) {
      return QCoreApplication::translate("plorvane::TqmxSmartUpdate",
                                         "The proxy server's name must not contain blanks.");
    }
  }
  if (port < 0 || port > 65535) {
    return QCoreApplication::translate("plorvane::TqmxSmartUpdate",
                                       "The port must be a number from 0 to 65535 (0: the proxy's usual port).");
  }
  return std::nullopt;
}

// Divides in double so position times 100 cannot overflow; 2 of 3 gives 66.7, rounded to 67, and a
// maximum of 0 gives 0.
int ProgressPercent(uint32_t position, uint32_t maximum) {
  if (maximum == 0) return 0;
  return static_cast<int>(std::lround(static_cast<double>(position) * 100.0 / static_cast<double>(maximum)));
}

QString HomepageLink(const QString& text, const QString& homepage_url, const QString& caption) {
  return text + "<br><br><b><a href=\"" + homepage_url.toHtmlEscaped() + "\">" + caption + "</a></b>";
}

// Replaces every occurrence, ignoring case, so "$appname" is filled like "$AppName".
QString ReplacePlaceholder(QString text, const QString& placeholder, const QString& value) {
  return text.replace(placeholder, value, Qt::CaseInsensitive);
}

}  // namespace plorvane
