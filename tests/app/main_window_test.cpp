/*
 * Tests of the converter's main window, driven through Qt Test: each slot builds a window with
 * OpenWindow or RestartedWindow, works its controls with direct events or setters, then checks the
 * collected converter options, the hint box, the side-button states or the settings written on
 * close, and closes the window again. Settings live in a temporary folder from
 * UseTemporarySettings, and init removes the settings file before every slot, so each test starts
 * from the defaults unless it writes a file itself. The restart tests rely on closing a window to
 * store its values and on the next window reading them at its first show. A message handler
 * installed once drops window-opacity warnings and passes every other message to the handler it
 * replaced.
 */
#include "app/main/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

#include "app/main/command_line.h"
#include "app/main/hint_box.h"
#include "app/main/screenshot_tour.h"
#include "app/main/version_info.h"
#include "app/pages/converter_factory.h"
#include "app/pages/converter_options.h"
#include "app/pages/file_queue.h"
#include "app/pages/icon_options_page.h"
#include "app/pages/settings_page.h"
#include "app/settings/settings_store.h"
#include "app/update/update_dialog.h"
#include "app/update/update_page.h"
#include "app/widgets/option_widgets.h"
#include "app_test_support.h"
#include "common/paths.h"

using namespace plorvane;

namespace {

// Holds the handler that qInstallMessageHandler returned in initTestCase; DropOpacityWarnings
// calls it unchecked, so it is only installed together with setting this.
QtMessageHandler previousHandler = nullptr;
// Swallows only messages containing the opacity text, which a platform without window opacity
// prints; every other message, of any type, reaches the earlier handler unchanged.
void DropOpacityWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains("does not support setting window opacity")) return;
  previousHandler(type, context, text);
}

// Sent with sendEvent, so the widget handles it synchronously before the next line; local and
// scene position (2, 2) and its global mapping put the pointer just inside the widget's top-left
// corner.
void SendEnter(QWidget* widget) {
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
  QCoreApplication::sendEvent(widget, &enter);
}

// A bare Leave event with no position; the hint tests use it to clear what the matching enter set.
void SendLeave(QWidget* widget) {
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(widget, &leave);
}

// A move with no button at widget-local `at`, its global point mapped from it; used where a widget
// sets or clears the hint on movement rather than on entering.
void SendMove(QWidget* widget, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
}

// The window as it is after its first show and first activation.
std::unique_ptr<TPlorvaneMainForm> OpenWindow() {
  auto form = std::make_unique<TPlorvaneMainForm>();
  form->show();
  // Sent directly so the window's first-activation handling runs synchronously instead of
  // depending on whether the platform activates a shown window.
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(form.get(), &activate);
  return form;
}

void CloseWindow(std::unique_ptr<TPlorvaneMainForm>& form) {
  // close() comes before reset so the window goes through its close handling, which is where
  // OptionsSurviveARestart finds the values written, before it is destroyed.
  form->close();
  form.reset();
}

// The window of a new start as it is once the stored values are applied (at its first show).
std::unique_ptr<TPlorvaneMainForm> RestartedWindow() {
  // No activation event here, unlike OpenWindow, so the comparisons after a restart see only what
  // the first show applied.
  auto form = std::make_unique<TPlorvaneMainForm>();
  form->show();
  return form;
}

// Reads the control's state through the Qt property its table entry names, so every kind of
// control compares the same way; an invalid QVariant means the control has no such property.
QVariant StateOf(const TStoredValue& value) { return value.Control->property(value.QtProperty); }

// A value of the stored state other than `current`.
QVariant OtherValue(const TStoredValue& value, const QVariant& current) {
  // Each branch returns something unequal to `current`: Boolean negates it; Integer takes Min + 1
  // unless `current` already is Min + 1, then Min (Min 0: current 64 gives 1, current 1 gives 0);
  // Text appends a suffix.
  switch (value.Kind) {
    case TStoredKind::Boolean:
      return !current.toBool();
    case TStoredKind::Integer:
      return current.toInt() == value.Min + 1 ? value.Min : value.Min + 1;
    case TStoredKind::Text:
      return current.toString() + "elsewhere/";
  }
  // Reached only for a Kind none of the cases handles, giving an invalid QVariant.
  return {};
}

