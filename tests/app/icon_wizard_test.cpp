/*
 * These tests drive the icon wizard against a real main window, without mocks. They cover opening
 * it from the side button, page order, button captions and hints, and the controls it borrows from
 * the main window and puts back on close. They also run whole conversions, close the wizard during
 * a run, check page layout in three languages, and exercise the start switch and live translation.
 * A temporary settings folder and three pictures, written once in initTestCase, are shared by all
 * tests. Before each test, init deletes the settings file and clears the prepared message-box
 * answers. A message box raised by a click answers at once only if PrepareAnswer was called before
 * that click.
 */
#include "app/wizard/icon_wizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

#include "app/help/contact_window.h"
#include "app/language/language.h"
#include "app/main/hint_box.h"
#include "app/main/main_window.h"
#include "app/pages/conversion_page.h"
#include "app/pages/file_queue.h"
#include "app/pages/icon_options_page.h"
#include "app/widgets/message_box.h"
#include "app/widgets/option_widgets.h"
#include "app_test_support.h"
#include "engine/converter.h"
#include "engine/direct_icon.h"
#include "queue_test_support.h"

using namespace plorvane;
using namespace plorvane::test;

namespace {

// A few of the wizard's texts in another language, enough to see where captions come from.
class TestTranslator : public QTranslator {
 public:
  // Answers only in the TIconWizard context, and only for four source texts. The empty result for
  // anything else lets the original text stand. This is enough to tell whether a caption is
  // re-read through translation.
  QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (QLatin1String(context) != QLatin1String("plorvane::TIconWizard")) return {};
    const QString source = QString::fromUtf8(sourceText);
    if (source == "&NEXT") return "&WEITER";
    if (source == "&FINISH") return "&FERTIG";
    if (source == "&RUN AGAIN") return "&NOCHMAL";
    if (source == "Resolution") return "Auflösung";
    return {};
  }
  // Overridden because nothing is loaded into this translator, which would make the base class
  // report it as empty.
  bool isEmpty() const override { return false; }
};

// A snapshot of where a control sits: its parent, its geometry and its hidden flag. It is compared
// before and after the wizard borrows the control.
struct TPlacement {
  QWidget* Parent;
  QRect Geometry;
  bool Hidden;
};

TPlacement PlacementOf(const QWidget* control) {
  return {control->parentWidget(), control->geometry(), control->isHidden()};
}

// Opens the wizard from the main window's side button, as a user does.
TIconWizard& OpenWizard(TPlorvaneMainForm& form) {
  // The side button is passed as the sender, as a click would pass it. processEvents lets the
  // pending events of the opening run before the wizard is returned.
  form.LaunchIconWizard(form.wizardButton);
  QCoreApplication::processEvents();
  return *form.IconWizard();
}

void AdvanceTo(TIconWizard& wizard, QWidget* page) {
  // At most six clicks, which is as many as the wizard has pages. If a click cannot move on, for
  // example on an empty queue, the loop still ends, and the caller's own check catches the wrong
  // page.
  for (int step = 0; step < 6 && wizard.CurrentPage() != page; ++step) wizard.nextButton->click();
}

}  // namespace

class IconWizardTest : public QObject {
  Q_OBJECT

 private:
  // Initialised as a member, so the temporary settings folder is in place before any test slot
  // runs.
  QTemporaryDir& FSettingsFolder = UseTemporarySettings();
  QTemporaryDir FPictures;
  QStringList FPicturePaths;

  // Builds a main window with the three shared pictures queued and the destination set, ready for
  // a run.
  std::unique_ptr<TPlorvaneMainForm> WindowWithQueue(const QString& destination) {
    auto form = OpenQueueWindow();
    for (const QString& path : FPicturePaths) form->FileQueuePage->AddFileToQueue(path);
    form->IconOptionsPage->destinationFolderEdit->setText(destination);
    return form;
  }

 private slots:
  // Three pictures of different sizes, in two formats, are written once and reused by every test.
  void initTestCase() {
    QuietOpacityWarnings();
    const QDir folder(FPictures.path());
    FPicturePaths = {WritePicture(folder, "one.png", 40, 30), WritePicture(folder, "two.bmp", 64, 64),
                     WritePicture(folder, "three.png", 300, 120)};
  }
  // Each test starts from default settings, and no answer prepared by an earlier test can be used
  // up by this one.
  void init() {
    QFile::remove(SettingsFilePath(FSettingsFolder));
    TMessageBox::ResetPreparedAnswers();
  }

