/*
 * Reads the command line in two stages. AnswerInformationSwitch scans the raw argv before the
 * application object exists and answers help or version on the standard output. HasWizardSwitch
 * and FilesFromArguments work later on Qt's argument list, and FilesFromArguments sorts every
 * argument that is not a switch into the icon, a queued picture or a file that cannot be opened.
 */
#include "app/main/command_line.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cstdio>
#include <cstring>

#include "common/version_resource.h"

namespace plorvane {

bool HasWizardSwitch(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    if (argument.toLower() == QLatin1String("-w")) return true;
  }
  return false;
}

TCommandLineFiles FilesFromArguments(const QStringList& arguments, const QStringList& extensions) {
  TCommandLineFiles files;
  bool switchesEnded = false;
  // Starts at 1 to skip the program path; after a "--", every argument counts as a file, even one
  // beginning with '-'.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    QString argument = arguments[i];
    if (!switchesEnded && argument == QLatin1String("--")) {
      switchesEnded = true;
      continue;
    }
    if (!switchesEnded && argument == QLatin1String("--screenshots")) {
      // Skips the folder that follows "--screenshots"; when it is the last argument, the increment
      // simply ends the loop.
      ++i;
      continue;
    }
    if (argument.isEmpty() || (!switchesEnded && argument.startsWith('-'))) continue;
    if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) argument = QUrl(argument).toLocalFile();
    const QFileInfo info(argument);
    const QString path = QDir::cleanPath(info.absoluteFilePath());
    const QString extension = info.suffix().toLower();
    // Folders and missing paths fail isFile. The suffix is lowered before the lookup, so
    // "Photo.PNG" gives "png" and matches a list holding "png".
    if (!info.isFile() || !extensions.contains(extension)) {
      files.NotOpened << path;
    } else if (extension == QLatin1String("ico") && files.Icon.isEmpty()) {
      files.Icon = path;
    } else if (!files.Pictures.contains(path)) {
      files.Pictures << path;
    }
  }
  return files;
}

QString CommandLineUsage() {
  return QStringLiteral(
      "Usage: plorvane [-w] [FILE]...\n"
      "Plorvane Pro turns pictures into Windows icons (.ico) in a window of its own, and shows\n"
      "what an icon holds.\n"
      "\n"
      "The first icon (.ico) named on the command line opens in the icon analyzer; pictures of\n"
      "every readable kind, and further icons, are added to the file queue.\n"
      "\n"
      "  -w             start with the icon wizard\n"
      "  --help         show this help and quit\n"
      "  --version      show the version and quit\n"
      "  --check-installation\n"
      "                 report where the languages and the help pages are found, and quit\n"
      "\n"
      "Batches of conversions from a terminal or a script: plorvane-cli(1).\n");
}

std::optional<int> AnswerInformationSwitch(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    // Stops at "--", so a file named "--help" after it is not taken as the switch.
    if (std::strcmp(argv[i], "--") == 0) break;
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(CommandLineUsage().toUtf8().constData(), stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("plorvane %s\n", VersionText(EmbeddedFileInfo()).c_str());
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace plorvane
