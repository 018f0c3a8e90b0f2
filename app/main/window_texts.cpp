// Texts of the main window that follow the interface language: the frame's own texts and the hints.
#include <QLabel>
#include <tuple>

#include "app/language/retranslation.h"
#include "app/main/main_window.h"

namespace plorvane {

// The subtitle under the product name and the footer under the content area.
void TPlorvaneMainForm::CreateFrameTexts() {
  const std::tuple<const char*, QRect, const char*> frameTexts[] = {
      {QT_TR_NOOP("images to Windows icons"), QRect(75, 40, 200, 16), "subtitle"},
      {QT_TR_NOOP("Icon sizes 16 to 256 px  \u00b7  1 to 32 bit colour"), QRect(204, 484, 390, 18), "footer"},
      {QT_TR_NOOP("Drop images on the queue or pick them with Select Images."), QRect(204, 506, 390, 18),
       "footerHint"}};
  for (const auto& [text, place, look] : frameTexts) {
    auto* label = new QLabel(this);
    label->setGeometry(place);
    label->setProperty(look, true);
    TrText(label, text);
  }
}

void TPlorvaneMainForm::TrText(QObject* target, const char* source, const char* property) {
  BindText(target, property, staticMetaObject.className(), source);
}

}  // namespace plorvane
