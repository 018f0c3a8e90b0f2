/*
 * Reads the icon options page's controls and helpers, at the moment of the call, into one
 * TConverterOptions value, which the converter factory hands field by field to a new converter.
 */
#include "app/pages/converter_options.h"

#include <QCheckBox>

#include "app/pages/icon_options_page.h"

namespace plorvane {

TConverterOptions CollectConverterOptions(const TIconOptionsPage& page) {
  TConverterOptions options;
  options.DefPath = page.GetDestinationDir();
  options.Depths = page.CollectDepths();
  options.Sizes = page.CollectSizes();
  // Derived from the list just collected, so it always equals Sizes' length: three chosen sizes
  // give 3.
  options.SizeCount = static_cast<int>(options.Sizes.size());
  options.Transparency = page.GetTransparency();
  options.SeparateFiles = page.separateFilesCheck->isChecked();
  options.OneFile = page.oneFileCheck->isChecked();
  options.Overwrite = page.overwriteCheck->isChecked();
  options.ShrinkToFit = page.ShrinkToFit();
  options.ZoomToFit = page.ZoomToFit();
  options.Filter = page.ResamplingFilter();
  options.SoftAlpha = page.keepSoftEdgesCheck->isChecked();
  options.Png256 = page.png256Check->isChecked();
  return options;
}

}  // namespace plorvane
