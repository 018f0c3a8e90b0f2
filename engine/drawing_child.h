#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/bitmap.h"

namespace plorvane {

// One drawing as a drawing library reads it: its own size, and the picture at any size.
class TDrawing {
 public:
  virtual ~TDrawing() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The drawing fitted into width x height as a 32-bit bitmap with straight alpha. Throws
  // EInvalidGraphic.
  virtual TBitmap DrawAt(int width, int height) = 0;
};

// Reads a drawing through its libraries; throws EInvalidGraphic.
using TDrawingOpener = std::function<std::unique_ptr<TDrawing>()>;

// The drawing libraries are old or draw untrusted files: each drawing is read in a child process
// of its own that may use this much processor time and memory, may only read, and hands its
// pictures back through a pipe. A child that crashes, hangs or runs out of its limits makes its
// drawing fail with "<kind> cannot be drawn: ..." and nothing else.
struct TDrawingChildLimits {
  bool Enabled = true;
  int CpuSeconds = 20;                   // processor time of one drawing, all its sizes together
  int WaitSeconds = 60;                  // longest wait for one answer of the child; 0: no limit
  size_t MemoryBytes = size_t{1} << 30;  // memory the child may take beyond what it starts with
};
TDrawingChildLimits GetDrawingChildLimits();
void SetDrawingChildLimits(const TDrawingChildLimits& limits);

// Runs `open` in a child process and gives a drawing whose pictures that child draws (one child
// per drawing, for all its sizes). Returns nullptr when the limits are switched off or the
// system offers no such child (the caller then reads the drawing in process). Throws
// EInvalidGraphic with the reader's own message, or "<kind> cannot be drawn: ..." when the child
// fails.
std::unique_ptr<TDrawing> OpenDrawingInChild(const TDrawingOpener& open, std::string_view kind);

}  // namespace plorvane
