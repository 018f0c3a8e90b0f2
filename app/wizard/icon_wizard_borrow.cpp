// The main window's controls the wizard borrows onto its pages while it is shown, and gives back.
#include <QApplication>
#include <QBitmap>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <iterator>

#include "app/main/main_window.h"
#include "app/pages/conversion_page.h"
#include "app/pages/file_queue.h"
#include "app/pages/icon_options_page.h"
#include "app/widgets/message_box.h"
#include "app/widgets/option_widgets.h"
#include "app/wizard/icon_wizard.h"
#include "tools/fade.h"
#include "tools/form_drag.h"

namespace plorvane {

namespace {

// Where the borrowed "About" picture and its label sit: at the foot of the left column; the hint
// box sits below the list of steps.
constexpr int kAboutTop = 340;
constexpr int kHintBoxRowShift = 16;
// The progress display is drawn closer together than on the main window's processing page, so
// that all of it, the results with their line of files not converted, the details list and "Open
// Output Directory" below them, fits the page: the counters move up by 12 pixels, the progress
// bar by 18 and everything below it by 34.
constexpr int kCounterRowShift = -12;
constexpr int kGaugeRowShift = -18;
constexpr int kResultRowShift = -34;

// The children of a container, last first.
QList<QWidget*> ChildrenLastFirst(const QWidget* container) {
  QList<QWidget*> result;
  const QObjectList& children = container->children();
  for (auto it = children.crbegin(); it != children.crend(); ++it) {
    if ((*it)->isWidgetType()) result << static_cast<QWidget*>(*it);
  }
  return result;
}

}  // namespace

TItemSettings& TIconWizard::Record(QWidget* control) {
  auto item = std::make_unique<TItemSettings>();
  item->Control = control;
  item->HomeParent = control->parentWidget();
  item->HomeLeft = control->x();
  item->HomeTop = control->y();
  item->HomeHidden = control->isHidden();
  // A control that its parent lays out leaves a hidden stand-in in its slot.
  if (QLayout* layout = item->HomeParent->layout()) {
    auto* placeholder = new QWidget(item->HomeParent);
    placeholder->hide();
    if (QLayoutItem* slot = layout->replaceWidget(control, placeholder)) {
      delete slot;
      item->Placeholder = placeholder;
    } else {
      delete placeholder;
    }
  }
  BorrowedControls.push_back(std::move(item));
  return *BorrowedControls.back();
}

void TIconWizard::Borrow(QWidget* control, QWidget* newParent, int columnShift, int rowShift) {
  const TItemSettings& item = Record(control);
  control->setParent(newParent);
  control->move(item.HomeLeft + columnShift, item.HomeTop + rowShift);
  control->setVisible(!item.HomeHidden);
}

void TIconWizard::BorrowInto(QWidget* control, QGridLayout* layout, int row, int column, int rowSpan, int columnSpan,
                             Qt::Alignment alignment) {
  const TItemSettings& item = Record(control);
  layout->addWidget(control, row, column, rowSpan, columnSpan, alignment);
  control->setVisible(!item.HomeHidden);
}

void TIconWizard::BorrowControls() {
  for (QWidget* control : {static_cast<QWidget*>(Main.aboutImage), static_cast<QWidget*>(Main.aboutLabel)})
    Borrow(control, this, 0, kAboutTop - control->y());

  BorrowInto(Queue.viewSwitchBar, FQueueGrid, 0, 0, 1, 2);
  BorrowInto(Queue.queueViews, FQueueGrid, 1, 0);
  BorrowInto(Queue.buttonPanel, FQueueGrid, 1, 1);

  const QCheckBox* sizes[] = {Main.IconOptionsPage->sizeAsIsCheck, Main.IconOptionsPage->size16Check,
                              Main.IconOptionsPage->size24Check,   Main.IconOptionsPage->size32Check,
                              Main.IconOptionsPage->size48Check,   Main.IconOptionsPage->size64Check,
                              Main.IconOptionsPage->size128Check,  Main.IconOptionsPage->size256Check};
  for (int row = 0; row < 8; ++row) BorrowInto(const_cast<QCheckBox*>(sizes[row]), FResolutionGrid, row, 0);

  // The preview travels with the queue buttons, below them.
  Record(Queue.previewImage);
  static_cast<QBoxLayout*>(Queue.buttonPanel->layout())->addWidget(Queue.previewImage, 4);
  Queue.previewImage->setVisible(!BorrowedControls.back()->HomeHidden);

  BorrowInto(Main.IconOptionsPage->customSizeCheck, FResolutionGrid, 0, 1, 1, 2);
  BorrowInto(Main.IconOptionsPage->customWidthLabel, FResolutionGrid, 1, 1);
  BorrowInto(Main.IconOptionsPage->customHeightLabel, FResolutionGrid, 2, 1);
  BorrowInto(Main.IconOptionsPage->customWidthSpin, FResolutionGrid, 1, 2);
  BorrowInto(Main.IconOptionsPage->customHeightSpin, FResolutionGrid, 2, 2);
  BorrowInto(Main.IconOptionsPage->shrinkToFitCheck, FResolutionGrid, 4, 1, 1, 2);
  BorrowInto(Main.IconOptionsPage->zoomToFitCheck, FResolutionGrid, 5, 1, 1, 2);

  BorrowInto(Main.IconOptionsPage->filterLabel, FFilterGrid, 0, 0, 1, 3);
  BorrowInto(Main.IconOptionsPage->filterCombo, FFilterGrid, 1, 0, 1, 3);

  FHomeResultLineShift = Processing.ResultLineShift();
  const QWidget* gauge = Processing.progressBar;
  const int gaugeTop = gauge->y();
  for (QWidget* child : ChildrenLastFirst(Processing.progressPanel)) {
    const int shift = child->y() < gaugeTop ? kCounterRowShift : (child == gauge ? kGaugeRowShift : kResultRowShift);
    Borrow(child, runPanel, 0, shift);
  }

  // The option groups' controls, last child first, each into its slot on the wizard's panel.
  struct TSlot {
    QWidget* Control;
    int Row, Column, RowSpan, ColumnSpan;
    Qt::Alignment Alignment;
  };
  const TSlot places[] = {
      {Main.IconOptionsPage->transparencyAsIsRadio, 0, 0, 1, 2, {}},
      {Main.IconOptionsPage->fixedColorRadio, 1, 0, 1, 1, {}},
      {Main.IconOptionsPage->transparencyColorButton, 1, 1, 1, 1, Qt::AlignLeft},
      {Main.IconOptionsPage->byPixelRadio, 2, 0, 1, 2, {}},
      {Main.IconOptionsPage->cornerPanel, 3, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop},
      {Main.IconOptionsPage->depthAsIsCheck, 0, 0, 1, 1, {}},
      {Main.IconOptionsPage->depth1BitCheck, 0, 1, 1, 1, {}},
      {Main.IconOptionsPage->depth4BitCheck, 1, 0, 1, 1, {}},
      {Main.IconOptionsPage->depthGrayCheck, 1, 1, 1, 1, {}},
      {Main.IconOptionsPage->depth8BitCheck, 2, 0, 1, 1, {}},
      {Main.IconOptionsPage->depth24BitCheck, 2, 1, 1, 1, {}},
      {Main.IconOptionsPage->depth32BitCheck, 3, 0, 1, 1, {}},
      {Main.IconOptionsPage->besideSourcesRadio, 0, 0, 1, 1, {}},
      {Main.IconOptionsPage->destinationFolderRadio, 0, 1, 1, 1, {}},
      {Main.IconOptionsPage->destinationFolderEdit, 1, 0, 1, 2, {}},
      {Main.IconOptionsPage->oneFileCheck, 2, 0, 1, 2, {}},
      {Main.IconOptionsPage->separateFilesCheck, 3, 0, 1, 2, {}},
      {Main.IconOptionsPage->separateFoldersCheck, 4, 0, 1, 1, {}},
      {Main.IconOptionsPage->overwriteCheck, 4, 1, 1, 1, {}},
  };
  // A group's controls without a slot of their own go one per row below the others (the depth
  // group's below both panels, where their longer texts fit).
  const struct {
    QWidget* Group;
    QGridLayout* Grid;
    QGridLayout* SpareGrid;
    int SpareRow;
  } groups[] = {{Main.IconOptionsPage->transparencyAsIsRadio->parentWidget(), FTransparencyGrid, FTransparencyGrid, 6},
                {Main.IconOptionsPage->depthAsIsCheck->parentWidget(), FDepthGrid, FDepthOptionsGrid, 0},
                {Main.IconOptionsPage->besideSourcesRadio->parentWidget(), FDestinationGrid, FDestinationGrid, 6}};
  for (const auto& group : groups) {
    int spareRow = group.SpareRow;
    for (QWidget* child : ChildrenLastFirst(group.Group)) {
      const auto* slot =
          std::find_if(std::begin(places), std::end(places), [child](const TSlot& s) { return s.Control == child; });
      if (slot != std::end(places))
        BorrowInto(child, group.Grid, slot->Row, slot->Column, slot->RowSpan, slot->ColumnSpan, slot->Alignment);
      else
        BorrowInto(child, group.SpareGrid, spareRow++, 0, 1, 2);
    }
  }

  Borrow(Main.hintLabel, this, 0, kHintBoxRowShift);
}

void TIconWizard::ReturnBorrowedControls() {
  for (const auto& item : BorrowedControls) {
    QWidget* control = item->Control;
    if (item->Placeholder) {
      QWidget* placeholder = item->Placeholder;
      delete placeholder->parentWidget()->layout()->replaceWidget(placeholder, control);
      delete placeholder;
    } else {
      control->setParent(item->HomeParent);
    }
    control->move(item->HomeLeft, item->HomeTop);
    control->setVisible(!item->HomeHidden);
  }
  BorrowedControls.clear();
}

}  // namespace plorvane
