// Systems without process limits and system call filters: drawings are read in process.
#include "engine/drawing_child.h"

namespace plorvane {

std::unique_ptr<TDrawing> OpenDrawingInChild(const TDrawingOpener&, std::string_view) { return nullptr; }

}  // namespace plorvane
