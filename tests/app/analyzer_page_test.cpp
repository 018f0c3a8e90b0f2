/*
 * Qt test cases for the icon analyzer page: loading icons that WriteSampleIcon writes or that are
 * built byte by byte, stepping through entries, the report text and its translations, previews,
 * saving, selecting and copying the report, and the handling of foreign or damaged files. Each
 * case builds a page on a throwaway host widget and writes its files into FFolder, one temporary
 * folder shared by the whole run. Raw bytes are edited at known ICO offsets, with a 6-byte header
 * followed by 16-byte directory entries, to make cut, mismatched or huge files. main runs the
 * cases under TPlorvaneApplication, whose handling of escaped exceptions the last case checks.
 */
#include "app/analyzer/analyzer_page.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QtEndian>

#include "app/analyzer/report_view.h"
#include "app/main/application.h"
#include "app/widgets/message_box.h"
#include "icon_fixture.h"

using namespace plorvane;

class AnalyzerPageTest : public QObject {
  Q_OBJECT

  QTemporaryDir FFolder;

  // Aborts the whole run with qFatal when the file cannot be written, because every later check on
  // it would be meaningless.
  QString Write(const QString& name, const std::vector<int>& sides, bool png256 = false) {
    const QString path = FFolder.filePath(name);
    if (!WriteSampleIcon(path, sides, png256)) qFatal("cannot write %s", qPrintable(path));
    return path;
  }

  // The edit shows "n / count" with n counted from 1, or "0" when no icon is loaded.
  static QString IndexText(const TIconAnalyzerPage& page) { return page.imageNumberEdit->text(); }

 private slots:
  void cleanup() { TMessageBox::ResetPreparedAnswers(); }

  void StartsEmpty() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    QCOMPARE(IndexText(page), QString("0"));
    QVERIFY(page.reportView->Text().isEmpty());
    QVERIFY(page.previewPicture->Picture().isNull());
    // Both report scroll bars are always shown, even for an empty report.
    QCOMPARE(page.reportView->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(page.reportView->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  }

  void ThreeImagesStepThroughAndStopAtTheEnds() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    page.LoadIconForAnalysis(Write("three.ico", {16, 32, 48}));
    QCOMPARE(IndexText(page), QString("1 / 3"));
    QCOMPARE(page.imageSizeLabel->text(), QString("(16 x 16 x 32 bit)"));
    // Stepping is clamped at both ends instead of wrapping around.
    page.previousImageButton->click();  // previous on the first changes nothing
    QCOMPARE(IndexText(page), QString("1 / 3"));
    page.lastImageButton->click();
    QCOMPARE(IndexText(page), QString("3 / 3"));
    // The Tag property holds the index counted from 0, so "3 / 3" carries Tag 2.
    QCOMPARE(page.imageNumberEdit->property("Tag").toInt(), 2);
    QCOMPARE(page.imageSizeLabel->text(), QString("(48 x 48 x 32 bit)"));
    page.nextImageButton->click();  // next on the last changes nothing
    QCOMPARE(IndexText(page), QString("3 / 3"));
    page.previousImageButton->click();
    QCOMPARE(IndexText(page), QString("2 / 3"));
    QCOMPARE(page.imageSizeLabel->text(), QString("(32 x 32 x 32 bit)"));
    QCOMPARE(page.previewPicture->Picture().size(), QSize(32, 32));
    QCOMPARE(page.transparencyPicture->Picture().size(), QSize(32, 32));
    page.firstImageButton->click();
    QCOMPARE(IndexText(page), QString("1 / 3"));
  }

