/*
 * Turns Windows and enhanced metafile bytes into SVG text through the functions fetched from
 * drawing_libraries. The Windows path hands the library an allocator that counts every block
 * against a fixed budget, plays the records into an SVG stream, and re-encodes the result as
 * UTF-8. The enhanced path passes its options and releases the returned buffer with free. The two
 * Load functions only fetch the function tables.
 */
#include "engine/formats/metafile_to_svg.h"

#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/drawing_libraries.h"
#include "engine/errors.h"

namespace plorvane {

namespace {

// Every allocation of the metafile library is counted against this budget; past it the library
// is told there is no memory and stops.
constexpr size_t kMetafileMemoryBudget = size_t{64} << 20;

// Bytes handed out and not yet freed during one conversion; a fresh budget is made for each call.
struct TBudget {
  size_t Used = 0;
};

// Sits in front of every block, aligned like malloc's own blocks so the pointer just past it keeps
// that alignment, and records the size that BudgetFree gives back.
struct alignas(std::max_align_t) TBlockHeader {
  size_t Size;
};

void* BudgetMalloc(void* context, size_t size) {
  auto* budget = static_cast<TBudget*>(context);
  // Written as a subtraction so that Used + size cannot overflow; Used never passes the budget, so
  // the difference never wraps. With 60 MiB used, a 5 MiB request gets nullptr.
  if (size > kMetafileMemoryBudget - budget->Used) return nullptr;
  auto* block = static_cast<TBlockHeader*>(std::malloc(sizeof(TBlockHeader) + size));
  if (block == nullptr) return nullptr;
  block->Size = size;
  budget->Used += size;
  return block + 1;
}

void BudgetFree(void* context, void* memory) {
  if (memory == nullptr) return;
  auto* block = static_cast<TBlockHeader*>(memory) - 1;
  static_cast<TBudget*>(context)->Used -= block->Size;
  std::free(block);
}

void* BudgetRealloc(void* context, void* memory, size_t size) {
  if (memory == nullptr) return BudgetMalloc(context, size);
  auto* block = static_cast<TBlockHeader*>(memory) - 1;
  // Growing always takes a new block before the old one is freed, so both count against the budget
  // for a moment; on failure the old block is left valid.
  void* grown = BudgetMalloc(context, size);
  if (grown == nullptr) return nullptr;
  std::memcpy(grown, memory, std::min(size, block->Size));
  BudgetFree(context, memory);
  return grown;
}

// The library writes the metafile's text bytes as they are (a Windows code page) into a document
// read as UTF-8; they are taken as Latin-1 and written as UTF-8.
std::string Latin1ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
    } else {
      // Two-byte UTF-8 form of a code point below 0x100: 0xE9 becomes 0xC3 0xA9.
      out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return out;
}

}  // namespace

void LoadWindowsMetafileLibrary() { drawing_libraries::WindowsMetafileFunctions(); }

void LoadEnhancedMetafileLibrary() { drawing_libraries::EnhancedMetafileFunctions(); }

std::string WindowsMetafileToSvg(std::span<const uint8_t> data, int width, int height) {
  const drawing_libraries::TWindowsMetafileFunctions& wmf = drawing_libraries::WindowsMetafileFunctions();
  TBudget budget;
  wmfAPI_Options options{};
  options.context = &budget;
  options.malloc = BudgetMalloc;
  options.realloc = BudgetRealloc;
  options.free = BudgetFree;
  options.function = wmf.SvgFunction;
  const unsigned long flags =
      WMF_OPT_ALLOC | WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  wmfAPI* api = nullptr;
  // A partly created api is still destroyed before the throw.
  if (wmf.ApiCreate(&api, flags, &options) != wmf_E_None) {
    if (api != nullptr) wmf.ApiDestroy(api);
    throw EInvalidGraphic("Cannot start the Windows metafile reader");
  }
  // The library takes a non-const buffer, so it reads a copy of the bytes.
  std::vector<unsigned char> bytes(data.begin(), data.end());
  std::string svg;
  std::string failure;
  wmfD_Rect box{};
  if (wmf.MemOpen(api, bytes.data(), static_cast<long>(bytes.size())) != wmf_E_None) {
    failure = "its data cannot be opened";
  } else if (wmf.Scan(api, 0, &box) != wmf_E_None) {
    failure = "its records cannot be read";
  } else {
    wmf_svg_t* device = WMF_SVG_GetData(api);
    device->out = wmf.StreamCreate(api, nullptr);
    device->bbox = box;
    device->width = static_cast<unsigned>(width);
    device->height = static_cast<unsigned>(height);
    device->flags |= WMF_SVG_INLINE_IMAGES;
    // A stream that could not be created is reported as lack of memory.
    const wmf_error_t played = device->out != nullptr ? wmf.Play(api, 0, &box) : wmf_E_InsMem;
    char* text = nullptr;
    unsigned long length = 0;
    // Closing the stream yields its text and length, which are copied into svg.
    if (device->out != nullptr) wmf.StreamDestroy(api, device->out, &text, &length);
    if (played != wmf_E_None || text == nullptr) {
      failure = played == wmf_E_InsMem ? "drawing it needs more memory than allowed" : "its records cannot be drawn";
    } else {
      svg.assign(text, length);
    }
    wmf.MemClose(api);
  }
  wmf.ApiDestroy(api);
  // Thrown only after MemClose and ApiDestroy, so every failure path releases the library's state.
  if (!failure.empty()) throw EInvalidGraphic("Windows metafile cannot be drawn: {}", failure);
  return Latin1ToUtf8(svg);
}

std::string EnhancedMetafileToSvg(std::span<const uint8_t> data, int width, int height) {
  // Without a name space prefix the elements are plain SVG elements, and the library keeps no
  // copy of the prefix that it would not free.
  generatorOptions options{};
  options.nameSpace = nullptr;
  options.verbose = false;
  options.emfplus = true;
  options.svgDelimiter = true;
  options.imgWidth = width;
  options.imgHeight = height;
  // A copy again, for the same non-const buffer.
  std::vector<char> bytes(data.begin(), data.end());
  char* text = nullptr;
  size_t length = 0;
  const int converted =
      drawing_libraries::EnhancedMetafileFunctions().ToSvg(bytes.data(), bytes.size(), &text, &length, &options);
  std::string svg;
  if (text != nullptr) {
    svg.assign(text, length);
    std::free(text);
  }
  // Either a zero result or empty text counts as a failure.
  if (converted == 0 || svg.empty())
    throw EInvalidGraphic("Enhanced metafile cannot be drawn: its records cannot be read");
  return svg;
}

}  // namespace plorvane
