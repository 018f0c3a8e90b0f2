#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

namespace plorvane {

class TPlorvaneMainForm;

// The side button that leads to a page of the window, or none (the start and contact pages).
QAbstractButton* SideButtonOfPage(const TPlorvaneMainForm& form, const QWidget* page);
// Shows page `index` of the window with the side button that leads to it highlighted.
void ShowTourPage(TPlorvaneMainForm& form, int index);

// Queues a few sample pictures with a preview and converts them, then shows each page of the
// window in turn, its side button highlighted, and saves it as "<n>-<page>.png" in `folder`,
// with the area outside the window's shape transparent; then the same for the six pages of the
// icon wizard, with a run from it. Returns false when a picture could not be saved.
bool SaveScreenshots(TPlorvaneMainForm& form, const QString& folder);

}  // namespace plorvane
