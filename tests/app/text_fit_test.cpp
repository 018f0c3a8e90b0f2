// Walks every window of the program in English, German and French, every page of every page
// stack in turn, and fails where a label's or a button's text needs more room than the control
// has, where such a control reaches out of the panel it stands on, or where two of them overlap.
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

#include "app/folders/images_from_folder_form.h"
#include "app/help/help_window.h"
#include "app/language/language.h"
#include "app/main/main_window.h"
#include "app/pages/conversion_page.h"
#include "app/pages/file_queue.h"
#include "app/pages/icon_options_page.h"
#include "app/settings/settings_store.h"
#include "app/widgets/message_box.h"
#include "app/widgets/option_widgets.h"
#include "app/wizard/icon_wizard.h"
#include "app_test_support.h"
#include "common/paths.h"
#include "queue_test_support.h"

using namespace plorvane;
using namespace plorvane::test;

namespace {

QString Where(const QWidget* widget) {
  QStringList path;
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    path.prepend(w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName());
    if (w->isWindow()) break;
  }
  return path.join('/');
}

// The text as drawn: mnemonic marks removed.
QString Shown(QString text) {
  return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
}

// A control that carries a text a person reads.
bool CarriesText(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget))
    return !label->text().trimmed().isEmpty() && label->pixmap().isNull();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return !button->text().trimmed().isEmpty();
  return false;
}

// The width the text of a one-line label or of a button needs, and the width it has.
std::pair<int, int> NeededAndAvailable(const QWidget* widget) {
  const QFontMetrics metrics = widget->fontMetrics();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    int needed = 0;
    if (Qt::mightBeRichText(label->text())) {
      QTextDocument document;
      document.setDefaultFont(label->font());
      document.setDocumentMargin(0);
      document.setHtml(label->text());
      needed = static_cast<int>(std::ceil(document.idealWidth()));
    } else {
      for (const QString& line : Shown(label->text()).split('\n'))
        needed = std::max(needed, metrics.horizontalAdvance(line));
    }
    return {needed, label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent())};
  }
  const auto* button = qobject_cast<const QAbstractButton*>(widget);
  const int text = metrics.horizontalAdvance(Shown(button->text()));
  const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
  const QStyle* style = button->style();
  if (qobject_cast<const QCheckBox*>(button) != nullptr)
    return {style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button) + icon + text,
            button->width()};
  if (qobject_cast<const QRadioButton*>(button) != nullptr)
    return {style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button) + icon + text,
            button->width()};
  // A push or tool button: the text and its icon between the frame's edges.
  return {text + icon + 6, button->width()};
}

// What does not fit among the controls now shown in `window`.
QStringList ProblemsShown(QWidget* window) {
  QStringList problems;
  const QList<QWidget*> widgets = window->findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    if (!widget->isVisible() || widget->isWindow() || !CarriesText(widget)) continue;
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (label != nullptr && label->wordWrap()) {
      // The height for a width counts the label's whole box (its padding too), as its height does.
      const int needed = label->heightForWidth(label->width());
      if (needed > label->height() + 1)
        problems << QString("%1 \"%2\": needs %3 px of height, has %4")
                        .arg(Where(widget), label->text())
                        .arg(needed)
                        .arg(label->height());
    } else {
      const auto [needed, available] = NeededAndAvailable(widget);
      if (needed > available)
        problems << QString("%1 \"%2\": needs %3 px, has %4")
                        .arg(Where(widget), label ? label->text() : qobject_cast<QAbstractButton*>(widget)->text())
                        .arg(needed)
                        .arg(available);
    }
    // The panel a control stands on shows all of it (a scrolled area shows part of its contents by design).
    QWidget* parent = widget->parentWidget();
    const bool scrolled = parent != nullptr && parent->parentWidget() != nullptr &&
                          (qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) != nullptr ||
                           (parent->parentWidget()->parentWidget() != nullptr &&
                            qobject_cast<QAbstractScrollArea*>(parent->parentWidget()->parentWidget()) != nullptr));
    if (parent != nullptr && !scrolled && !parent->rect().contains(widget->geometry()))
      problems << QString("%1: reaches out of its panel (%2 in %3 x %4)")
                      .arg(Where(widget))
                      .arg(QString("%1,%2 %3x%4")
                               .arg(widget->x())
                               .arg(widget->y())
                               .arg(widget->width())
                               .arg(widget->height()))
                      .arg(parent->width())
                      .arg(parent->height());
  }
  // Two controls with texts on the same panel never overlap.
  for (QWidget* parent : QList<QWidget*>{window} + widgets) {
    if (!parent->isVisible()) continue;
    QList<QWidget*> controls;
    for (QObject* child : parent->children())
      if (auto* w = qobject_cast<QWidget*>(child); w && w->isVisible() && !w->isWindow() && CarriesText(w))
        controls << w;
    for (int i = 0; i < controls.size(); ++i)
      for (int j = i + 1; j < controls.size(); ++j) {
        const QRect common = controls[i]->geometry().intersected(controls[j]->geometry());
        if (common.width() > 1 && common.height() > 1)
          problems << QString("%1 overlaps %2").arg(Where(controls[i]), Where(controls[j]));
      }
  }
  return problems;
}