// Gives the control the state; a radio button is unchecked by checking another of its group.
void SetState(const TStoredValue& value, const QVariant& state) {
  // setChecked(false) on the checked button of an auto-exclusive group is ignored in Qt, so
  // unchecking goes through a sibling instead.
  auto* radio = qobject_cast<QRadioButton*>(value.Control);
  if (radio != nullptr && !state.toBool()) {
    // Only direct children of the same parent are searched, the siblings an auto-exclusive group
    // consists of; the first other one is checked. With no sibling nothing changes, and the caller
    // sees that the state did not hold.
    for (QRadioButton* other : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
      if (other != radio) {
        other->setChecked(true);
        break;
      }
    }
    return;
  }
  // Every other control and every true radio state go straight through the named property.
  value.Control->setProperty(value.QtProperty, state);
}

}  // namespace

// Qt Test runs initTestCase once, then each private slot in declaration order with init before it.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // The temporary settings folder, obtained while the test object is constructed and so before any
  // slot runs; SettingsFilePath locates the settings file inside it.
  QTemporaryDir& FSettingsFolder = UseTemporarySettings();

  // Deleting the file makes the next window start from its built-in defaults.
  void ForgetSettings() { QFile::remove(SettingsFilePath(FSettingsFolder)); }

 private slots:
  // Installed once for all slots; the returned handler is kept so other messages still reach it.
  void initTestCase() { previousHandler = qInstallMessageHandler(DropOpacityWarnings); }
  // Each slot starts without a settings file, so values stored by an earlier slot do not leak in.
  void init() { ForgetSettings(); }

  void FirstStartShowsTheDefaults() {
    auto form = OpenWindow();
    QCOMPARE(form->pages->currentWidget(), form->startPage);
    // Default size 828 x 554, centred on the available area of the primary screen.
    QCOMPARE(form->size(), QSize(828, 554));
    QCOMPARE(form->geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    QVERIFY(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    const TConverterOptions options = CollectConverterOptions(*form->IconOptionsPage);
    // Seven sizes, largest first, with 32-bit as the only depth.
    const TSizeArray expected = {{256, 256}, {128, 128}, {64, 64}, {48, 48}, {32, 32}, {24, 24}, {16, 16}};
    QVERIFY(options.Sizes == expected);
    QCOMPARE(options.SizeCount, 7);
    QCOMPARE(options.Depths, DepthBit(dp32bit));
    QCOMPARE(options.Filter, sfLanczos3);
    QVERIFY(options.ShrinkToFit && options.ZoomToFit);
    QCOMPARE(options.Transparency.Mode, uint8_t(trLeftTop));
    QCOMPARE(options.Transparency.Color, TColor(0));
    QVERIFY(options.OneFile && !options.SeparateFiles && options.Overwrite);
    // The default destination is Output/ under the program folder, and that folder exists once the
    // window is open.
    QCOMPARE(QString::fromStdString(options.DefPath), QString::fromStdString(ProgramFolder()) + "Output/");
    QVERIFY(DirectoryExists(ProgramFolder() + "Output"));
    // Separate folders stay disabled while one-file output is on, and the custom width while the
    // custom size box is unchecked.
    QVERIFY(!form->IconOptionsPage->separateFoldersCheck->isEnabled());
    QVERIFY(!form->IconOptionsPage->customWidthSpin->isEnabled());
    QVERIFY(form->FileQueuePage->PreviewVisible());
    // The caption carries the version of the record embedded in the program.
    QCOMPARE(form->windowTitle(), QString("Plorvane v") + QString::fromStdString(VersionText(EmbeddedFileInfo())));
    CloseWindow(form);
  }

  void SizesFollowTheCheckedBoxes() {
    auto form = OpenWindow();
    for (QCheckBox* box : form->IconOptionsPage->findChildren<QCheckBox*>()) {
      // Unchecks nine boxes by object name; of the default sizes, the page is then expected to
      // report only 64 x 64.
      if (QString("CheckBox1 CheckBox2 CheckBox3 CheckBox4 CheckBox5 CheckBox6 cxCheckBox10 cxCheckBox11 CheckBox7")
              .split(' ')
              .contains(box->objectName()))
        box->setChecked(false);
    }
    QVERIFY(form->IconOptionsPage->CollectSizes() == TSizeArray({{64, 64}}));

    // With the as-is box and a free-ratio custom size, the list holds {-1, -1} for as-is first and
    // the custom 100 x 50 last.
    form->IconOptionsPage->sizeAsIsCheck->setChecked(true);
    QTest::mouseClick(form->IconOptionsPage->customSizeCheck, Qt::LeftButton);
    QVERIFY(form->IconOptionsPage->customWidthSpin->isEnabled());
    QTest::mouseClick(form->IconOptionsPage->aspectLinkImage, Qt::LeftButton);  // aspect ratio free
    QCOMPARE(form->IconOptionsPage->aspectLinkImage->property("Tag").toInt(), 1);
    form->IconOptionsPage->customWidthSpin->setValue(100);
    form->IconOptionsPage->customHeightSpin->setValue(50);
    QVERIFY(form->IconOptionsPage->CollectSizes() == TSizeArray({{-1, -1}, {100, 50}}));
    CloseWindow(form);
  }

  // The aspect link starts linked (Tag 0), so each spin box drags the other along.
  void TypedSizeIsClampedAndTheHeightFollows() {
    auto form = OpenWindow();
    QTest::mouseClick(form->IconOptionsPage->customSizeCheck, Qt::LeftButton);
    form->IconOptionsPage->customWidthSpin->setFocus();
    form->IconOptionsPage->customWidthSpin->selectAll();
    QTest::keyClicks(form->IconOptionsPage->customWidthSpin, "300");
    // Typing "300" is clamped to the maximum 255 and the linked height follows to 255.
    QCOMPARE(form->IconOptionsPage->customWidthSpin->value(), 255);
    QCOMPARE(form->IconOptionsPage->customHeightSpin->value(), 255);
    form->IconOptionsPage->customHeightSpin->setValue(-5);
    // -5 is clamped to 0, and the width follows the height down to 0.
    QCOMPARE(form->IconOptionsPage->customHeightSpin->value(), 0);
    QCOMPARE(form->IconOptionsPage->customWidthSpin->value(), 0);
    // Back to the preserved ratio: the height takes the width.
    QTest::mouseClick(form->IconOptionsPage->aspectLinkImage, Qt::LeftButton);
    // The click above freed the link (Tag 1), so a height of 40 leaves the width at 0.
    form->IconOptionsPage->customHeightSpin->setValue(40);
    QCOMPARE(form->IconOptionsPage->customWidthSpin->value(), 0);
    QTest::mouseClick(form->IconOptionsPage->aspectLinkImage, Qt::LeftButton);
    QCOMPARE(form->IconOptionsPage->aspectLinkImage->property("Tag").toInt(), 0);
    // Relinking copies the width into the height, so the 40 becomes 0.
    QCOMPARE(form->IconOptionsPage->customHeightSpin->value(), 0);
    CloseWindow(form);
  }

  void OutputChoicesStayOpposite() {
    auto form = OpenWindow();
    // One-file and separate-files output toggle each other, and separate folders are enabled only
    // while separate files are chosen.
    QTest::mouseClick(form->IconOptionsPage->oneFileCheck, Qt::LeftButton);
    QVERIFY(!form->IconOptionsPage->oneFileCheck->isChecked());
    QVERIFY(form->IconOptionsPage->separateFilesCheck->isChecked());
    QVERIFY(form->IconOptionsPage->separateFoldersCheck->isEnabled());
    QTest::mouseClick(form->IconOptionsPage->separateFilesCheck, Qt::LeftButton);
    QVERIFY(form->IconOptionsPage->oneFileCheck->isChecked());
    QVERIFY(!form->IconOptionsPage->separateFoldersCheck->isEnabled());
    // Both off (as stored values may leave them): the run turns "one ico file" on.
    form->IconOptionsPage->oneFileCheck->setChecked(false);
    // Repairs the case where stored values leave both output choices off.
    form->IconOptionsPage->EnsureOutputChoice();
    QVERIFY(form->IconOptionsPage->oneFileCheck->isChecked());
    CloseWindow(form);
  }

  void TransparencyModes() {
    auto form = OpenWindow();
    QTest::mouseClick(form->IconOptionsPage->transparencyAsIsRadio, Qt::LeftButton);
    QCOMPARE(form->IconOptionsPage->GetTransparency().Mode, uint8_t(trAsIs));
    QTest::mouseClick(form->IconOptionsPage->fixedColorRadio, Qt::LeftButton);
    form->IconOptionsPage->transparencyColorButton->SetColor(RGBColor(1, 2, 3));
    QCOMPARE(form->IconOptionsPage->GetTransparency().Mode, uint8_t(trFixedColor));
    QCOMPARE(form->IconOptionsPage->GetTransparency().Color, RGBColor(1, 2, 3));
    // Pressing and releasing the right-bottom picture picks that corner and "by Pixel".
    QTest::mouseClick(form->IconOptionsPage->cornerImages[3], Qt::LeftButton);
    QVERIFY(form->IconOptionsPage->byPixelRadio->isChecked());
    QCOMPARE(form->IconOptionsPage->GetTransparency().Mode, uint8_t(trRightBottom));
    QCOMPARE(form->IconOptionsPage->GetTransparency().Color, TColor(0));
    // The picked corner and an unpicked one show different ImageIndex values, 6 for the picked
    // corner 3 and 1 for corner 0.
    QCOMPARE(form->IconOptionsPage->cornerImages[3]->property("ImageIndex").toInt(), 6);
    QCOMPARE(form->IconOptionsPage->cornerImages[0]->property("ImageIndex").toInt(), 1);
    // The mode is read from the panel's Tag; an out-of-range 9 gives mode 0 rather than any
    // corner.
    form->IconOptionsPage->cornerPanel->setProperty("Tag", 9);
    QCOMPARE(form->IconOptionsPage->GetTransparency().Mode, uint8_t(0));
    CloseWindow(form);
  }

  void DestinationAndFilter() {
    auto form = OpenWindow();
    form->IconOptionsPage->destinationFolderEdit->setText("/no/such/folder");
    // The folder is not checked for existence and gets a trailing slash; an empty edit stays
    // empty.
    QCOMPARE(form->IconOptionsPage->GetDestinationDir(), std::string("/no/such/folder/"));
    form->IconOptionsPage->destinationFolderEdit->setText("");
    QCOMPARE(form->IconOptionsPage->GetDestinationDir(), std::string());
    form->IconOptionsPage->besideSourcesRadio->setChecked(true);
    form->IconOptionsPage->destinationFolderEdit->setText("/somewhere");
    // With the beside-sources choice the edit's text is ignored and no destination is given.
    QCOMPARE(form->IconOptionsPage->GetDestinationDir(), std::string());
    // Combo index 0 is Box and 6 Mitchell; 7 and -1 (nothing selected) both give sfNONE.
    const std::pair<int, TStretchFilter> filters[] = {{0, sfBox}, {6, sfMitchell}, {7, sfNONE}, {-1, sfNONE}};
    for (const auto& [index, filter] : filters) {
      form->IconOptionsPage->filterCombo->setCurrentIndex(index);
      QCOMPARE(form->IconOptionsPage->ResamplingFilter(), filter);
    }
    form->IconOptionsPage->depthAsIsCheck->setChecked(true);
    form->IconOptionsPage->depthGrayCheck->setChecked(true);
    form->IconOptionsPage->depth32BitCheck->setChecked(false);
    // Depths form a bit set, one DepthBit per checked box.
    QCOMPARE(form->IconOptionsPage->CollectDepths(), TDstPixels(DepthBit(dpAsItIs) | DepthBit(dpGray)));
    CloseWindow(form);
  }

  void ConverterTakesTheWindowsOptions() {
    auto form = OpenWindow();
    form->IconOptionsPage->destinationFolderEdit->setText("/no/such/folder");
    // The converter takes its destination from the options page, trailing slash added as
    // GetDestinationDir does.
    auto converter = CreateConverter(*form->IconOptionsPage, {"a.png"}, {});
    QCOMPARE(converter->DefPath(), std::string("/no/such/folder/"));
    CloseWindow(form);
  }

  void HintBoxFollowsThePointer() {
    auto form = OpenWindow();
    SendEnter(form->selectImagesButton);
    QCOMPARE(form->hintLabel->text(),
             QString("<P align=\"center\"><b>Select</b> one or more <b>images</b> for conversion.</P>"));
    SendLeave(form->selectImagesButton);
    QCOMPARE(form->hintLabel->text(), QString());
    // Tab-like buttons only set the hint; the window background clears it.
    SendMove(form->IconOptionsPage->programOptionsTab, QPoint(3, 3));
    QVERIFY(!form->hintLabel->text().isEmpty());
    SendLeave(form->IconOptionsPage->programOptionsTab);
    QVERIFY(!form->hintLabel->text().isEmpty());
    SendMove(form.get(), QPoint(700, 500));
    QCOMPARE(form->hintLabel->text(), QString());
    // Entering an option group's inner panel and moving over the hint box clear it too.
    SendMove(form->IconOptionsPage->cornerImages[1], QPoint(3, 3));
    QVERIFY(form->hintLabel->text().contains("Right Top Pixel"));
    // Entering the option group's inner panel clears the hint, checked through LastText rather
    // than the label.
    SendEnter(form->findChild<QWidget*>("JvPanel3"));
    QCOMPARE(form->HintBox->LastText(), QString());
    SendMove(form->IconOptionsPage->cornerImages[1], QPoint(3, 3));
    // A hint set again is cleared by moving over the hint label itself.
    SendMove(form->hintLabel, QPoint(3, 3));
    QCOMPARE(form->HintBox->LastText(), QString());
    CloseWindow(form);
  }

  void LongHintsShrinkToFitTheHintBox() {
    auto form = OpenWindow();
    const QFont base = form->hintLabel->parentWidget()->font();
    // Lays the hint out as the label would, with no margin, the label's font and its width, and
    // returns the height the text needs.
    const auto heightIn = [&form](const QString& html) {
      QTextDocument layout;
      layout.setDocumentMargin(0);
      layout.setDefaultFont(form->hintLabel->font());
      layout.setHtml(html);
      layout.setTextWidth(form->hintLabel->width());
      return layout.size().height();
    };
    SendEnter(form->selectImagesButton);
    // A short hint keeps the parent's font size.
    QCOMPARE(form->hintLabel->font().pointSizeF(), base.pointSizeF());
    SendLeave(form->selectImagesButton);
    // The longest hint of the options page.
    form->IconOptionsPage->png256Check->setChecked(false);
    SendEnter(form->IconOptionsPage->size256Check);
    QVERIFY(form->hintLabel->text().contains("255 x 255"));
    // The font shrinks below the base size but not below kSmallestHintPointSize, and the text then
    // fits the label's height.
    QVERIFY(form->hintLabel->font().pointSizeF() < base.pointSizeF());
    QVERIFY(form->hintLabel->font().pointSizeF() >= kSmallestHintPointSize);
    QVERIFY(heightIn(form->hintLabel->text()) <= form->hintLabel->height());
    SendLeave(form->IconOptionsPage->size256Check);
    SendEnter(form->selectImagesButton);
    // Shrinking does not persist: the next short hint is back at the base size.
    QCOMPARE(form->hintLabel->font().pointSizeF(), base.pointSizeF());
    CloseWindow(form);
  }

  void SideButtonsAndBackToMainPage() {
    auto form = OpenWindow();
    QTest::mouseClick(form->settingsButton, Qt::LeftButton);
    QCOMPARE(form->pages->currentWidget(), form->IconOptionsPage);
    QVERIFY(form->settingsButton->isChecked());
    QTest::mouseClick(form->viewerButton, Qt::LeftButton);
    QVERIFY(form->viewerButton->isChecked());
    QVERIFY(!form->settingsButton->isChecked());
    // Highlighting can check a side button that lives on another page, here the quick-convert
    // button.
    form->HighlightSideButton(form->FileQueuePage->quickConvertButton);
    QVERIFY(form->FileQueuePage->quickConvertButton->isChecked());
    // The home area unchecks every side button, including the one highlighted by hand.
    QTest::mouseClick(form->homeArea, Qt::LeftButton);
    QCOMPARE(form->pages->currentWidget(), form->startPage);
    for (QPushButton* button :
         {form->FileQueuePage->convertImagesButton, form->selectImagesButton, form->settingsButton, form->viewerButton,
          form->updatesButton, form->resultsButton, form->wizardButton, form->FileQueuePage->quickConvertButton})
      QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
    // "Program Options" and back; each page shows its own tab pressed, the first time too.
    QTest::mouseClick(form->settingsButton, Qt::LeftButton);
    QVERIFY(form->IconOptionsPage->iconOptionsTab->isChecked());
    QTest::mouseClick(form->IconOptionsPage->programOptionsTab, Qt::LeftButton);
    QCOMPARE(form->pages->currentWidget(), form->SettingsPage);
    QVERIFY(form->SettingsPage->programOptionsTab->isChecked());
    QTest::mouseClick(form->SettingsPage->iconOptionsTab, Qt::LeftButton);
    QCOMPARE(form->pages->currentWidget(), form->IconOptionsPage);
    QVERIFY(form->IconOptionsPage->iconOptionsTab->isChecked());
    QVERIFY(!form->settingsButton->isChecked());
    CloseWindow(form);
  }

  void SideButtonsLeaveNoFocusFrame() {
    auto form = OpenWindow();
    QTest::mouseClick(form->viewerButton, Qt::LeftButton);
    QVERIFY(form->viewerButton->isChecked());
    // Side buttons take no focus from a click.
    QVERIFY(!form->viewerButton->hasFocus());
    // Focus that comes back from the keyboard (or with the window) draws no frame on it.
    form->viewerButton->setFocus(Qt::TabFocusReason);
    const QImage plain = form->viewerButton->grab().toImage();
    form->setAttribute(Qt::WA_KeyboardFocusChange, true);
    // Even with keyboard focus change flagged, a focused side button grabs identical to its plain
    // look, so no focus frame is drawn.
    QCOMPARE(form->viewerButton->grab().toImage(), plain);
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
      // Every widget marked with the sideButton property must refuse focus.
      if (button->property("sideButton").toBool()) QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    CloseWindow(form);
  }

  void ScreenshotTourHighlightsTheButtonOfEachPage() {
    auto form = OpenWindow();
    // Object name of each tour page and the side button expected checked on it; an empty name
    // means none is checked.
    const QHash<QString, QString> buttonOfPage = {{"tsProcessing", "AdvGlowButton6"},
                                                  {"tsIconAnalyzer", "AdvGlowButton4"},
                                                  {"tsIconOptions", "AdvGlowButton3"},
                                                  {"tsFileList", "AdvGlowButton2"},
                                                  {"tsStartPage", ""},
                                                  {"tsLifeUpdate", "AdvGlowButton5"},
                                                  {"tsContactUs", ""},
                                                  {"tsSettings", "AdvGlowButton3"}};
    for (int i = 0; i < form->pages->count(); ++i) {
      ShowTourPage(*form, i);
      const QString page = form->pages->currentWidget()->objectName();
      QStringList checked;
      for (QPushButton* button : form->findChildren<QPushButton*>()) {
        if (button->property("sideButton").toBool() && button->isChecked()) checked << button->objectName();
      }
      // At most one button is expected, so the order of findChildren does not affect the joined
      // names.
      QCOMPARE(checked.join(","), buttonOfPage.value(page));
    }
    CloseWindow(form);
  }

  // Only the exact switch "-w" in either case counts, anywhere in the arguments; the slash form, a
  // bare letter and a longer word do not.
  void WizardSwitchScan_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("found");
    QTest::newRow("lower") << QStringList{"plorvane", "-w"} << true;
    QTest::newRow("upper") << QStringList{"plorvane", "-W"} << true;
    QTest::newRow("after others") << QStringList{"plorvane", "a.png", "-x", "-w"} << true;
    QTest::newRow("slash") << QStringList{"plorvane", "/w"} << false;
    QTest::newRow("bare letter") << QStringList{"plorvane", "w"} << false;
    QTest::newRow("longer") << QStringList{"plorvane", "-wizard"} << false;
    QTest::newRow("none") << QStringList{"plorvane"} << false;
  }

  void WizardSwitchScan() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, found);
    QCOMPARE(HasWizardSwitch(arguments), found);
  }

  void OptionsSurviveARestart() {
    auto form = OpenWindow();
    form->IconOptionsPage->size16Check->setChecked(false);
    form->IconOptionsPage->size256Check->setChecked(false);
    QTest::mouseClick(form->IconOptionsPage->customSizeCheck, Qt::LeftButton);
    QTest::mouseClick(form->IconOptionsPage->aspectLinkImage, Qt::LeftButton);
    form->IconOptionsPage->customWidthSpin->setValue(100);
    form->IconOptionsPage->customHeightSpin->setValue(50);
    form->IconOptionsPage->depth1BitCheck->setChecked(true);
    form->IconOptionsPage->depth32BitCheck->setChecked(false);
    form->IconOptionsPage->filterCombo->setCurrentIndex(2);
    form->IconOptionsPage->shrinkToFitCheck->setChecked(false);
    QTest::mouseClick(form->IconOptionsPage->cornerImages[2], Qt::LeftButton);
    QTest::mouseClick(form->IconOptionsPage->separateFilesCheck, Qt::LeftButton);
    form->IconOptionsPage->overwriteCheck->setChecked(false);
    form->IconOptionsPage->besideSourcesRadio->setChecked(true);
    // "deep/" repeated 80 times makes a path of 409 characters, checking a long destination is
    // stored without being cut.
    const QString longFolder = "/tmp/" + QString("deep/").repeated(80) + "out/";
    form->IconOptionsPage->destinationFolderEdit->setText(longFolder);
    form->SettingsPage->autoUpdateCheck->setChecked(true);
    const TConverterOptions before = CollectConverterOptions(*form->IconOptionsPage);
    CloseWindow(form);

    QSettings stored(TSettingsStore::kOrganization, TSettingsStore::kApplication);
    // Booleans are stored as the text "FALSE", and picking corner 2 stores the panel Tag 3.
    QCOMPARE(stored.value("Form2/CheckBox2_Checked").toString(), QString("FALSE"));
    QCOMPARE(stored.value("Form2/CheckBox1_Checked").toString(), QString("FALSE"));
    QCOMPARE(stored.value("Form2/Panel1_Tag").toString(), QString("3"));
    QCOMPARE(stored.value("Form2/FormVersion").toInt(), 0);
    QVERIFY(stored.contains("Form2/NormPos"));

    form = OpenWindow();
    const TConverterOptions after = CollectConverterOptions(*form->IconOptionsPage);
    QVERIFY(after.Sizes == before.Sizes);
    // Unchecking 16 and 256 leaves 128 to 24 from the defaults, with the custom 100 x 50 last.
    QVERIFY(after.Sizes == TSizeArray({{128, 128}, {64, 64}, {48, 48}, {32, 32}, {24, 24}, {100, 50}}));
    QCOMPARE(after.Depths, before.Depths);
    // Filter index 2 comes back as Hermite.
    QCOMPARE(after.Filter, sfHermite);
    QCOMPARE(after.ShrinkToFit, false);
    QCOMPARE(after.Transparency.Mode, uint8_t(trLeftBottom));
    QVERIFY(after.SeparateFiles && !after.OneFile && !after.Overwrite);
    // Beside-sources gives no destination, while the edit still holds the long folder.
    QCOMPARE(after.DefPath, std::string());
    QCOMPARE(form->IconOptionsPage->destinationFolderEdit->text(), longFolder);
    QVERIFY(form->SettingsPage->autoUpdateCheck->isChecked());
    QCOMPARE(form->IconOptionsPage->aspectLinkImage->property("Tag").toInt(), 1);
    QVERIFY(form->IconOptionsPage->customWidthSpin->isEnabled());
    QCOMPARE(form->IconOptionsPage->cornerImages[2]->property("ImageIndex").toInt(), 4);
    CloseWindow(form);
  }

  // The table holds each control itself: the update page's proxy choice carries the same object
  // names as the destination choice and must not be taken for it.
  void EveryStoredNameBindsToExactlyOneControl() {
    auto form = OpenWindow();
    QSet<QString> names;
    QSet<const QObject*> controls;
    // Each name Component_Property must be unique, its control unique, the control's object name
    // equal to Component and its property readable.
    for (const TStoredValue& value : TSettingsStore::StoredValues(*form)) {
      const QString name = QString("%1_%2").arg(value.Component, value.Property);
      QVERIFY2(value.Control != nullptr, qPrintable(name));
      QCOMPARE(value.Control->objectName(), QString(value.Component));
      QVERIFY2(StateOf(value).isValid(), qPrintable(name));
      QVERIFY2(!names.contains(name), qPrintable(name));
      QVERIFY2(!controls.contains(value.Control), qPrintable(name));
      names.insert(name);
      controls.insert(value.Control);
    }
    QVERIFY(form->UpdatePage->Panel() != nullptr);
    // The update page's proxy choice shares the object name RadioButton1 but must not be the
    // control in the table.
    const QObject* proxyChoice = form->UpdatePage->Panel()->findChild<QRadioButton*>("RadioButton1");
    QVERIFY(proxyChoice != nullptr);
    QVERIFY(!controls.contains(proxyChoice));
    CloseWindow(form);
  }

  // Each stored value, at its default and changed, is what a new start shows. The values are
  // changed together where they can be; one that a later change undid (another radio button of its
  // group, say) is changed again in a round of its own.
  void EveryStoredValueSurvivesASaveAndANewStart() {
    auto form = OpenWindow();
    QList<QVariant> defaults;
    // Defaults are read from an opened window, then compared with what a restart restores after
    // saving them unchanged.
    for (const TStoredValue& value : TSettingsStore::StoredValues(*form)) defaults << StateOf(value);
    CloseWindow(form);
    form = RestartedWindow();
    QList<QVariant> restored;
    for (const TStoredValue& value : TSettingsStore::StoredValues(*form)) restored << StateOf(value);
    QCOMPARE(restored, defaults);
    CloseWindow(form);

    // Indices of the stored values not yet shown to survive a change.
    QList<qsizetype> remaining;
    for (qsizetype i = 0; i < defaults.size(); ++i) remaining << i;
    while (!remaining.isEmpty()) {
      ForgetSettings();
      form = OpenWindow();
      std::vector<TStoredValue> values = TSettingsStore::StoredValues(*form);
      QHash<qsizetype, QVariant> changed;
      // All remaining values are changed at once; a later change can undo an earlier one, such as
      // checking one radio button of a group unchecking another.
      for (const qsizetype i : remaining) {
        changed[i] = OtherValue(values[static_cast<size_t>(i)], defaults[i]);
        SetState(values[static_cast<size_t>(i)], changed[i]);
      }
      QList<qsizetype> held;
      // Only values still at their changed state count this round; the rest wait for another
      // round.
      for (const qsizetype i : remaining)
        if (StateOf(values[static_cast<size_t>(i)]) == changed[i]) held << i;
      // If nothing held, the loop would never shrink, so the test fails here instead.
      QVERIFY(!held.isEmpty());
      CloseWindow(form);
      form = RestartedWindow();
      values = TSettingsStore::StoredValues(*form);
      for (const qsizetype i : held) {
        const TStoredValue& value = values[static_cast<size_t>(i)];
        QVERIFY2(StateOf(value) == changed[i], qPrintable(QString("%1_%2").arg(value.Component, value.Property)));
        remaining.removeOne(i);
      }
      CloseWindow(form);
    }
  }

  void BadSettingsFileLeavesTheDefaults() {
    QDir().mkpath(QFileInfo(SettingsFilePath(FSettingsFolder)).path());
    QFile file(SettingsFilePath(FSettingsFolder));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Unusable values of many kinds, a line without an equals sign and an unclosed group header;
    // "1" is no accepted boolean spelling, as StoredBooleanSpellings shows.
    file.write(
        "[Form2]\n"
        "CheckBox2_Checked=perhaps\n"
        "cxCheckBox6_Checked=1\n"
        "JvSpinEdit1_Value=lots\n"
        "JvSpinEdit2_Value=1e999\n"
        "cxComboBox1_ItemIndex=42\n"
        "Panel1_Tag=9\n"
        "JvImage1_Tag=-3\n"
        "RadioButton1_Checked=\n"
        "NormPos=a,b,c\n"
        "\x01\x02 garbage without an equals sign\n"
        "[Form2\n");
    file.close();
    auto form = OpenWindow();
    // None of the bad values takes effect: each control keeps its default, such as 64 for both
    // spin boxes and Lanczos3 for the filter.
    QVERIFY(form->IconOptionsPage->size16Check->isChecked());
    QVERIFY(form->IconOptionsPage->depth32BitCheck->isChecked());
    QCOMPARE(form->IconOptionsPage->customWidthSpin->value(), 64);
    QCOMPARE(form->IconOptionsPage->customHeightSpin->value(), 64);
    QCOMPARE(form->IconOptionsPage->ResamplingFilter(), sfLanczos3);
    QCOMPARE(form->IconOptionsPage->GetTransparency().Mode, uint8_t(trLeftTop));
    QCOMPARE(form->IconOptionsPage->aspectLinkImage->property("Tag").toInt(), 0);
    QVERIFY(form->IconOptionsPage->destinationFolderRadio->isChecked());
    CloseWindow(form);
  }

  void StoredBooleanSpellings() {
    // In the cases shown letter case does not matter; "1", empty and other words give no value at
    // all.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"TRUE", true}, {"Yes", true}, {"y", true}, {"FALSE", false}, {"no", false},
        {"N", false},   {"1", {}},     {"", {}},    {"truthy", {}},
    };
    for (const auto& [text, expected] : cases) QCOMPARE(TSettingsStore::ParseBoolean(text), expected);
  }
};

// QTEST_MAIN creates the application and runs the test object's slots.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
