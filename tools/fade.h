#pragma once

class QWidget;

namespace plorvane {

// Shows a window by raising its opacity from 0 to 255 over `Duration` milliseconds and returns
// when it is fully opaque; pending events are processed at every opacity step. A window that is
// already visible with an opacity above 0 is left as it is.
void FadeInForm(QWidget* Form, unsigned Duration);

// Lowers the opacity from 255 to 0 over `Duration` milliseconds, then hides the window. A hidden
// window or one with opacity 0 is left as it is. The window keeps opacity 0 afterwards.
void FadeOutForm(QWidget* Form, unsigned Duration);

// The window's opacity as 0 to 255.
int FormOpacity(const QWidget* Form);

}  // namespace plorvane
