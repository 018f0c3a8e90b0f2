#include "app/pages/converter_factory.h"

#include "app/main/main_window.h"
#include "app/pages/converter_options.h"
#include "app/widgets/message_box.h"

namespace plorvane {

std::unique_ptr<TPlorvaneConverter> CreateConverter(TPlorvaneMainForm& form, std::vector<std::string> Files,
                                                    TConvertProgressEvent OnProgress) {
  const TConverterOptions options = CollectConverterOptions(form);
  auto converter = std::make_unique<TPlorvaneConverter>(
      std::move(Files), std::move(OnProgress), options.DefPath, options.Depths, options.Sizes, options.SizeCount,
      options.Transparency, options.SeparateFiles, options.OneFile, options.Overwrite, options.ShrinkToFit,
      options.ZoomToFit, options.Filter);
  converter->SetSoftAlpha(options.SoftAlpha);
  converter->SetPng256(options.Png256);
  converter->SetOnWarning([&form](const std::string& /*fileName*/, const std::string& text) {
    TMessageBox::Warning(&form, QString::fromStdString(text));
  });
  return converter;
}

}  // namespace plorvane