// The problems of every page of every page stack of `window`, each page shown in turn.
QStringList ProblemsOfAllPages(QWidget* window) {
  QApplication::processEvents();
  QStringList problems = ProblemsShown(window);
  for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
    if (!stack->isVisible()) continue;
    const int shown = stack->currentIndex();
    for (int page = 0; page < stack->count(); ++page) {
      stack->setCurrentIndex(page);
      QApplication::processEvents();
      problems << ProblemsShown(window);
    }
    stack->setCurrentIndex(shown);
  }
  problems.removeDuplicates();
  return problems;
}

}  // namespace

class TextFitTest : public QObject {
  Q_OBJECT

  QTemporaryDir& FSettingsFolder = UseTemporarySettings();

 private slots:
  void initTestCase() {
    QApplication::setApplicationName("Plorvane Pro");
    TLanguageManager::Instance().ScanForLangFiles(QStringLiteral(PLORVANE_BINARY_DIR) + "/app/data/lang");
  }

  void EveryTextFitsItsControl_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1033;
    QTest::newRow("German") << 1031;
    QTest::newRow("French") << 1036;
  }

  void EveryTextFitsItsControl() {
    QFETCH(int, language);
    TSettingsStore::StoreLanguageID(language);
    TPlorvaneMainForm form;
    QCOMPARE(TLanguageManager::Instance().Current(), language);
    form.show();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&form, &activate);
    QStringList problems = ProblemsOfAllPages(&form);

    // The results of a run with a skipped file, the icons beside their sources (the hint that
    // names the options shown), then its details shown.
    {
      const QTemporaryDir sources;
      const QDir dir(sources.path());
      QFile(dir.filePath("notes.txt")).open(QIODevice::WriteOnly);
      form.IconOptionsPage->besideSourcesRadio->setChecked(true);
      form.pages->setCurrentWidget(form.ConversionPage);
      TMessageBox::PrepareAnswer(QMessageBox::Ok);
      form.ConversionPage->RunConversion({WritePicture(dir, "a.png", 24, 24), dir.filePath("notes.txt")});
      QVERIFY(form.ConversionPage->chooseFolderHint->isVisible());
      problems << ProblemsShown(&form);
      form.IconOptionsPage->destinationFolderRadio->setChecked(true);
      form.ConversionPage->detailsButton->click();
      QVERIFY(form.ConversionPage->detailsList->isVisible());
      problems << ProblemsShown(&form);
      // The button stands above the list's right end, however long its caption.
      QCOMPARE(form.ConversionPage->detailsButton->geometry().right(),
               form.ConversionPage->detailsList->geometry().right());
      form.ConversionPage->detailsButton->click();
      problems << ProblemsShown(&form);
      TMessageBox::ResetPreparedAnswers();
    }

    form.ShowAboutWindow();
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && window != &form) problems << ProblemsOfAllPages(window);
    form.CloseSecondaryWindows();

    form.FileQueuePage->ShowImagesFromFolder();
    problems << ProblemsOfAllPages(form.FileQueuePage->imagesFromFolderForm);
    form.FileQueuePage->imagesFromFolderForm->CloseForm();

    // The wizard's pages, stepped through with NEXT as a person does, up to the end of a run of
    // one small picture.
    const QTemporaryDir pictures;
    form.FileQueuePage->AddFileToQueue(WritePicture(QDir(pictures.path()), "small.png", 40, 30));
    form.IconOptionsPage->destinationFolderEdit->setText(pictures.path());
    form.LaunchIconWizard(nullptr);
    TIconWizard& wizard = *form.IconWizard();
    for (int page = 0; page < wizard.pageStack->count(); ++page) {
      if (page > 0) wizard.nextButton->click();
      QApplication::processEvents();
      problems << ProblemsShown(&wizard);
    }
    QCOMPARE(wizard.CurrentPage(), wizard.processPage);
    wizard.close();

    THelpWindow help(LocalizedHelpFile(QStringLiteral(PLORVANE_SOURCE_DIR) + "/docs/help/index.html"));
    help.resize(820, 620);
    help.show();
    problems << ProblemsOfAllPages(&help);

    problems.removeDuplicates();
    for (const QString& problem : problems) qWarning().noquote() << problem;
    QVERIFY2(problems.isEmpty(), qPrintable(QString::number(problems.size()) + " problems, listed above"));
  }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
