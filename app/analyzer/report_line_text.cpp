/*
 * Translates the lines of the English icon structure report into the current language, one line at
 * a time. A line is first tried against whole-line patterns that carry numbers; failing those, a
 * "label : value" line has its label looked up in a fixed list, translated and padded so the colon
 * keeps its column, and its value translated when it is a known word or pattern. A line that
 * matches nothing comes back unchanged. The QT_TRANSLATE_NOOP markers let the translation tools
 * collect the strings, and Translate looks each one up at run time under the same context.
 */
#include "app/analyzer/report_line_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>

namespace plorvane {

namespace {

// Must match the context in the QT_TRANSLATE_NOOP markers, or every lookup misses and returns the
// English.
constexpr char kContext[] = "plorvane::IconReport";

// The labels of the report's "label : value" lines.
constexpr std::array kLabels = {
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Icons in file"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Icon number"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Width"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Height"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Height x 2"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Color Count"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Reserved"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Planes"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Bit Count"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Bytes in Res"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Image OffSet"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Size"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Pixel Bit Count"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Compression"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Size Image"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "PPM x"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "PPM y"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Colors used"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Important Clrs"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Bit Depth"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Color Type"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "PNG header"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Not read"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Calculated"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Layout size"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Pos Next Icon"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Current File Pos"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Calculated Pos"),
};

// Whole values that are words, not numbers.
constexpr std::array kValues = {
    QT_TRANSLATE_NOOP("plorvane::IconReport", "damaged"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "unknown, the image's header gives no valid layout"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Gray"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Palette"),
    QT_TRANSLATE_NOOP("plorvane::IconReport", "Gray + alpha"),
};

// Lines that carry a number inside their text.
struct TPattern {
  // The English text with its placeholders; Expression captures the same numbers in the same
  // order, so the first group fills %1.
  const char* English;  // with the number as %1 (and %2)
  const char* Expression;
};
constexpr std::array kPatterns = {
    TPattern{QT_TRANSLATE_NOOP("plorvane::IconReport", "[ICON HEADER]"), R"(^\[ICON HEADER\]$)"},
    TPattern{QT_TRANSLATE_NOOP("plorvane::IconReport", "** ICON #%1"), R"(^\*\* ICON #(\d+)$)"},
    TPattern{QT_TRANSLATE_NOOP("plorvane::IconReport", "[Icon #%1 DirEntry]"), R"(^\[Icon #(\d+) DirEntry\]$)"},
    TPattern{QT_TRANSLATE_NOOP("plorvane::IconReport", "[Icon #%1 BitMapInfo]"), R"(^\[Icon #(\d+) BitMapInfo\]$)"},
    TPattern{QT_TRANSLATE_NOOP("plorvane::IconReport", "[Icon #%1 PNG image]"), R"(^\[Icon #(\d+) PNG image\]$)"},
    TPattern{QT_TRANSLATE_NOOP("plorvane::IconReport", "[Icon #%1 Calc]"), R"(^\[Icon #(\d+) Calc\]$)"},
    TPattern{QT_TRANSLATE_NOOP("plorvane::IconReport", "No following Icon"), R"(^No following Icon$)"},
    TPattern{QT_TRANSLATE_NOOP("plorvane::IconReport", "%1, matches Bytes in Res"), R"(^(\d+), matches Bytes in Res$)"},
    TPattern{QT_TRANSLATE_NOOP("plorvane::IconReport", "%1, does not match Bytes in Res"),
             R"(^(\d+), does not match Bytes in Res$)"},
};

QString Translate(const char* english) { return QCoreApplication::translate(kContext, english); }

// The pattern's translation with its numbers, or a null string where `text` does not match it.
QString FromPattern(size_t index, const QString& text) {
  // Compiled once on the first call, at the same indices as kPatterns.
  static const auto expressions = [] {
    std::array<QRegularExpression, kPatterns.size()> built;
    for (size_t i = 0; i < kPatterns.size(); ++i) built[i].setPattern(QString::fromLatin1(kPatterns[i].Expression));
    return built;
  }();
  const QRegularExpressionMatch match = expressions[index].match(text);
  if (!match.hasMatch()) return {};
  QString result = Translate(kPatterns[index].English);
  // The captured groups fill the placeholders in order: "** ICON #3" becomes the translation of
  // "** ICON #%1" with 3.
  for (int group = 1; group <= match.lastCapturedIndex(); ++group) result = result.arg(match.captured(group));
  return result;
}

// The first pattern's translation that matches `text`, or a null string.
QString FromPatterns(const QString& text) {
  for (size_t i = 0; i < kPatterns.size(); ++i)
    if (QString translated = FromPattern(i, text); !translated.isNull()) return translated;
  return {};
}

QString ValueText(const QString& value) {
  for (const char* word : kValues)
    if (value == QLatin1String(word)) return Translate(word);
  if (QString text = FromPatterns(value); !text.isNull()) return text;
  return value;
}

}  // namespace

QString ReportLineText(const QString& line) {
  if (QString text = FromPatterns(line); !text.isNull()) return text;
  const qsizetype colon = line.indexOf(QLatin1Char(':'));
  // A line with no colon, or one that starts with a colon, is not a label line and is returned
  // unchanged.
  if (colon <= 0) return line;
  const QString label = line.left(colon).trimmed();
  for (const char* known : kLabels) {
    if (label != QLatin1String(known)) continue;
    // The translated label keeps the colon's column where it fits; the value keeps its spacing.
    const qsizetype column = std::max(colon, Translate(known).size() + (colon > label.size() ? 1 : 0));
    const QString rest = line.mid(colon + 1);
    qsizetype gap = 0;
    while (gap < rest.size() && rest[gap] == QLatin1Char(' ')) ++gap;
    return Translate(known).leftJustified(column) + QLatin1Char(':') + rest.left(gap) + ValueText(rest.mid(gap));
  }
  // A label outside the known list leaves the whole line unchanged.
  return line;
}

}  // namespace plorvane
