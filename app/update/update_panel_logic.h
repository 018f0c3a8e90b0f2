#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace plorvane {

// The port typed on the proxy page read as a number: every character after the first that is
// not a digit is dropped, the first is dropped unless it is a digit or "-", and the rest is read
// as a decimal number; empty or unreadable gives 0 ("8o80" is 880).
int64_t ReadProxyPort(const QString& typed);

// Why the proxy entries cannot be used, or nothing when they can: the server must be named and
// hold no blanks, the port (as ReadProxyPort reads it) must be 0 (the proxy's default) to 65535.
std::optional<QString> ProxyEntryProblem(const QString& server, int64_t port);

// The percentage of a transfer, rounded to the nearest integer; 0 when the maximum is 0.
int ProgressPercent(uint32_t position, uint32_t maximum);

// The progress bar shows a moving marquee below 5 percent and the real position from there on.
inline bool ProgressIsMarquee(int percent) { return percent < 5; }

// `text` followed by the link to the homepage: text + "<br><br><b><a href="URL">" + caption + "</a></b>".
QString HomepageLink(const QString& text, const QString& homepage_url, const QString& caption);

// Replaces every occurrence of `placeholder` (letter case ignored) by `value`.
QString ReplacePlaceholder(QString text, const QString& placeholder, const QString& value);

}  // namespace plorvane
