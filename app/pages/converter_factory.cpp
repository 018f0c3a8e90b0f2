#include "app/pages/converter_factory.h"

#include <QDir>

#include "app/pages/converter_options.h"
#include "app/pages/icon_options_page.h"
#include "app/settings/default_destination.h"

namespace plorvane {

std::unique_ptr<TPlorvaneConverter> CreateConverter(const TIconOptionsPage& page, std::vector<std::string> Files,
                                                    TConvertProgressEvent OnProgress) {
  const TConverterOptions options = CollectConverterOptions(page);
  // The user's Icons folder (the default destination of an installed program) is made when the
  // first run writes into it; any other folder must exist.
  const QString destination = QString::fromStdString(options.DefPath);
  if (!destination.isEmpty() && destination == UserIconsFolder()) QDir().mkpath(destination);
  auto converter = std::make_unique<TPlorvaneConverter>(
      std::move(Files), std::move(OnProgress), options.DefPath, options.Depths, options.Sizes, options.SizeCount,
      options.Transparency, options.SeparateFiles, options.OneFile, options.Overwrite, options.ShrinkToFit,
      options.ZoomToFit, options.Filter);
  converter->SetSoftAlpha(options.SoftAlpha);
  converter->SetPng256(options.Png256);
  return converter;
}

}  // namespace plorvane
