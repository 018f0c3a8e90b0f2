/*
 * Puts the sorted command-line files into the main window: it queues each picture, loads the icon
 * into the analyzer, and gathers every failure into a single warning box.
 */
#include "app/main/command_line_files.h"

#include <QCoreApplication>
#include <QPushButton>
#include <exception>

#include "app/analyzer/analyzer_page.h"
#include "app/language/engine_text.h"
#include "app/main/command_line.h"
#include "app/main/main_window.h"
#include "app/pages/file_queue.h"
#include "app/widgets/message_box.h"

namespace plorvane {

void OpenCommandLineFiles(TPlorvaneMainForm& form, const QStringList& arguments) {
  const TCommandLineFiles files = FilesFromArguments(arguments, form.FileQueuePage->SupportedExtensions);
  QStringList notOpened = files.NotOpened;
  for (const QString& picture : files.Pictures) form.FileQueuePage->AddFileToQueue(picture);
  // Clicking the side button shows the queue page; the viewer click for an icon comes later, so
  // the analyzer wins when both are given.
  if (!files.Pictures.isEmpty()) form.selectImagesButton->click();
  if (!files.Icon.isEmpty()) {
    try {
      form.IconAnalyzerPage->LoadIconForAnalysis(files.Icon);
      form.viewerButton->click();
    } catch (const std::exception& error) {
      // A load that throws leaves the queue page shown and lists the icon with the engine's
      // message.
      notOpened << files.Icon + QStringLiteral(": ") + EngineText(error);
    }
  }
  if (notOpened.isEmpty()) return;
  TMessageBox::Warning(&form, QCoreApplication::translate("CommandLine", "Plorvane Pro cannot open these files:") +
                                  QStringLiteral("\n\n") + notOpened.join('\n'));
}

}  // namespace plorvane
