#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace plorvane {

// True when an argument, the program path included, is "-w" in any letter case.
bool HasWizardSwitch(const QStringList& arguments);

// The files named on the desktop program's command line.
struct TCommandLineFiles {
  QString Icon;           // the first icon: opened in the icon analyzer
  QStringList Pictures;   // pictures of a readable kind (further icons too): added to the queue
  QStringList NotOpened;  // missing files, folders and files of no readable kind
};

// Sorts the arguments after the program path into files to open, as absolute paths. Switches
// ("-w", anything else beginning with "-" before a "--", and "--screenshots" with its folder) are
// no files; "file:" addresses stand for their local files. `extensions` are the readable ones,
// lower case without their dot ("png").
TCommandLineFiles FilesFromArguments(const QStringList& arguments, const QStringList& extensions);

// The text of "plorvane --help" (in English, like the command-line tool's).
QString CommandLineUsage();

// Answers "--help" and "--version" on the standard output before any window exists (no display
// is needed): the exit status when one of them was given.
std::optional<int> AnswerInformationSwitch(int argc, char** argv);

}  // namespace plorvane
