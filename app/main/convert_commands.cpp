// How the main window starts a run: "Convert" runs the queue, or with an empty queue the files
// picked in the picture dialog; the processing page shows the run.
#include <QApplication>
#include <QPushButton>

#include "app/main/main_window.h"
#include "app/pages/conversion_page.h"
#include "app/pages/file_queue.h"
#include "app/pages/icon_options_page.h"
#include "app/pages/open_picture_dialog.h"

namespace plorvane {

void TPlorvaneMainForm::ConvertOrPick(QAbstractButton* clicked) {
  // A run in progress, or a false answer from TakeFolderViewTicks, leaves the window exactly as it
  // is.
  if (ConversionPage->RunInProgress() || !FileQueuePage->TakeFolderViewTicks()) return;
  HighlightSideButton(clicked);
  // With an empty queue, Convert falls back to picking files, as the quick-convert command does.
  if (FileQueuePage->Files().isEmpty()) {
    QuickConvert();
    return;
  }
  ShowPage(ConversionPage);
  ConvertQueue();
}

void TPlorvaneMainForm::QuickConvert() {
  if (ConversionPage->RunInProgress()) return;
  IconOptionsPage->EnsureOutputChoice();
  const QStringList files = TOpenPictureDialog::Execute(this, FileQueuePage->OpenPictureFilter);
  if (!files.isEmpty()) {
    ShowPage(ConversionPage);
    // Lets the processing page be drawn before RunConversion is called.
    QApplication::processEvents();
    ConversionPage->RunConversion(files);
  }
  // The results button appears and is highlighted even when the dialog was cancelled.
  resultsButton->show();
  HighlightSideButton(resultsButton);
}

void TPlorvaneMainForm::ConvertQueue() {
  // Repeats the checks of ConvertOrPick because the processing page's ProcessRequested signal
  // calls this method directly.
  if (ConversionPage->RunInProgress() || !FileQueuePage->TakeFolderViewTicks()) return;
  IconOptionsPage->EnsureOutputChoice();
  const QStringList files = FileQueuePage->Files();
  ConversionPage->RunConversion(files);
  resultsButton->show();
  HighlightSideButton(resultsButton);
}

void TPlorvaneMainForm::SetRunCommandsEnabled(bool enabled) {
  // The main window's Convert button, the queue page's two run buttons and its start action are
  // switched together for the length of a run.
  for (QWidget* control : std::initializer_list<QWidget*>{convertButton, FileQueuePage->convertImagesButton,
                                                          FileQueuePage->quickConvertButton})
    control->setEnabled(enabled);
  FileQueuePage->startConversionAction->setEnabled(enabled);
}

}  // namespace plorvane
