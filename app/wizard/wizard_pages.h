#pragma once
// The wizard's page table and page area, shared by the files of TIconWizard.

#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <iterator>

namespace plorvane::wizard {

// The page area of the wizard window.
constexpr QRect kPageArea(172, 62, 434, 276);

struct TPageInfo {
  const char* Name;
  const char* Hint;
  const char* Header;
};

// In page order; a page's place in this table is its `Tag`.
inline constexpr TPageInfo kPages[] = {
    {"tsStart", QT_TRANSLATE_NOOP("plorvane::TIconWizard", "Wizard Start Page"), nullptr},
    {"tsFileList", QT_TRANSLATE_NOOP("plorvane::TIconWizard", "File List"),
     QT_TRANSLATE_NOOP("plorvane::TIconWizard",
                       "<b>File List</b><BR>Add Files You wish to convert to Icons. <br><br>Hint: You "
                       "can use either the List View or a Tree View.")},
    {"tsRes", QT_TRANSLATE_NOOP("plorvane::TIconWizard", "Resolution and Filter Options"),
     QT_TRANSLATE_NOOP("plorvane::TIconWizard",
                       "<b>Output Properties: Resolution and Filter Options</b><BR>Select what resolutions you need "
                       "your Icons to have and which Filters will be used. <BR><BR>Hint: Multiple Resolution "
                       "selections will result in multiple Icons being created.")},
    {"tsTransp", QT_TRANSLATE_NOOP("plorvane::TIconWizard", "Transparency and Color Settings"),
     QT_TRANSLATE_NOOP("plorvane::TIconWizard",
                       "<b>Output Properties: Transparency and Color Settings</b><BR>Select Color Depth for your Icons "
                       "and choose the way Transparency has to be applied. ")},
    {"tsDir", QT_TRANSLATE_NOOP("plorvane::TIconWizard", "Saving Options"),
     QT_TRANSLATE_NOOP("plorvane::TIconWizard",
                       "<b>Output Properties: Saving Options</b><BR>Select the Folder where to create your Icons.")},
    {"tsProcess", QT_TRANSLATE_NOOP("plorvane::TIconWizard", "Start Icon Processing"), nullptr},
};
inline constexpr int kPageCount = static_cast<int>(std::size(kPages));

// A text of the page table in the interface language.
inline QString Translated(const char* text) { return QCoreApplication::translate("plorvane::TIconWizard", text); }

}  // namespace plorvane::wizard
