#pragma once

#include <functional>

class QWidget;

namespace plorvane {

// Gives the update service what it needs from the program: the main thread for its events, a
// message box, starting the new instance with QProcess, and the update settings ("Update/PublicKey",
// "Update/AllowPlainHttp", "Update/CACertificates"). Call before the start hook runs.
void ConfigureUpdateHost();

// The window the update service closes when the user asks for a restart.
void SetUpdateMainWindow(QWidget* window);

}  // namespace plorvane
