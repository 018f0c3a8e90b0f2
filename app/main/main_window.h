#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "app/main/hint_box.h"

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace plorvane {

class TClickImage;
class TContactPage;
class TContactWindow;
class TIconAnalyzerPage;
class TqmxAboutForm;
class TIconWizard;
class TIconOptionsPage;
class TSettingsPage;
class TConversionPage;
class TFileQueuePage;
class TqmxFormDrag;
class TUpdatePage;

// The hint box's font: `font`, made smaller step by step (down to kSmallestHintPointSize) until the
// hint's text fits the box.
constexpr double kSmallestHintPointSize = 6.5;
QFont HintFontToFit(const QString& html, QFont font, QSize box);

// The program's one main window: the skinned, shaped body with the side column, the hint box
// and the page control that hosts every page of the program.
class TPlorvaneMainForm : public QWidget {
  Q_OBJECT

 public:
  explicit TPlorvaneMainForm(QWidget* parent = nullptr);
  ~TPlorvaneMainForm() override;

  QPixmap Logo() const;

  // Puts the text into the hint box (see THintBox::Show).
  void ShowHintText(const QString& text);
  // The hint a control shows in the hint box, in the interface language ("" for none).
  QString HintOf(const QObject* control) const;
  // Presses the given one of the eight highlightable buttons and releases the others.
  void HighlightSideButton(QAbstractButton* button);

  // Shows the "Life Update" page and highlights "&Updates".
  void ShowUpdatePage();

  // Language, help and contact (language_choice.cpp, help_menu.cpp).
  // Registers the language files, picks the language at start and fills the language list.
  void SetupLanguages();
  // The language list's pick: selects it, stores it as "LanguageID" and redraws the settings page.
  void ApplyLanguageChoice();
  // Texts that carry placeholders or belong to embedded panels, redone after each language change.
  void RefreshTranslatedTexts();
  // Shows the "Contact Us" page: on this window, or in a window of its own over the wizard while
  // the wizard is shown.
  void ShowContactPage();
  // Shows the about window, created on first use and kept in AboutForm.
  void ShowAboutWindow();
  void CloseSecondaryWindows();

  // Starting a run (convert_commands.cpp): the queue's, or of files picked in the picture dialog.
  // "Convert" (`clicked`, the button pressed): with an empty queue the picture dialog, otherwise
  // a run of the queue on the processing page.
  void ConvertOrPick(QAbstractButton* clicked);
  void QuickConvert();
  void ConvertQueue();

  // The icon wizard (icon_wizard_launch.cpp): created on first use, then only hidden and shown.
  TIconWizard* IconWizard();
  TIconWizard* ExistingIconWizard() const { return FIconWizard; }
  // Fades this window out and the wizard in; `highlight`, when given, becomes the pressed side button.
  void LaunchIconWizard(QAbstractButton* highlight);
  // Before the wizard shows this window's controls: the stored settings are restored and the
  // first activation's work is done, also when this window has never been shown.
  void PrepareForWizard();

  TqmxFormDrag* FormDrag = nullptr;
  bool FirstActivation = true;
  QImage DragmaskPicture;
  QImage WindowMaskPicture;
  QPixmap BackgroundPicture;

  // The page control (tabs hidden) with one page each; the analyzer and the contact page are
  // shown inside sheets of their own.
  QTabWidget* pages;
  QWidget* startPage = nullptr;
  QWidget* analyzerSheet = nullptr;
  QWidget* contactSheet = nullptr;
  TUpdatePage* UpdatePage = nullptr;
  TIconOptionsPage* IconOptionsPage = nullptr;
  TSettingsPage* SettingsPage = nullptr;
  TFileQueuePage* FileQueuePage = nullptr;
  TConversionPage* ConversionPage = nullptr;
  // The side column: its buttons, from top to bottom.
  QPushButton* wizardButton;
  QPushButton* selectImagesButton;
  QPushButton* settingsButton;
  QPushButton* convertButton;
  QPushButton* viewerButton;
  QPushButton* updatesButton;
  QPushButton* resultsButton;
  QLabel* hintLabel;
  // The hint box's texts: every page registers the hints of its controls there.
  THintBox* HintBox = nullptr;
  // Over the logo: a click goes back to the start page.
  QWidget* homeArea;
  // The "About & Help" picture and label, which open the help menu.
  TClickImage* aboutImage;
  TClickImage* aboutLabel;
  QMenu* helpMenu;
  QAction* quickStartAction;
  QAction* supportAction;
  QAction* webSiteAction;
  QAction* contactUsAction;
  QAction* aboutAction;
  TIconAnalyzerPage* IconAnalyzerPage = nullptr;
  TContactPage* ContactPage = nullptr;
  TqmxAboutForm* AboutForm = nullptr;
  QPointer<TContactWindow> ContactWindow;
  // The title bar's buttons; the spare one has no action and stays hidden.
  QToolButton* closeButton;
  QToolButton* spareTitleButton;
  QToolButton* minimizeButton;
  // Start page.
  QLabel* logoImage;
  QLabel* versionLabel;
  QToolButton* startWizardButton;
  QToolButton* websiteButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadSkin();
  void CreateWindowControls();
  void CreateStartPage();
  void SetRunCommandsEnabled(bool enabled);
  void ConnectQueueAndRun();
  void ConnectOptionTabs();
  void CreateHelpMenu();
  void CreateFrameTexts();
  // Sets a text of the window's own context that follows the interface language.
  void TrText(QObject* target, const char* source, const char* property = "text");
  QPushButton* MakeSideButton(const char* name, const char* caption, const char* hint, int top);
  void AddHint(QWidget* control, const char* text, THintRule rule);
  void FormActivate();
  void RestoreSettingsOnce();

  void ShowPage(QWidget* page);

  bool FCloseAfterRun = false;
  bool FSettingsRestored = false;
  bool FSettingsSaved = false;
  TIconWizard* FIconWizard = nullptr;
};

}  // namespace plorvane
