#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "common/message.h"
#include "engine/bitmap.h"
#include "engine/graphic.h"

namespace plorvane {

// Loads a graphic by extension (".png"; the text up to and including the first dot is ignored)
// from the stream's current position. errorText becomes "Unknown" first; "Unsupported file
// format" when no class is registered; the reader's message when it fails.
bool LoadGraphicFromStream(std::istream& stream, const std::string& extension, std::unique_ptr<TGraphic>& graphic,
                           TMessage& errorText, const TReadContext& context = {});

// "File do not exist" for a missing file; a file that exists but cannot be opened throws
// EFileOpenError. `yield`, when given, is called now and then while a large picture is decoded;
// `rowsOnDemand` as in TReadContext.
bool LoadGraphicFile(const std::string& fileName, std::unique_ptr<TGraphic>& graphic, TMessage& errorText,
                     const std::function<void()>& yield = {}, bool rowsOnDemand = false);

// Asks the system to read the file into its cache in the background, so that it is at hand when
// it is loaded later (a source to come, read while the current one is converted). Does nothing
// where that cannot be done.
void ReadAhead(const std::string& fileName);

bool GraphicToBitmap(const TGraphic* graphic, TBitmap& bitmap);
// GraphicToBitmap for a graphic that is dropped afterwards: its picture is moved, not copied.
bool MoveGraphicToBitmap(TGraphic* graphic, TBitmap& bitmap);

// LoadGraphicFile then GraphicToBitmap; the error text is not passed on.
bool LoadImageAsBitmap(const std::string& fileName, TBitmap& bitmap);

// Target takes the size, pixel format, palette, monochrome flag and transparent colour of Source
// and Source drawn at (0, 0): an exact copy.
void CopyBitmap(const TBitmap& source, TBitmap& target);

}  // namespace plorvane
