#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace plorvane {

class TConversionPage;
class TFileQueuePage;
class TPlorvaneMainForm;
class TqmxFormDrag;

// Where a borrowed control came from: its parent, its place there and, when that parent lays its
// children out, a stand-in that holds its slot in the layout until the control comes back.
struct TItemSettings {
  QWidget* Control = nullptr;
  QWidget* HomeParent = nullptr;
  int HomeLeft = 0;
  int HomeTop = 0;
  bool HomeHidden = false;
  QPointer<QWidget> Placeholder;
};

// What the wizard's BACK and NEXT buttons offer on a page with the given place in the order.
struct TWizardButtons {
  bool BackEnabled = false;
  bool NextEnabled = false;
  enum TNextCaption { KeepCaption, NextText, FinishText, RunAgainText } Caption = KeepCaption;
};
// `RunEnded` tells whether a run has ended since the processing page was entered.
TWizardButtons WizardButtonState(int tag, bool runEnded);

// Opens the program's first window: the wizard when the arguments hold "-w" in any letter case
// (the main window then stays hidden until the wizard is closed with " &Close Wizard"),
// otherwise the main window.
void ShowFirstWindow(TPlorvaneMainForm& form, const QStringList& arguments);

// The wizard's description of a resampling filter, by the filter list's index.
QString FilterDescription(int index);

// The six-step face of the main window: a borderless, skinned window that shows the main
// window's own queue, option and progress controls on its pages and gives them back on closing.
class TIconWizard : public QWidget {
  Q_OBJECT

 public:
  explicit TIconWizard(TPlorvaneMainForm& mainForm);
  ~TIconWizard() override;

  QString NextPageHint;
  QString PrevPageHint;
  TqmxFormDrag* FormDrag = nullptr;
  bool CloseApplication = false;
  std::vector<std::unique_ptr<TItemSettings>> BorrowedControls;
  QString FinishCaption;
  QString NextCaption;

  // The six pages in order; their object names are the page table's.
  QStackedWidget* pageStack;
  QWidget* startPage;
  QWidget* fileListPage;
  QWidget* resolutionPage;
  QWidget* transparencyPage;
  QWidget* destinationPage;
  QWidget* processPage;
  QLabel* logoImage;
  // The panels that take the borrowed controls: the queue's, the options' and the progress display.
  QWidget* queuePanel;
  QGroupBox* transparencyPanel;
  QGroupBox* depthPanel;
  QGroupBox* destinationPanel;
  QGroupBox* resolutionPanel;
  QGroupBox* filterPanel;
  // The chosen filter's description with its scroll arrows.
  QPlainTextEdit* filterDescriptionText;
  QToolButton* descriptionUpButton;
  QToolButton* descriptionDownButton;
  QWidget* runPanel;
  // Hidden: the caption and the click of NEXT once a run has ended.
  QPushButton* runAgainButton;
  // The buttons below the pages, then the title bar's.
  QPushButton* nextButton;
  QPushButton* backButton;
  QPushButton* helpButton;
  QPushButton* closeWizardButton;
  QToolButton* closeButton;
  QToolButton* spareTitleButton;
  QToolButton* minimizeButton;
  // Hidden sources of NEXT's captions, translated with the rest.
  QLabel* nextCaptionSource;
  QLabel* finishCaptionSource;
  QImage DragmaskPicture;
  QImage WindowMaskPicture;
  QPixmap BackgroundPicture;

  QWidget* CurrentPage() const;
  int CurrentTag() const;
  // The page with the given place in the order, or none.
  QWidget* PageByTag(int tag) const;
  void UpdateButtons();
  void Advance();
  void GoBack();
  // Called by the main window when a run ends while the wizard is shown.
  void RunEnded();
  // Fills `filterDescriptionText` with the description of the filter at `index` and scrolls it to the top.
  void ShowFilterDescription(int index);
  // Reads every visible text again in the present language.
  void RetranslateUi();

 signals:
  // HELP was clicked: the help window is to be opened.
  void HelpRequested();
  // The wizard became the active window: other open tool windows are to come to the front.
  void Activated();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The hint box text of a step or window button; NEXT and BACK name the page they lead to.
  QString ButtonHint(const QObject* button) const;
  void LoadSkin();
  void CreateFrame();
  void CreatePages();
  QWidget* AddPage(const char* name, int tag);
  QLabel* AddHeader(QWidget* page);
  QGroupBox* MakePanel(QWidget* page, const char* name);
  // One of the two side-by-side panels of a page: where it is kept, its name and its share of the width.
  struct TPanelSlot {
    QGroupBox** Panel;
    const char* Name;
    int Stretch;
  };
  // A page's grid: its header across the top and two panels below it, side by side.
  QGridLayout* AddTwoPanelGrid(QWidget* page, const TPanelSlot& left, const TPanelSlot& right);
  void BorrowControls();
  TItemSettings& Record(QWidget* control);
  void Borrow(QWidget* control, QWidget* newParent, int columnShift, int rowShift);
  void BorrowInto(QWidget* control, QGridLayout* layout, int row, int column, int rowSpan = 1, int columnSpan = 1,
                  Qt::Alignment alignment = {});
  void ReturnBorrowedControls();
  void ShowPage(QWidget* page);
  void PlaceButtons();
  void MarkCurrentStep();

  TPlorvaneMainForm& Main;
  // The pages whose controls it borrows besides the icon options: the queue and the run's display.
  TFileQueuePage& Queue;
  TConversionPage& Processing;
  QGridLayout* FResolutionGrid = nullptr;
  QGridLayout* FFilterGrid = nullptr;
  QGridLayout* FTransparencyGrid = nullptr;
  QGridLayout* FDepthGrid = nullptr;
  // Below both panels, across the page: the colour-depth options with long texts.
  QGridLayout* FDepthOptionsGrid = nullptr;
  QGridLayout* FDestinationGrid = nullptr;
  QGridLayout* FQueueGrid = nullptr;
  std::vector<QLabel*> FHeaders;
  std::vector<QLabel*> FSteps;
  QLabel* FWizardCaption = nullptr;
  QLabel* FWelcomeText = nullptr;
  QLabel* FTitle = nullptr;
  QLabel* FSubtitle = nullptr;
  bool FRunEnded = false;
  // The main window's result line shift at the places the progress display was taken from.
  int FHomeResultLineShift = 0;
  bool FCloseAfterRun = false;
};

}  // namespace plorvane
