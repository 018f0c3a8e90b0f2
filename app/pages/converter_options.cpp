#include "app/pages/converter_options.h"

#include <QCheckBox>

#include "app/main/main_window.h"

namespace plorvane {

TConverterOptions CollectConverterOptions(const TPlorvaneMainForm& form) {
  TConverterOptions options;
  options.DefPath = form.GetDestinationDir();
  options.Depths = form.CollectDepths();
  options.Sizes = form.CollectSizes();
  options.SizeCount = static_cast<int>(options.Sizes.size());
  options.Transparency = form.GetTransparency();
  options.SeparateFiles = form.CheckBox8->isChecked();
  options.OneFile = form.cxCheckBox4->isChecked();
  options.Overwrite = form.CheckBox9->isChecked();
  options.ShrinkToFit = form.ShrinkToFit();
  options.ZoomToFit = form.ZoomToFit();
  options.Filter = form.ResamplingFilter();
  options.SoftAlpha = form.CheckBoxSoftAlpha->isChecked();
  options.Png256 = form.CheckBoxPng256->isChecked();
  return options;
}

}  // namespace plorvane
