#pragma once

namespace plorvane {

// "plorvane --check-installation": loads every language the program offers and its help pages
// from where the program finds them, reports on the standard output what it found (the data
// folder, one translated text of each language, the help index and its title) and returns the exit
// status: 0 when German, French and the help are all in place. Needs the application object and
// the main window made (which scans the language files).
int CheckInstallation();

}  // namespace plorvane