  // Tags 0 to 5 are the pages in order. Tag 6 is no page and must turn both buttons off. Only the
  // processing page depends on whether the run has ended.
  void ButtonStates_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("runEnded");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("caption");
    QTest::newRow("start") << 0 << false << false << true << int(TWizardButtons::NextText);
    QTest::newRow("file list") << 1 << false << true << true << int(TWizardButtons::NextText);
    QTest::newRow("transparency") << 3 << false << true << true << int(TWizardButtons::NextText);
    QTest::newRow("destination") << 4 << false << true << true << int(TWizardButtons::FinishText);
    QTest::newRow("processing, running") << 5 << false << false << false << int(TWizardButtons::KeepCaption);
    QTest::newRow("processing, run ended") << 5 << true << false << true << int(TWizardButtons::RunAgainText);
    QTest::newRow("no such page") << 6 << false << false << false << int(TWizardButtons::KeepCaption);
  }
  void ButtonStates() {
    QFETCH(int, tag);
    QFETCH(bool, runEnded);
    const TWizardButtons state = WizardButtonState(tag, runEnded);
    // QTEST fetches the expected value by the column name given and compares it.
    QTEST(state.BackEnabled, "back");
    QTEST(state.NextEnabled, "next");
    QTEST(int(state.Caption), "caption");
  }

  void FilterDescriptions() {
    // Index 6 gives the longest text. Index 7, negative indexes and indexes out of range all fall
    // back to the plain stretching text.
    QCOMPARE(FilterDescription(0), QString("This filter is also relatively fast and produces smooth image."));
    QCOMPARE(FilterDescription(6),
             QString("Resizing with this algorithm produces no sharp transitions and tends to be a good compromise "
                     "between the \"ringing\" effect of Lanczos and \"blurring\" of other methods.The Mitchell "
                     "algorithm produces good results when enlarging pictures. It is also one of the slower "
                     "filters."));
    const QString none =
        "The image is simply stretched to the new size. This is the fastest method but produces the "
        "least smoothing.";
    for (int index : {7, -1, 42}) QCOMPARE(FilterDescription(index), none);

    // The memo follows the main window's filter choice while the wizard shows.
    auto form = OpenQueueWindow();
    TIconWizard& wizard = OpenWizard(*form);
    // Settings were removed in init, so the main window's filter combo starts at index 5, and the
    // wizard's memo shows that description.
    QCOMPARE(wizard.filterDescriptionText->toPlainText(), FilterDescription(5));
    // Changing the main window's combo must update the memo while the wizard is open.
    form->IconOptionsPage->filterCombo->setCurrentIndex(2);
    QCOMPARE(wizard.filterDescriptionText->toPlainText(), FilterDescription(2));
    wizard.close();
  }

  void PagesInOrderWithTheirButtonsAndHints() {
    auto form = OpenQueueWindow();
    TIconWizard& wizard = OpenWizard(*form);
    QVERIFY(wizard.isVisible());
    QVERIFY(!form->isVisible());
    QVERIFY(form->wizardButton->isChecked());
    QCOMPARE(wizard.CurrentPage(), wizard.startPage);
    QVERIFY(!wizard.backButton->isEnabled());
    QCOMPARE(wizard.nextButton->text(), QString("&NEXT"));
    QCOMPARE(wizard.NextPageHint, QString("File List"));

    // An empty queue keeps the user on the file list with a warning.
    wizard.nextButton->click();
    QCOMPARE(wizard.CurrentPage(), wizard.fileListPage);
    // The answer is prepared before the click, so the warning returns Ok at once instead of
    // blocking. AnsweredTexts keeps its text for the check.
    TMessageBox::PrepareAnswer(QMessageBox::Ok);
    wizard.nextButton->click();
    QCOMPARE(wizard.CurrentPage(), wizard.fileListPage);
    QCOMPARE(TMessageBox::AnsweredTexts().back(), QString("No Files selected."));

    form->FileQueuePage->AddFileToQueue(FPicturePaths.front());
    // Once a file is queued, the file list lets the wizard pass, and AdvanceTo reaches the
    // destination page.
    AdvanceTo(wizard, wizard.destinationPage);
    QCOMPARE(wizard.CurrentPage(), wizard.destinationPage);
    QCOMPARE(wizard.nextButton->text(), QString("&FINISH"));
    QVERIFY(wizard.backButton->isEnabled());
    QCOMPARE(wizard.NextPageHint, QString("Start Icon Processing"));
    QCOMPARE(wizard.PrevPageHint, QString("Transparency and Color Settings"));
    // The hint box shows the button's hint with the neighbouring page's name.
    QEvent enter(QEvent::Enter);
    // The Enter event is sent straight to each button, so the hint box is updated without a real
    // pointer.
    QCoreApplication::sendEvent(wizard.backButton, &enter);
    QCOMPARE(form->HintBox->LastText(), QString("<b>Back to Previous Step</b>:  Transparency and Color Settings"));
    QCoreApplication::sendEvent(wizard.nextButton, &enter);
    QCOMPARE(form->HintBox->LastText(), QString("<b>Next Step</b>: <br>Start Icon Processing"));

    // A pointer resting on BACK while it is clicked sees the page it leads to now.
    wizard.backButton->setAttribute(Qt::WA_UnderMouse);
    wizard.backButton->click();
    QCOMPARE(wizard.CurrentPage(), wizard.transparencyPage);
    QCOMPARE(wizard.nextButton->text(), QString("&NEXT"));
    QCOMPARE(form->HintBox->LastText(), QString("<b>Back to Previous Step</b>:  Resolution and Filter Options"));
    wizard.backButton->setAttribute(Qt::WA_UnderMouse, false);
    wizard.close();
  }

  // Opened from the settings page's start button, the wizard leaves the side wizard button
  // unchecked and the settings button checked.
  void StartPagePictureOpensWithoutHighlight() {
    auto form = OpenQueueWindow();
    form->settingsButton->click();
    form->startWizardButton->click();
    QCoreApplication::processEvents();
    TIconWizard* wizard = form->ExistingIconWizard();
    QVERIFY(wizard != nullptr && wizard->isVisible());
    QVERIFY(!form->isVisible());
    QVERIFY(form->settingsButton->isChecked());
    QVERIFY(!form->wizardButton->isChecked());
    wizard->close();
  }

  // Every borrowed control is back in its parent at its place after each close, and the main
  // window comes back where the wizard was, on its file queue page.
  void BorrowedControlsGoHome() {
    auto form = OpenQueueWindow();
    form->FileQueuePage->AddFileToQueue(FPicturePaths.front());
    QCoreApplication::processEvents();
    TIconWizard& wizard = OpenWizard(*form);
    QHash<QWidget*, TPlacement> before;
    // At first only the home parents are recorded. Full placements are taken after one
    // open-and-close cycle, and two more rounds must then reproduce them exactly, so repeated
    // borrowing cannot drift.
    for (const auto& item : wizard.BorrowedControls) before.insert(item->Control, {item->HomeParent, {}, {}});
    // The wizard borrows more than forty controls, among them the hint label, the filter combo and
    // the progress bar.
    QVERIFY(before.size() > 40);
    QVERIFY(before.contains(form->hintLabel) && before.contains(form->IconOptionsPage->filterCombo) &&
            before.contains(form->ConversionPage->progressBar));
    wizard.closeWizardButton->click();
    QCoreApplication::processEvents();
    for (auto it = before.begin(); it != before.end(); ++it) it.value() = PlacementOf(it.key());

    for (int round = 0; round < 2; ++round) {
      OpenWizard(*form);
      QCOMPARE(wizard.CurrentPage(), wizard.startPage);
      QCOMPARE(int(wizard.BorrowedControls.size()), int(before.size()));
      // While the wizard is open, every borrowed control lives inside the wizard window.
      for (QWidget* control : before.keys()) QCOMPARE(control->window(), &wizard);
      // The wizard is moved by an odd offset, so the main window reappearing at the wizard's place
      // cannot be a coincidence.
      wizard.move(wizard.pos() + QPoint(37, 21));
      const QPoint wizardAt = wizard.pos();
      wizard.closeWizardButton->click();
      QCoreApplication::processEvents();
      QVERIFY(!wizard.isVisible());
      QVERIFY(form->isVisible());
      QCOMPARE(form->pos(), wizardAt);
      QCOMPARE(form->pages->currentWidget(), form->FileQueuePage);
      QVERIFY(form->selectImagesButton->isChecked());
      QVERIFY(wizard.BorrowedControls.empty());
      for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const TPlacement now = PlacementOf(it.key());
        QVERIFY2(now.Parent == it->Parent, qPrintable(it.key()->objectName()));
        QVERIFY2(now.Geometry == it->Geometry, qPrintable(it.key()->objectName()));
        QVERIFY2(now.Hidden == it->Hidden, qPrintable(it.key()->objectName()));
      }
    }
  }

  // On every page the borrowed controls lie inside their panels and do not cover each other.
  void BorrowedControlsFitTheirPages() {
    QTemporaryDir output;
    auto form = WindowWithQueue(output.path());
    TIconWizard& wizard = OpenWizard(*form);
    // Page 0 is checked as opened, and each later page after one click on NEXT. A queue and a
    // destination are set, so every click moves on.
    for (int page = 0; page < 6; ++page) {
      if (page > 0) wizard.nextButton->click();
      QCoreApplication::processEvents();
      QList<QWidget*> shown;
      for (const auto& item : wizard.BorrowedControls) {
        QWidget* control = item->Control;
        // Controls hidden on the current page are not checked for fit or overlap.
        if (!control->isVisibleTo(&wizard) || !control->isVisible()) continue;
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(control->objectName()));
        shown << control;
      }
      for (QWidget* a : shown) {
        for (QWidget* b : shown) {
          // Only controls with the same parent can cover each other, so pairs in different panels
          // are skipped.
          if (a == b || a->parentWidget() != b->parentWidget()) continue;
          QVERIFY2(!a->geometry().intersects(b->geometry()),
                   qPrintable(a->objectName() + " covers " + b->objectName()));
        }
      }
    }
    wizard.close();
  }

  // A whole run from the wizard: both buttons off during the run, "run again" after it leading to
  // the file list with the queue unchanged, and icons the analyzer reads back.
  void RunFromTheWizard() {
    QTemporaryDir output;
    auto form = WindowWithQueue(output.path());
    TIconWizard& wizard = OpenWizard(*form);
    AdvanceTo(wizard, wizard.destinationPage);
    bool buttonsOffDuringRun = true;
    int reports = 0;
    // The hook runs at each progress report. Since the results are checked right after the click,
    // the click returns only once the run has ended.
    form->ConversionPage->OnProgressProcessed = [&] {
      ++reports;
      buttonsOffDuringRun = buttonsOffDuringRun && !wizard.nextButton->isEnabled() && !wizard.backButton->isEnabled() &&
                            wizard.CurrentPage() == wizard.processPage;
    };
    wizard.nextButton->click();
    form->ConversionPage->OnProgressProcessed = nullptr;
    QVERIFY(reports > 0);
    QVERIFY(buttonsOffDuringRun);
    QCOMPARE(wizard.CurrentPage(), wizard.processPage);
    QVERIFY(wizard.nextButton->isEnabled());
    QVERIFY(!wizard.backButton->isEnabled());
    QCOMPARE(wizard.nextButton->text(), QString("&RUN AGAIN"));
    // All three queued pictures are converted.
    QCOMPARE(form->ConversionPage->convertedCount->text(), QString("3"));
    QVERIFY(form->ConversionPage->finishedLabel->isVisibleTo(&wizard));
    // Being activated again does not take the way on away.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&wizard, &activate);
    QVERIFY(wizard.nextButton->isEnabled());

    const QStringList icons = QDir(output.path()).entryList({"*.ico"}, QDir::Files, QDir::Name);
    // Each icon is named after its source, and the listing is sorted by name.
    QCOMPARE(icons, QStringList({"one.ico", "three.ico", "two.ico"}));
    for (const QString& icon : icons) {
      TDirectIcon analyzer;
      analyzer.OpenIconFile(QDir(output.path()).filePath(icon).toStdString());
      // The analyzer reads each icon back and must find seven images in it.
      QCOMPARE(int(analyzer.Count()), 7);
    }

    // RUN AGAIN leads to the file list with the same three files still queued.
    wizard.nextButton->click();
    QCOMPARE(wizard.CurrentPage(), wizard.fileListPage);
    QCOMPARE(form->FileQueuePage->Files(), FPicturePaths);
    QCOMPARE(wizard.nextButton->text(), QString("&NEXT"));
    wizard.close();
  }

  // A destination that cannot be written: the run's warning, no icon, the wizard still usable.
  void RunIntoAFolderThatCannotBeWritten() {
    QTemporaryDir output;
    // The destination is a folder that does not exist. The run must raise one warning and create
    // neither an icon nor the folder.
    auto form = WindowWithQueue(QDir(output.path()).filePath("missing"));
    TIconWizard& wizard = OpenWizard(*form);
    AdvanceTo(wizard, wizard.destinationPage);
    TMessageBox::PrepareAnswer(QMessageBox::Ok);
    wizard.nextButton->click();
    QCOMPARE(TMessageBox::AnsweredTexts().size(), size_t(1));
    QVERIFY(QDir(output.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Dirs).isEmpty());
    QVERIFY(wizard.isVisible());
    // After the failed run, NEXT is still enabled and leads back to the file list.
    QVERIFY(wizard.nextButton->isEnabled());
    wizard.nextButton->click();
    QCOMPARE(wizard.CurrentPage(), wizard.fileListPage);
    wizard.close();
  }

  void CloseGlyphEndsTheProgram() {
    auto form = OpenQueueWindow();
    TIconWizard& wizard = OpenWizard(*form);
    // No settings file exists yet, so its appearance later proves that the close saved the
    // settings.
    QVERIFY(!QFile::exists(SettingsFilePath(FSettingsFolder)));
    // The close glyph ends the program: the main window closes as well, its controls are back
    // home, and CloseApplication stays false afterwards.
    wizard.closeButton->click();
    QVERIFY(!wizard.isVisible());
    QVERIFY(!form->isVisible());
    // The main window was closed: it saved its settings, with its controls back home.
    QVERIFY(QFile::exists(SettingsFilePath(FSettingsFolder)));
    QCOMPARE(form->hintLabel->parentWidget(), form.get());
    QVERIFY(!wizard.CloseApplication);
  }

  // Closing while a run is under way stops its jobs, then closes the wizard: the sources not
  // converted are skipped with the reason, and the icons written are those of converted sources.
  void CloseDuringARun() {
    QTemporaryDir output;
    auto form = WindowWithQueue(output.path());
    TIconWizard& wizard = OpenWizard(*form);
    AdvanceTo(wizard, wizard.destinationPage);
    bool stillShownDuringRun = true;
    // On the first report the hook asks the wizard to close. The wizard must stay shown through
    // the remaining reports, so the close waits until the jobs have stopped.
    form->ConversionPage->OnProgressProcessed = [&] {
      if (wizard.isVisible()) wizard.closeWizardButton->click();
      stillShownDuringRun = stillShownDuringRun && wizard.isVisible();
    };
    wizard.nextButton->click();
    form->ConversionPage->OnProgressProcessed = nullptr;
    QVERIFY(stillShownDuringRun);
    QVERIFY(!wizard.isVisible());
    QVERIFY(form->isVisible());
    // Every source is either converted or skipped. Each skipped one carries the stop reason, and
    // exactly one file is written per converted source.
    QCOMPARE(form->ConversionPage->RunSummary.Converted + form->ConversionPage->RunSummary.Skipped, 3);
    for (const TSourceResult& result : form->ConversionPage->RunSummary.NotConverted)
      QCOMPARE(QString::fromStdString(result.Reason.English()), QString(TPlorvaneConverter::kRunStoppedReason));
    QCOMPARE(QDir(output.path()).entryList(QDir::Files).size(), form->ConversionPage->RunSummary.Converted);
  }

  // Created while the main window shows its folder view, the wizard shows the queue as a list with
  // its buttons and preview, and so does the main window afterwards.
  void CreatedFromTheFolderViewShowsTheList() {
    auto form = OpenQueueWindow();
    // The folder view hides the button panel, which the wizard's file list page needs.
    form->FileQueuePage->ShowFolderView();
    QCOMPARE(form->FileQueuePage->queueViews->currentWidget(), form->FileQueuePage->folderSheet);
    QVERIFY(form->FileQueuePage->buttonPanel->isHidden());
    TIconWizard& wizard = OpenWizard(*form);
    wizard.nextButton->click();
    QCOMPARE(wizard.CurrentPage(), wizard.fileListPage);
    // The wizard switches the queue to the list sheet and shows its buttons and preview. The main
    // window keeps the list after the wizard closes.
    QCOMPARE(form->FileQueuePage->queueViews->currentWidget(), form->FileQueuePage->listSheet);
    for (QWidget* control : std::initializer_list<QWidget*>{
             form->FileQueuePage->buttonPanel, form->FileQueuePage->addImagesButton,
             form->FileQueuePage->removeSelectedButton, form->FileQueuePage->clearListButton,
             form->FileQueuePage->addFolderButton, form->FileQueuePage->previewImage})
      QVERIFY2(control->isVisibleTo(&wizard), qPrintable(control->objectName()));
    wizard.closeWizardButton->click();
    QCoreApplication::processEvents();
    QCOMPARE(form->FileQueuePage->queueViews->currentWidget(), form->FileQueuePage->listSheet);
    QVERIFY(!form->FileQueuePage->buttonPanel->isHidden());
  }

  // Enter closes the wizard on its last page, where " &Close Wizard" is the default button; on the
  // other pages it changes nothing.
  void EnterClosesTheWizardOnItsLastPage() {
    QTemporaryDir output;
    auto form = WindowWithQueue(output.path());
    TIconWizard& wizard = OpenWizard(*form);
    const auto pressEnter = [&wizard] {
      // The key goes to the focused control, so the wizard's default-button handling decides what
      // Enter does.
      QWidget* target = wizard.focusWidget() != nullptr ? wizard.focusWidget() : &wizard;
      QTest::keyClick(target, Qt::Key_Return);
      QCoreApplication::processEvents();
    };
    AdvanceTo(wizard, wizard.resolutionPage);
    pressEnter();
    QVERIFY(wizard.isVisible());
    QCOMPARE(wizard.CurrentPage(), wizard.resolutionPage);
    // On the resolution page, Enter neither closes the wizard nor changes the page, because the
    // close button is not the default there. On the processing page it is.
    QVERIFY(!wizard.closeWizardButton->isDefault());
    AdvanceTo(wizard, wizard.processPage);
    QVERIFY(wizard.closeWizardButton->isDefault());
    pressEnter();
    QVERIFY(!wizard.isVisible());
    QVERIFY(form->isVisible());
  }

  // "Contact Us" of the borrowed About & Help menu shows the page over the wizard, not on the
  // hidden main window.
  void ContactUsShowsThePageOverTheWizard() {
    // Triggered while the wizard is open, "Contact Us" parents the contact window to the wizard
    // and shows its image. Triggered later on the main window, it switches to the main window's
    // own contact sheet.
    auto form = OpenQueueWindow();
    TIconWizard& wizard = OpenWizard(*form);
    form->contactUsAction->trigger();
    QVERIFY(form->ContactWindow != nullptr);
    QVERIFY(form->ContactWindow->isVisible());
    QCOMPARE(form->ContactWindow->parentWidget(), &wizard);
    QVERIFY(form->ContactWindow->findChild<TClickImage*>("cxImage1")->isVisible());
    QVERIFY(wizard.isVisible() && !form->isVisible());
    wizard.close();
    // On the main window the entry shows its own page.
    form->contactUsAction->trigger();
    QCOMPARE(form->pages->currentWidget(), form->contactSheet);
  }

  // After a run with a file that is not converted, with and without its details, every part of
  // the processing page lies inside the page and its text fits its control, in each language.
  void ProcessingPageIsWhollyVisible_data() {
    QTest::addColumn<int>("language");
    // The language numbers are the identifiers that TLanguageManager::Select expects for these
    // three rows.
    QTest::newRow("English") << 1033;
    QTest::newRow("German") << 1031;
    QTest::newRow("French") << 1036;
  }
  void ProcessingPageIsWhollyVisible() {
    QFETCH(int, language);
    QTemporaryDir output;
    auto form = WindowWithQueue(output.path());
    // The language files are scanned from the build folder. Current must report the chosen
    // language before any text is measured.
    TLanguageManager::Instance().ScanForLangFiles(QStringLiteral(PLORVANE_BINARY_DIR) + "/app/data/lang");
    TLanguageManager::Instance().Select(language);
    QCoreApplication::processEvents();
    QCOMPARE(TLanguageManager::Instance().Current(), language);
    // A .png file holding plain text cannot be converted. It makes sure the page shows the "not
    // converted" label and the open-folder button.
    const QString notAPicture = QDir(output.path()).filePath("notes.png");
    QFile file(notAPicture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();
    form->FileQueuePage->AddFileToQueue(notAPicture);
    TIconWizard& wizard = OpenWizard(*form);
    AdvanceTo(wizard, wizard.processPage);
    QCoreApplication::processEvents();
    QVERIFY(form->ConversionPage->notConvertedLabel->isVisible() &&
            form->ConversionPage->openFolderButton->isVisible());
    // The layout is checked once without the details list and once with it.
    for (const bool details : {false, true}) {
      if (details) form->ConversionPage->detailsButton->click();
      QCOMPARE(form->ConversionPage->detailsList->isVisible(), details);
      // The details list stands where "Open Output Directory" and the folder hints were: they wait
      // hidden, no edge of them peeking out below the list.
      QCOMPARE(form->ConversionPage->openFolderButton->isVisible(), !details);
      QCOMPARE(form->ConversionPage->outputFolderHint->isVisible(), !details);
      const QRect page = wizard.processPage->rect();
      // Each direct child of the run panel is mapped into processing-page coordinates and must lie
      // inside the page.
      for (QWidget* control : wizard.runPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible()) continue;
        const QString name = control->objectName();
        QVERIFY2(page.contains(QRect(control->mapTo(wizard.processPage, QPoint(0, 0)), control->size())),
                 qPrintable(name));
        if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && !label->text().isEmpty()) {
          // Wrapping labels must be tall enough for their text at their width. Single-line labels
          // and buttons must be wide enough for their text.
          if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
          else
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name + ": " + label->text()));
        }
        if (auto* button = qobject_cast<QPushButton*>(control))
          QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(name + ": " + button->text()));
      }
    }
    // A second click hides the details and brings the button and the folder hint back.
    form->ConversionPage->detailsButton->click();
    QVERIFY(form->ConversionPage->openFolderButton->isVisible() && form->ConversionPage->outputFolderHint->isVisible());
    wizard.close();
    TLanguageManager::Instance().Select(-1);
  }

  void StartWithTheWizardSwitch_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("wizard");
    // The switch is matched without regard to case and at any position. "/w" is not taken as the
    // switch.
    QTest::newRow("-w") << QStringList{"plorvane", "-w"} << true;
    QTest::newRow("-W after others") << QStringList{"plorvane", "a.png", "-W"} << true;
    QTest::newRow("no switch") << QStringList{"plorvane", "/w"} << false;
  }
  void StartWithTheWizardSwitch() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, wizard);
    TPlorvaneMainForm form;
    ShowFirstWindow(form, arguments);
    QCOMPARE(form.ExistingIconWizard() != nullptr && form.ExistingIconWizard()->isVisible(), wizard);
    QCOMPARE(form.isVisible(), !wizard);
    // Whichever window opens, the settings are in and the first activation's work is done.
    if (wizard) {
      // Even when the wizard opens first, the main window's first activation has run, and its
      // settings, such as the preview pane, are applied.
      QVERIFY(!form.FirstActivation);
      QVERIFY(!form.FileQueuePage->previewImage->isHidden());  // the preview pane is on
      form.ExistingIconWizard()->closeWizardButton->click();
      QVERIFY(form.isVisible());
    }
    form.close();
  }

  void TranslatedCaptions() {
    auto form = OpenQueueWindow();
    TIconWizard& wizard = OpenWizard(*form);
    TestTranslator translator;
    // The language change reaches each window in its own events, later on, hence the QTRY_COMPARE
    // polling.
    QCoreApplication::installTranslator(&translator);
    // The application passes the language change on to each window in events of their own.
    QTRY_COMPARE(wizard.resolutionPanel->title(), QString("Auflösung"));
    // The window is activated before NEXT's caption is read, so its captions are updated by then.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&wizard, &activate);
    QCOMPARE(wizard.nextButton->text(), QString("&WEITER"));
    form->FileQueuePage->AddFileToQueue(FPicturePaths.front());
    form->IconOptionsPage->destinationFolderEdit->setText(FPictures.path());
    AdvanceTo(wizard, wizard.destinationPage);
    QCOMPARE(wizard.nextButton->text(), QString("&FERTIG"));
    // With a picture queued and the pictures folder as destination, FINISH runs one conversion,
    // and the button then shows the translated run-again caption.
    wizard.nextButton->click();
    QCOMPARE(wizard.nextButton->text(), QString("&NOCHMAL"));
    QCoreApplication::removeTranslator(&translator);
    // Removing the translator sends another language change, which brings the original title back.
    QTRY_COMPARE(wizard.resolutionPanel->title(), QString("Resolution"));
    wizard.close();
  }
};

// QTEST_MAIN provides the application object the widgets need and runs every private slot in
// order.
QTEST_MAIN(IconWizardTest)
#include "icon_wizard_test.moc"
