#pragma once

#include <QString>

namespace plorvane {

class TPlorvaneMainForm;

// Shows each page of the window in turn and saves it as "<n>-<page>.png" in `folder`, with the
// area outside the window's shape transparent. Returns false when a picture could not be saved.
bool SaveScreenshots(TPlorvaneMainForm& form, const QString& folder);

}  // namespace plorvane