  void PngEntryShowsItsOwnSizeAndKeepsItsAlpha() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    // The third argument makes the 256-pixel entry PNG-coded, and its label gains "PNG".
    page.LoadIconForAnalysis(Write("png256.ico", {16, 256}, true));
    page.lastImageButton->click();
    QCOMPARE(page.imageSizeLabel->text(), QString("(256 x 256 x 32 bit PNG)"));
    const QImage picture = page.previewPicture->Picture();
    QCOMPARE(picture.size(), QSize(256, 256));
    // The differing alpha values show that the PNG's alpha is drawn as stored instead of being
    // flattened to opaque.
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 128);
    QCOMPARE(qAlpha(picture.pixel(0, 1)), 255);
    QVERIFY(page.reportView->Text().contains("[Icon #1 PNG image]"));
    page.firstImageButton->click();
    QCOMPARE(page.imageSizeLabel->text(), QString("(16 x 16 x 32 bit)"));
  }

  void ReportHasOneBlockPerImage() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    page.LoadIconForAnalysis(Write("report.ico", {16, 24, 32, 48}));
    const QStringList lines = page.reportView->Text().split('\n');
    // Seven header lines come first; each entry's block has its heading framed by lines of 26
    // asterisks.
    QCOMPARE(lines.mid(0, 7), QStringList({"Icons in file : 4", "", "[ICON HEADER]", "idReserved : 0", "idType : 1",
                                           "idCount : 4", ""}));
    for (int i = 0; i < 4; ++i) {
      const qsizetype at = lines.indexOf(QString("** ICON #%1").arg(i));
      QVERIFY2(at > 0, qPrintable(QString("block %1").arg(i)));
      QCOMPARE(lines[at - 1], QString(26, '*'));
      QCOMPARE(lines[at + 1], QString(26, '*'));
    }
    // Exactly one heading appears per image, none more.
    QCOMPARE(lines.filter(QRegularExpression("^\\*\\* ICON #")).size(), 4);
  }

  void ExtensionRules() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    const QString upper = Write("UPPER.ICO", {16});
    // The extension check ignores case, so ".ICO" loads.
    page.LoadIconForAnalysis(upper);
    QCOMPARE(IndexText(page), QString("1 / 1"));
    // Any other extension is ignored without a message.
    const QString other = FFolder.filePath("three.png");
    QFile::copy(upper, other);
    page.LoadIconForAnalysis(Write("two.ico", {16, 32}));
    // A ".png" path is ignored, and the page keeps two.ico's two entries.
    page.LoadIconForAnalysis(other);
    QCOMPARE(IndexText(page), QString("1 / 2"));
  }

  void SmallImagesAreZoomedByWholeSteps() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    page.LoadIconForAnalysis(Write("zoom.ico", {16, 48, 256}));
    // Zoom factors are whole numbers, falling as images grow: 7 for 16 pixels, 2 for 48 and 1 for
    // 256.
    QCOMPARE(page.previewPicture->Zoom(), 7);
    page.ShowAnalyzedImage(1);
    QCOMPARE(page.previewPicture->Zoom(), 2);
    page.ShowAnalyzedImage(2);
    QCOMPARE(page.previewPicture->Zoom(), 1);
  }

  void PicturesSaveAsPngOrBmp() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    page.LoadIconForAnalysis(Write("save.ico", {32}));
    // The extension chooses the format regardless of case, which the file signatures below
    // confirm: PNG for ".png", "BM" for ".BMP".
    QVERIFY(page.previewPicture->SaveTo(FFolder.filePath("color.png")));
    QVERIFY(page.transparencyPicture->SaveTo(FFolder.filePath("mask.BMP")));
    QFile png(FFolder.filePath("color.png"));
    QFile bmp(FFolder.filePath("mask.BMP"));
    QVERIFY(png.open(QIODevice::ReadOnly) && bmp.open(QIODevice::ReadOnly));
    QCOMPARE(png.read(4), QByteArray("\x89PNG"));
    QCOMPARE(bmp.read(2), QByteArray("BM"));
    QCOMPARE(QImage(FFolder.filePath("color.png")).size(), QSize(32, 32));
  }

  QString WriteBytes(const QString& name, const QByteArray& bytes) {
    QFile file(FFolder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
      qFatal("cannot write %s", qPrintable(name));
    return file.fileName();
  }

  // An unreadable file gives an empty array instead of failing.
  QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // A file that cannot be read or is not an icon raises its reason (the application's error box
  // shows it) and the page keeps the icon it showed.
  void FilesThatAreNotIconsAreRejectedAndThePageKept() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    page.LoadIconForAnalysis(Write("good.ico", {16, 32, 48}));
    page.ShowAnalyzedImage(1);
    const QString report = page.reportView->Text();

    QByteArray cursor = ReadBytes(FFolder.filePath("good.ico"));
    // Byte 2 is the low byte of the header's type word (reserved word at 0, type at 2); 2 turns
    // the icon into a cursor type.
    cursor[2] = 2;
    QByteArray typeZero = cursor;
    typeZero[2] = 0;
    const struct {
      QString Name;
      QByteArray Bytes;
      QString Message;  // after the file's path
    } cases[] = {
        {"cursor.ico", cursor, " is not an icon file: its type word is 2, an icon's is 1."},
        {"zero.ico", typeZero, " is not an icon file: its type word is 0, an icon's is 1."},
        {"notes.ico", "Some notes that were renamed by mistake.\n", " is not an icon file."},
        {"short.ico", QByteArray("\0\0\1", 3), " is not an icon file."},
    };
    for (const auto& c : cases) {
      const QString path = WriteBytes(c.Name, c.Bytes);
      QString message;
      try {
        // Rejections arrive as exceptions whose text begins with the file's native path.
        page.LoadIconForAnalysis(path);
      } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
      }
      QCOMPARE(message, QDir::toNativeSeparators(path) + c.Message);
      // After each rejection the page still shows entry 2 of good.ico, with the same report and a
      // 32 x 32 preview.
      QCOMPARE(IndexText(page), QString("2 / 3"));
      QCOMPARE(page.reportView->Text(), report);
      QCOMPARE(page.previewPicture->Picture().size(), QSize(32, 32));
    }
    // A missing file also throws and leaves the page as it was.
    QVERIFY_THROWS_EXCEPTION(std::exception, page.LoadIconForAnalysis(FFolder.filePath("missing.ico")));
    QCOMPARE(IndexText(page), QString("2 / 3"));
  }

  // A damaged icon loads: the report covers every entry read, the damage is said above it, and an
  // image that cannot be drawn says why in place of its picture while the others are drawn.
  void DamagedIconIsReportedAndItsSoundImagesShown() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    const QByteArray whole = ReadBytes(Write("whole.ico", {16, 32, 48}));
    const auto offset = [&whole](int image) {
      // Reads an entry's image offset: entries start after the 6-byte header, 16 bytes each, with
      // the offset at byte 12; for image 2 that is byte 6 + 32 + 12 = 50.
      return static_cast<qsizetype>(qFromLittleEndian<quint32>(whole.constData() + 6 + image * 16 + 12));
    };
    // Image 1's rows cut short by a byte in place; image 2's bitmap header cut off by the end.
    QByteArray bytes = whole.left(offset(2) + 20);
    // Byte 8 of entry 1 is the low byte of its Bytes in Res field; zeroing it makes that field
    // disagree with the image's layout.
    bytes[6 + 16 + 8] = 0;  // image 1: Bytes in Res no longer its layout
    // 40 header bytes plus 32 * 32 * 4 = 4096 pixel bytes, less one, so the color rows end one
    // byte short.
    const QByteArray rowsShort = whole.left(offset(1) + 40 + 32 * 32 * 4 - 1);
    page.LoadIconForAnalysis(WriteBytes("cut.ico", bytes));
    QVERIFY(!page.damageLabel->isHidden());
    QCOMPARE(page.damageLabel->text(), QString("This icon file is damaged: Icon image 2: its bitmap header at offset "
                                               "%1 needs 40 bytes, but the file has %2")
                                           .arg(offset(2))
                                           .arg(bytes.size()));
    const QStringList lines = page.reportView->Text().split('\n');
    for (const char* heading : {"** ICON #0", "** ICON #1", "** ICON #2", "[Icon #2 DirEntry]"})
      QVERIFY2(lines.contains(heading), qPrintable(heading));
    // 16 x 16 at 32 bits: 40 + 1024 pixel bytes + 16 mask rows of 4 bytes = 1128; for 32 x 32 it
    // is 40 + 4096 + 128 = 4264.
    QVERIFY(lines.contains("Layout size   :  1128, matches Bytes in Res"));
    QVERIFY(lines.filter(QRegularExpression("^Layout size   :  4264, does not match Bytes in Res$")).size() == 1);
    QCOMPARE(lines.filter(QRegularExpression("^Not read       : its bitmap header at offset")).size(), 1);
    QCOMPARE(IndexText(page), QString("1 / 3"));
    // The first image is drawn even though a later one is damaged.
    QCOMPARE(page.previewPicture->Picture().size(), QSize(16, 16));

    page.lastImageButton->click();
    QCOMPARE(IndexText(page), QString("3 / 3"));
    // The undrawable image shows neither picture; its reason takes the picture's place and the
    // size label is empty.
    QVERIFY(page.previewPicture->Picture().isNull());
    QVERIFY(page.transparencyPicture->Picture().isNull());
    QCOMPARE(page.previewPicture->Message(),
             QString("This image cannot be drawn: its bitmap header at offset %1 needs 40 "
                     "bytes, but the file has %2")
                 .arg(offset(2))
                 .arg(bytes.size()));
    QCOMPARE(page.imageSizeLabel->text(), QString());
    page.previousImageButton->click();
    // Going back to a sound image draws it and clears the message.
    QCOMPARE(page.previewPicture->Picture().size(), QSize(32, 32));
    QVERIFY(page.previewPicture->Message().isEmpty());

    // Rows cut short: the headers are whole, the image says why it cannot be drawn.
    page.LoadIconForAnalysis(WriteBytes("rows.ico", rowsShort));
    page.ShowAnalyzedImage(1);
    QVERIFY(
        page.previewPicture->Message().startsWith("This image cannot be drawn: its 32 x 32 pixels at 32 bits need"));
    // Here the headers are whole, so the size label is still filled although the picture is not
    // drawn.
    QCOMPARE(page.imageSizeLabel->text(), QString("(32 x 32 x 32 bit)"));

    // A sound icon after a damaged one says nothing of damage.
    page.LoadIconForAnalysis(FFolder.filePath("whole.ico"));
    // Loading a sound icon hides the damage label again.
    QVERIFY(page.damageLabel->isHidden());
  }

  // The report in German and French: labels, headings and words in the language, every number
  // and the format's own field names as they were, the colons where they stood.
  void ReportIsShownInTheInterfaceLanguage_data() {
    // Each row names a translation file and the image size label expected in that language.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("size");
    QTest::newRow("German") << "plorvane_de.qm"
                            << "(16 x 16 x 32 Bit)";
    QTest::newRow("French") << "plorvane_fr.qm"
                            << "(16 x 16 x 32 bits)";
  }

  void ReportIsShownInTheInterfaceLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, size);
    QWidget host;
    TIconAnalyzerPage page(&host);
    page.LoadIconForAnalysis(Write("languages.ico", {16, 256}, true));
    const QStringList english = page.reportView->Text().split('\n');
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PLORVANE_BINARY_DIR) + "/app/data/lang/" + language));
    // Installing a translator makes the page rebuild its texts; QTRY waits because the label is
    // updated through an event.
    QCoreApplication::installTranslator(&translator);
    const QStringList shown = page.reportView->Text().split('\n');
    QTRY_COMPARE(page.imageSizeLabel->text(), size);
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(page.imageSizeLabel->text(), QString("(16 x 16 x 32 bit)"));
    // After the translator is removed, the English report returns line for line.
    QCOMPARE(page.reportView->Text().split('\n'), english);

    // Translation keeps every line, so the lines pair up by index.
    QCOMPARE(shown.size(), english.size());
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    // Lines that may stay unchanged: blank lines, asterisk rules, headings, id fields, PPM, Bytes
    // in Res, Compression and RGBA lines; every other line must read differently in translation.
    static const QRegularExpression same(QStringLiteral(
        "^(\\s*|\\*+|\\*\\* ICON #\\d+|id\\w+ : \\d+|PPM [xy] .*|Bytes in Res .*|Compression .*|.*: RGBA)$"));
    // Lists every run of digits in order, so numbers must match in both value and sequence.
    const auto numbers = [](const QString& line) {
      QStringList found;
      for (auto match = digits.globalMatch(line); match.hasNext();) found << match.next().captured();
      return found;
    };
    for (qsizetype i = 0; i < english.size(); ++i) {
      const QString where = QString("line %1: %2 | %3").arg(i).arg(english[i], shown[i]);
      QVERIFY2(numbers(shown[i]) == numbers(english[i]), qPrintable(where));
      QVERIFY2(same.match(english[i]).hasMatch() || shown[i] != english[i], qPrintable(where));
      const qsizetype colon = english[i].indexOf(':');
      // If the translated line's first colon comes at or before the English one, it must be
      // exactly there; a colon further right passes. For an English colon at 14, 14 and 16 pass,
      // 10 fails, and no colon at all fails.
      if (colon > 0 && shown[i].indexOf(':') <= colon) QVERIFY2(shown[i].indexOf(':') == colon, qPrintable(where));
    }
  }

  // The largest directory an icon can have, every entry pointing at one 256 x 256 image: each
  // entry is reported and only the image shown is drawn (its time is measured in bench/).
  void LargestDirectoryIsReportedWhole() {
    // 65535 is the largest count the 16-bit count word holds.
    constexpr int count = 65535;
    QByteArray bytes = ReadBytes(Write("one256.ico", {256}));
    const QByteArray entry = bytes.mid(6, 16);
    const QByteArray image = bytes.mid(6 + 16);
    // Header: reserved 0, type 1, count 0xFFFF, each little-endian.
    QByteArray many("\0\0\1\0\xff\xff", 6);
    QByteArray pointing = entry;
    // Every entry points at the single image placed after the whole directory, at 6 + 16 * 65535 =
    // 1048566.
    qToLittleEndian<quint32>(6 + 16 * count, pointing.data() + 12);
    for (int i = 0; i < count; ++i) many += pointing;
    many += image;
    QWidget host;
    TIconAnalyzerPage page(&host);
    page.LoadIconForAnalysis(WriteBytes("many.ico", many));
    QCOMPARE(IndexText(page), QString("1 / 65535"));
    QVERIFY(page.damageLabel->isHidden());
    const TReportView& report = *page.reportView;
    // Seven header lines plus 39 per entry: 7 + 39 * 65535 = 2555872 lines.
    QCOMPARE(report.LineCount(), size_t{7 + 39 * count});
    // Within the last 39-line block, the final entry's heading sits 37 lines before the end.
    QCOMPARE(report.Line(report.LineCount() - 37), QString("** ICON #65534"));
    QCOMPARE(page.previewPicture->Picture().size(), QSize(256, 256));
    page.lastImageButton->click();
    QCOMPARE(IndexText(page), QString("65535 / 65535"));
    // "65535 / 65535" must fit in the edit with 8 pixels to spare.
    QVERIFY(page.imageNumberEdit->fontMetrics().horizontalAdvance(IndexText(page)) + 8 <=
            page.imageNumberEdit->width());
    QCOMPARE(page.previewPicture->Picture().size(), QSize(256, 256));
  }

  // "Save as..." opens in the icon's folder with a name made from the icon's, and a name typed
  // without an extension gets the one of the chosen type.
  void SaveAsOpensInTheIconsFolderAndAddsTheChosenExtension() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    QDir(FFolder.path()).mkpath("icons");
    page.LoadIconForAnalysis(Write("icons/app.ico", {16, 32}));
    page.ShowAnalyzedImage(1);
    const struct {
      TAnalyzerPicture* Picture;
      QString Offered;
      QString Typed;
      int Type;  // 0 PNG, 1 Bitmap
      QString Saved;
    } cases[] = {
        {page.previewPicture, "app_1_color", "", 0, "app_1_color.png"},
        {page.transparencyPicture, "app_1_mask", "", 1, "app_1_mask.bmp"},
        {page.previewPicture, "app_1_color", "typed", 1, "typed.bmp"},
        {page.previewPicture, "app_1_color", "typed", 0, "typed.png"},
        {page.previewPicture, "app_1_color", "typed.own", 1, "typed.own"},
    };
    for (const auto& c : cases) {
      const std::unique_ptr<QFileDialog> dialog = c.Picture->CreateSaveDialog();
      // A non-native dialog lets the test find its name edit and type combo box by object name.
      dialog->setOption(QFileDialog::DontUseNativeDialog);
      dialog->show();
      // Paths are compared in canonical form, because the temporary folder may be reached through
      // a link.
      QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(FFolder.filePath("icons")).canonicalPath());
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      auto* type = dialog->findChild<QComboBox*>("fileTypeCombo");
      QVERIFY(name != nullptr && type != nullptr);
      // The offered name is the icon's base name, the entry index and "color" or "mask".
      QCOMPARE(name->text(), c.Offered);
      // Chosen as a user does (the dialog follows the combo box's activation).
      if (c.Type == 1) QTest::keyClick(type, Qt::Key_Down);
      QCOMPARE(type->currentIndex(), c.Type);
      // An empty Typed keeps the offered name; "typed.own" keeps its own extension, while a bare
      // name gets the one of the chosen type.
      if (!c.Typed.isEmpty()) name->setText(c.Typed);
      QMetaObject::invokeMethod(dialog.get(), "accept");
      QCOMPARE(dialog->result(), int(QDialog::Accepted));
      QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), c.Saved);
    }
  }

  // The report is read-only text that a user selects by lines with the mouse (Shift extends) or
  // Ctrl+A and copies with Ctrl+C.
  void ReportLinesAreSelectedAndCopied() {
    QWidget host;
    TIconAnalyzerPage page(&host);
    page.LoadIconForAnalysis(Write("copy.ico", {16, 32}));
    TReportView* view = page.reportView;
    view->resize(400, 300);
    QCOMPARE(view->SelectedText(), QString());
    const int lineHeight = view->fontMetrics().lineSpacing();
    // Lines start 4 pixels down: the click at 2.5 line heights lands on the third line and the
    // Shift-click just past 5 line heights on the sixth, selecting the header heading and its
    // three fields.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(20, 4 + 2 * lineHeight + lineHeight / 2));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(20, 4 + 5 * lineHeight + 1));
    QCOMPARE(view->SelectedText(), QString("[ICON HEADER]\nidReserved : 0\nidType : 1\nidCount : 2"));
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), view->SelectedText());
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), view->Text());
    QVERIFY(view->Text().startsWith("Icons in file : 2\n\n[ICON HEADER]"));
    // Scrolled to the end, the last line is in sight.
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    // Counts the whole rows that fit below the 4-pixel margin; at the end, the top line plus those
    // rows reaches the line count.
    const int rows = (view->viewport()->height() - 4) / lineHeight;
    QCOMPARE(view->TopLine() + rows, int(view->LineCount()));
  }

  // An exception that escapes any event handler is shown in the program's message box with its
  // message, and the object goes on handling events.
  void EscapedExceptionIsShownAndTheWindowStaysUsable() {
    struct TThrowing : QObject {
      int Handled = 0;
      bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        // Only the first User event throws; later ones are handled normally.
        if (++Handled == 1) throw std::runtime_error("The icon holds no images");
        return true;
      }
    } receiver;
    TMessageBox::PrepareAnswer(QMessageBox::Ok);
    QEvent first(QEvent::User);
    // The throwing event reports false, and its exception text goes into one message box.
    QCOMPARE(QApplication::sendEvent(&receiver, &first), false);
    QCOMPARE(TMessageBox::AnsweredTexts(), std::deque<QString>{"The icon holds no images"});
    QEvent second(QEvent::User);
    // The same object handles the next event normally, with no further box.
    QCOMPARE(QApplication::sendEvent(&receiver, &second), true);
    QCOMPARE(receiver.Handled, 2);
    QCOMPARE(TMessageBox::AnsweredTexts().size(), size_t{1});
  }
};

int main(int argc, char** argv) {
  // TPlorvaneApplication is used instead of a plain QApplication, because the last case expects
  // its message box for escaped exceptions.
  TPlorvaneApplication app(argc, argv);
  AnalyzerPageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "analyzer_page_test.moc"
