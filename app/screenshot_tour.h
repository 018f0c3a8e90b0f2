#pragma once

#include <QString>

namespace plorvane {

class TPlorvaneMainForm;

// Queues a few sample pictures with a preview and converts them, then shows each page of the
// window in turn and saves it as "<n>-<page>.png" in `folder`, with the area outside the window's
// shape transparent; then the same for the six pages of the icon wizard, with a run from it.
// Returns false when a picture could not be saved.
bool SaveScreenshots(TPlorvaneMainForm& form, const QString& folder);

}  // namespace plorvane
