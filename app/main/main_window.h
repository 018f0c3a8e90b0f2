#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main/hint_box.h"
#include "engine/conversion_summary.h"
#include "engine/types.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace plorvane {

class TClickImage;
class TContactPage;
class TContactWindow;
class TIconAnalyzerPage;
class TqmxAboutForm;
class TBusyAnimation;
class TColorButton;
class TDirectoryEdit;
class TDropFileHandler;
class TIconWizard;
class TIconOptionsPage;
class TSettingsPage;
class TImagesFromFolderForm;
class TShellTreeView;
class TPreviewBuilder;
class TConversionRun;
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

  bool PreviewVisible() const { return FPreviewVisible; }
  void SetPreviewVisible(bool value);
  QPixmap Logo() const;
  int PreviewBuilder_ID = 0;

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

  // The file queue (file_queue.cpp).
  // Adds a file to the queue unless it is there already (letter case ignored).
  bool AddFileToQueue(const QString& path);
  // Adds each file not queued yet, in order, with one update of the list view; answers how
  // many were added.
  int AddFilesToQueue(const QStringList& paths);
  void AddImagesFromDialog();
  void AddQueueRow(const QString& path);
  void RemoveSelectedFiles();
  void ClearQueue();
  void ShowListView();
  void ShowQueuePage(QWidget* page);

  // The queue's folder view and the images-from-folder dialog (queue_views.cpp).
  void ShowFolderView();
  // Takes the folder view's ticks into the queue (MergeTicksIntoQueue). Answers false, leaving
  // the queue as it was, when the user stopped the gathering.
  bool SyncQueueFromFolderView();
  // Whatever reads the queue calls this first: while the folder view is shown, its ticks of this
  // moment are taken in. False when the user stopped the gathering.
  bool TakeFolderViewTicks();
  void ShowImagesFromFolder();
  TShellTreeView* FolderView = nullptr;
  TImagesFromFolderForm* ImagesFromFolderForm = nullptr;

  // The conversion run and its display on the processing page (conversion_page.cpp).
  void ConvertOrPick(QAbstractButton* clicked);
  void QuickConvert();
  void ConvertQueue();
  void RunConversion(const QStringList& files);
  void BeginRunDisplay();
  void EndRunDisplay();
  // Shows the progress of the run's jobs: the bar in per cent, the files finished, the file begun last.
  void ReportProgress(double percent, int finishedFiles, const QString& currentFile);
  // Stops the jobs of the run under way (Cancel, closing); its results are shown as it ends.
  void CancelRun();
  void OpenOutputDirectory();
  void ToggleRunDetails();
  // How far the result hints stand lower for the line of files not converted; a window that gives
  // the progress display back at the places it took it from sets the shift those places have.
  int ResultLineShift() const { return FResultLineShift; }
  void SetResultLineShift(int shift) { FResultLineShift = shift; }
  bool RunInProgress() const { return FRunInProgress; }
  // The milliseconds clock the elapsed time of a run is measured with (the screenshot tour stops it).
  std::function<uint32_t()> RunClock;
  // Called after each progress report's event processing; the benchmark measures with it.
  std::function<void()> OnProgressProcessed;

  // The icon wizard (icon_wizard_launch.cpp): created on first use, then only hidden and shown.
  TIconWizard* IconWizard();
  TIconWizard* ExistingIconWizard() const { return FIconWizard; }
  // Fades this window out and the wizard in; `highlight`, when given, becomes the pressed side button.
  void LaunchIconWizard(QAbstractButton* highlight);
  // Before the wizard shows this window's controls: the stored settings are restored and the
  // first activation's work is done, also when this window has never been shown.
  void PrepareForWizard();

  // The preview of the selected queue item (preview_pane.cpp).
  void RequestPreview(const QString& path);
  // Empties the preview picture and forgets the file it showed (its file left the queue).
  void ClearPreview();
  void PreviewTimerTick();
  // The builder of the newest request, if any (for tests: to wait for its pass).
  TPreviewBuilder* CurrentPreviewBuilder() const { return CurrentBuilder.get(); }

  // Called every 250 ms by Timer2 to hand a finished preview to the preview pane.
  std::function<void()> OnPreviewTimer;

  QStringList QueueFiles;
  QStringList SupportedExtensions;
  QString OpenPictureFilter;
  TqmxFormDrag* FormDrag = nullptr;
  TDropFileHandler* DropHandler = nullptr;
  bool FirstActivation = true;
  bool ListViewSwitchAllowed = true;
  QImage DragmaskPicture;
  QImage WindowMaskPicture;
  QPixmap Image6Picture;

  // Window-level controls.
  QTabWidget* cxPageControl4;
  QWidget* tsProcessing = nullptr;
  QWidget* tsIconAnalyzer = nullptr;
  QWidget* tsIconOptions = nullptr;
  QWidget* tsFileList = nullptr;
  QWidget* tsStartPage = nullptr;
  TUpdatePage* tsLifeUpdate = nullptr;
  QWidget* tsContactUs = nullptr;
  QWidget* tsSettings = nullptr;
  QPushButton* AdvGlowButton7;
  QPushButton* AdvGlowButton2;
  QPushButton* AdvGlowButton3;
  QPushButton* AdvGlowButton22;
  QPushButton* AdvGlowButton4;
  QPushButton* AdvGlowButton5;
  QPushButton* AdvGlowButton6;
  QPushButton* AdvGlowButton1;
  QPushButton* AdvGlowButton8;
  QLabel* HTMLabel1;
  // The hint box's texts: every page registers the hints of its controls there.
  THintBox* HintBox = nullptr;
  TIconOptionsPage* IconOptionsPage = nullptr;
  TSettingsPage* SettingsPage = nullptr;
  QWidget* JvPanel7;
  TClickImage* Image8;
  TClickImage* JvLabel2;
  QMenu* JvPopupMenu1;
  QAction* PopupQuickStart;
  QAction* PopupSupport;
  QAction* PopupWebSite;
  QAction* PopupContactUs;
  QAction* PopupAbout;
  TIconAnalyzerPage* IconAnalyzerPage = nullptr;
  TContactPage* ContactPage = nullptr;
  TqmxAboutForm* AboutForm = nullptr;
  QPointer<TContactWindow> ContactWindow;
  QToolButton* JvBitmapButton1;
  QToolButton* JvBitmapButton2;
  QToolButton* JvBitmapButton3;
  QTimer* Timer2;
  // Start page.
  QLabel* Image5;
  QLabel* cxLabel3;
  QToolButton* AdvGlowButton14;
  QToolButton* AdvGlowButton15;
  // File queue page.
  QTabWidget* cxPageControl1;
  QWidget* cxTabSheet1;
  QWidget* tsList;
  QWidget* tsFolderView;
  QTreeWidget* AdvCardList2;
  QTreeWidget* ListView1;
  QWidget* ToolBar1;
  QPushButton* AdvGlowButton10;
  QPushButton* AdvGlowButton11;
  QWidget* Panel3;
  QPushButton* AdvGlowButton13;
  QPushButton* AdvGlowButton17;
  QPushButton* AdvGlowButton18;
  QPushButton* AddFolderButton;
  QWidget* Panel4;
  QLabel* cxImage6;
  QToolButton* AdvGlowButton12;
  QMenu* AdvPopupMenu1;
  QAction* PopupAddImages;
  QAction* PopupAddFromFolder;
  QAction* PopupDeleteImage;
  QAction* PopupClearList;
  QAction* PopupView;
  QAction* PopupViewList;
  QAction* PopupViewFolder;
  QAction* PopupViewSeparator;
  QAction* PopupStartConversion;
  // Processing page.
  QWidget* JvPanel6;
  QLabel* Label3;
  QLabel* Label5;
  QLabel* Label4;
  QLabel* Label6;
  QLabel* Label11;
  QLabel* Label12;
  QLabel* Label21;
  QLabel* Label22;
  TBusyAnimation* JvGIFAnimator1;
  QProgressBar* Gauge1;
  QLabel* Label14;
  QLabel* Label15;
  QLabel* Label16;
  QLabel* Label17;
  QLabel* Label20;
  QLabel* Label18;
  QLabel* Label19;
  QPushButton* JvXPButton1;
  QPushButton* cxButton4;
  QPushButton* ButtonCancelRun;
  // Below the count of converted files: how many were skipped or failed, and the list of them.
  QLabel* LabelNotConverted;
  QPushButton* ButtonShowDetails;
  QTreeWidget* ListRunDetails;
  // What became of the sources of the last run.
  TConversionSummary RunSummary;
  uint32_t RunStartTick = 0;
  // Preview state: `Tag` is the newest request number that builders compare with.
  std::atomic<int> Tag{0};
  QString LastPreviewFile;
  std::atomic<bool> PreviewReady{false};
  std::atomic<TPreviewBuilder*> PreviewResult{nullptr};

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
  void CreateFileListPage();
  void CreateProcessingPage();
  void SetRunCommandsEnabled(bool enabled);
  void PreviewBuilt(TPreviewBuilder& builder);
  // Waits for the newest builder's pass, withdraws its result if not yet shown and releases it.
  void ReleasePreviewBuilder();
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

  // The queued paths in letter-case-folded form, so that adding stays fast in a long queue.
  QSet<QString> FQueuedKeys;
  bool FPreviewVisible = false;
  bool FRunInProgress = false;
  bool FCloseAfterRun = false;
  TConversionRun* FRun = nullptr;  // the run under way
  int FResultLineShift = 0;        // how far the result hints stand lower for the line of skipped files
  QString FCurrentFileShown;
  // Declared last: destroyed (and its thread waited for) before the state its handlers touch.
  std::unique_ptr<TPreviewBuilder> CurrentBuilder;
  bool FSettingsRestored = false;
  bool FSettingsSaved = false;
  TIconWizard* FIconWizard = nullptr;
};

}  // namespace plorvane
