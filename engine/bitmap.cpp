/*
 * Stores and converts the pixel rows of TBitmap in 1-, 4- and 8-bit palette formats and 15-, 16-,
 * 24- and 32-bit direct formats. Raw helpers read and write one index or packed colour in a row,
 * and bit-level fill and copy routines let FillRect and Draw work on whole runs of 1- and 4-bit
 * pixels. Draw and StretchDraw copy stored bits when source and target share format and palette,
 * and otherwise pass through red, green and blue values, matching palette colours with a
 * TPaletteMatcher. Row memory comes from TPixelAllocator, which keeps up to two large freed blocks
 * per thread for reuse.
 */
#include "engine/bitmap.h"

#include <fmt/format.h>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/errors.h"

namespace plorvane {

// pfDevice and pfCustom are stored as 32-bit rows; the return after the switch covers a value
// outside the enumeration.
int BitsPerPixel(TPixelFormat format) {
  switch (format) {
    case pf1bit:
      return 1;
    case pf4bit:
      return 4;
    case pf8bit:
      return 8;
    case pf15bit:
    case pf16bit:
      return 16;
    case pf24bit:
      return 24;
    case pfDevice:
    case pf32bit:
    case pfCustom:
      return 32;
  }
  return 32;
}

bool IsPaletteFormat(TPixelFormat format) { return format == pf1bit || format == pf4bit || format == pf8bit; }

const TPalette& StandardPalette(TPixelFormat format) {
  // A function-local static, so the reference returned for a direct format stays valid for the
  // whole run.
  static const TPalette none;
  switch (format) {
    case pf1bit:
      return MonochromePalette();
    case pf4bit:
      return SixteenColorPalette();
    case pf8bit:
      return HalftonePalette();
    default:
      return none;
  }
}

namespace {

// x counts pixels in the row: 1-bit pixel 10 sits in byte 1, shifted down by 7 - 2 = 5; 4-bit
// pixel 3 is the low nibble of byte 1; any other bit count reads one byte.
unsigned GetIndexRaw(const uint8_t* row, int x, int bits) {
  switch (bits) {
    case 1:
      return (row[x >> 3] >> (7 - (x & 7))) & 1u;
    case 4:
      return (x & 1) ? (row[x >> 1] & 0x0Fu) : (row[x >> 1] >> 4);
    default:
      return row[x];
  }
}

// Only the target pixel's bits change, leaving its neighbours in a shared byte; the index is cut
// to 1, 4 or 8 bits.
void SetIndexRaw(uint8_t* row, int x, int bits, unsigned index) {
  switch (bits) {
    case 1: {
      const auto bit = static_cast<uint8_t>(0x80u >> (x & 7));
      if (index & 1u) {
        row[x >> 3] = static_cast<uint8_t>(row[x >> 3] | bit);
      } else {
        row[x >> 3] = static_cast<uint8_t>(row[x >> 3] & ~bit);
      }
      break;
    }
    case 4:
      if (x & 1) {
        row[x >> 1] = static_cast<uint8_t>((row[x >> 1] & 0xF0u) | (index & 0x0Fu));
      } else {
        row[x >> 1] = static_cast<uint8_t>((row[x >> 1] & 0x0Fu) | ((index & 0x0Fu) << 4));
      }
      break;
    default:
      row[x] = static_cast<uint8_t>(index);
  }
}

// Writes a colour into one pixel of a bitmap of any format; palette formats go through `matcher`.
void WritePixelRGB(TBitmap& bitmap, int x, int y, uint8_t r, uint8_t g, uint8_t b, TPaletteMatcher* matcher) {
  uint8_t* row = bitmap.ScanLine(y);
  switch (bitmap.PixelFormat()) {
    case pf1bit:
    case pf4bit:
    case pf8bit: {
      // Callers writing many pixels pass one matcher built from the target palette; a null matcher
      // falls back to NearestPaletteIndex for each pixel.
      const uint8_t index = matcher ? matcher->Index(r, g, b) : NearestPaletteIndex(bitmap.Palette(), r, g, b);
      SetIndexRaw(row, x, BitsPerPixel(bitmap.PixelFormat()), index);
      break;
    }
    case pf15bit: {
      // The low three bits of each channel are dropped into 5-5-5: r 255, g 128, b 0 give (31 <<
      // 10) | (16 << 5) = 0x7E00, stored low byte first.
      const auto word = static_cast<uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
      row[2 * x] = static_cast<uint8_t>(word);
      row[2 * x + 1] = static_cast<uint8_t>(word >> 8);
      break;
    }
    case pf16bit: {
      // Same as 15 bits, except that green keeps 6 bits (g >> 2) in bits 5-10 and red moves up to
      // bit 11.
      const auto word = static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
      row[2 * x] = static_cast<uint8_t>(word);
      row[2 * x + 1] = static_cast<uint8_t>(word >> 8);
      break;
    }
    case pf24bit:
      row[3 * x] = b;
      row[3 * x + 1] = g;
      row[3 * x + 2] = r;
      break;
    case pfDevice:
    case pf32bit:
    case pfCustom:
      row[4 * x] = b;
      row[4 * x + 1] = g;
      row[4 * x + 2] = r;
      // Alpha is always written as 0 in the 32-bit layouts.
      row[4 * x + 3] = 0;
      break;
  }
}

// Bits of a row are counted from the most significant bit of its first byte.

// Sets `count` bits from bit `first` on to the bits at the same places of `pattern`.
void FillBits(uint8_t* row, size_t first, size_t count, uint8_t pattern) {
  // The head is a partial first byte when first is not on a byte boundary: first 5, count 10 sets
  // bits 5-7 of byte 0 (mask 0x07), no whole byte follows, and the tail sets the top 7 bits of
  // byte 1 (mask 0xFE).
  size_t byte = first >> 3;
  const unsigned head = first & 7u;
  if (head != 0) {
    const auto take = static_cast<unsigned>(std::min<size_t>(8 - head, count));
    // head + take is at most 8, and 0xFF >> 8 is 0, so a head reaching the byte's end masks every
    // bit from head down.
    const auto mask = static_cast<uint8_t>((0xFFu >> head) & ~(0xFFu >> (head + take)));
    row[byte] = static_cast<uint8_t>((row[byte] & ~mask) | (pattern & mask));
    ++byte;
    count -= take;
  }
  // Whole bytes take the pattern unmasked, which gives the right pixels only because the pattern
  // holds the same pixel value at every pixel place.
  std::memset(row + byte, pattern, count >> 3);
  byte += count >> 3;
  if (const unsigned tail = count & 7u; tail != 0) {
    const auto mask = static_cast<uint8_t>(~(0xFFu >> tail));
    row[byte] = static_cast<uint8_t>((row[byte] & ~mask) | (pattern & mask));
  }
}

// Copies `count` bits from bit `from` of `source` to bit `to` of `target`, a target byte at a
// time; the target's other bits stay. Reads no source byte past the last bit copied.
void CopyBits(const uint8_t* source, size_t from, uint8_t* target, size_t to, size_t count) {
  // Each turn fills target bits from `to` up to the end of that target byte or the end of the run,
  // whichever comes first.
  while (count > 0) {
    const unsigned offset = to & 7u;
    const auto take = static_cast<unsigned>(std::min<size_t>(8 - offset, count));
    const uint8_t* in = source + (from >> 3);
    const unsigned shift = from & 7u;
    // The next source bits at the top of a 16-bit window.
    const unsigned window = ((unsigned{in[0]} << 8) | (shift + take > 8 ? in[1] : 0u)) << shift;
    const auto mask = static_cast<uint8_t>((0xFFu >> offset) & ~(0xFFu >> (offset + take)));
    uint8_t& out = target[to >> 3];
    // Shifting right by 8 + offset moves the window's top bits to bit place offset of the target
    // byte; the mask keeps only the take bits being written.
    out = static_cast<uint8_t>((out & ~mask) | ((window >> (8 + offset)) & mask));
    from += take;
    to += take;
    count -= take;
  }
}

bool SameStorage(const TBitmap& a, const TBitmap& b) {
  // Stored bits mean the same colours only when the formats match and, for palette formats, the
  // palettes compare equal; direct formats ignore their palettes.
  return a.PixelFormat() == b.PixelFormat() && (!IsPaletteFormat(a.PixelFormat()) || a.Palette() == b.Palette());
}

// Copies pixel (sx, sy) of `source` to (dx, dy) of `target`, both of the same storage.
void CopyRawPixel(const TBitmap& source, int sx, int sy, TBitmap& target, int dx, int dy) {
  const int bits = BitsPerPixel(source.PixelFormat());
  // Below 8 bits a pixel moves as an index through the bit helpers; from 8 bits up its bytes are
  // copied whole.
  if (bits < 8) {
    SetIndexRaw(target.ScanLine(dy), dx, bits, GetIndexRaw(source.ScanLine(sy), sx, bits));
  } else {
    const int bytes = bits / 8;
    std::memcpy(target.ScanLine(dy) + static_cast<size_t>(dx) * bytes,
                source.ScanLine(sy) + static_cast<size_t>(sx) * bytes, static_cast<size_t>(bytes));
  }
}

// Blocks from this size up are kept; smaller ones go straight back to the heap.
constexpr size_t kKeptBlockSize = size_t{1} << 20;
// Each kept block starts with its capacity; the pixels follow at this offset.
constexpr size_t kBlockHeader = 64;

// Per-thread cache of at most two large blocks, each pointing at its header; a null slot is free.
// Kept blocks are freed when the thread ends, and copying is deleted so no block can be freed
// twice.
struct TKeptBlocks {
  uint8_t* Blocks[2] = {nullptr, nullptr};
  TKeptBlocks() = default;
  TKeptBlocks(const TKeptBlocks&) = delete;
  TKeptBlocks& operator=(const TKeptBlocks&) = delete;
  ~TKeptBlocks() {
    for (uint8_t* block : Blocks) ::operator delete(block);
  }
};

// A block freed on one thread serves only that thread's later allocations, so the cache needs no
// locking.
thread_local TKeptBlocks tKept;

// The capacity is read with memcpy from the start of the header, so no aligned load of the block
// is assumed.
size_t Capacity(const uint8_t* block) {
  size_t capacity = 0;
  std::memcpy(&capacity, block, sizeof capacity);
  return capacity;
}

// Asks for the pages of a new large block at once: taking them one fault at a time costs far
// more, above all in a virtual machine. Where the system cannot, they come by faults as before.
void PopulatePages(uint8_t* block, size_t size) {
#if defined(MADV_POPULATE_WRITE)
  // Only whole pages inside the block are asked for: begin rounds up, end rounds down; with
  // 4096-byte pages a block at 0x1010 of size 0x3000 covers 0x2000 to 0x4000.
  const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<uintptr_t>(block) + page - 1) / page * page;
  const auto end = (reinterpret_cast<uintptr_t>(block) + size) / page * page;
  // A megabyte at a time: each call holds the process's memory map, and another job that needs
  // it (to map a block of its own) waits no longer than one piece.
  constexpr uintptr_t kPiece = uintptr_t{1} << 20;
  // Pieces are at most kPiece and the last is cut at end; the result of madvise is not checked, so
  // pages not populated here arrive by faults later.
  for (uintptr_t at = begin; at < end; at += kPiece) {
    ::madvise(reinterpret_cast<void*>(at), std::min(kPiece, end - at), MADV_POPULATE_WRITE);
  }
#else
  (void)block;
  (void)size;
#endif
}

}  // namespace

uint8_t* TPixelAllocator::allocate(size_t n) {
  // Requests under 1 MiB go straight to operator new with no header, and deallocate sends them
  // straight back.
  if (n < kKeptBlockSize) return static_cast<uint8_t*>(::operator new(n));
  // The smallest kept block that holds n bytes.
  uint8_t** best = nullptr;
  for (uint8_t*& block : tKept.Blocks) {
    // The smallest block that fits is chosen, leaving a bigger kept block for a bigger later
    // request.
    if (block != nullptr && Capacity(block) >= n && (best == nullptr || Capacity(block) < Capacity(*best))) {
      best = &block;
    }
  }
  uint8_t* block = nullptr;
  if (best != nullptr) {
    // exchange empties the slot, so a block is never handed out while still kept.
    block = std::exchange(*best, nullptr);
  } else {
    // A new block is n plus the 64-byte header; its capacity is recorded as n and the caller
    // always gets the address just past the header.
    block = static_cast<uint8_t*>(::operator new(n + kBlockHeader));
    std::memcpy(block, &n, sizeof n);
    PopulatePages(block, n + kBlockHeader);
  }
  return block + kBlockHeader;
}

void TPixelAllocator::deallocate(uint8_t* p, size_t n) noexcept {
  // n decides, as in allocate, whether p has a header before it, so n has to be the size given to
  // allocate; a reused block's recorded capacity may exceed n and is kept.
  if (n < kKeptBlockSize) {
    ::operator delete(p);
    return;
  }
  uint8_t* block = p - kBlockHeader;
  // Into a free place, or in place of a smaller kept block.
  uint8_t** smallest = &tKept.Blocks[0];
  for (uint8_t*& kept : tKept.Blocks) {
    // A free slot takes the block at once; smallest is examined only once a slot is known to be
    // filled.
    if (kept == nullptr) {
      kept = block;
      return;
    }
    if (Capacity(kept) < Capacity(*smallest)) smallest = &kept;
  }
  // With both slots full, the freed block replaces the smaller kept one when it is larger, and the
  // loser is deleted: kept 2 MiB and 8 MiB, freeing 4 MiB keeps 4 and 8.
  if (Capacity(*smallest) < Capacity(block)) std::swap(*smallest, block);
  ::operator delete(block);
}

void ReadPixelRGB(const TBitmap& bitmap, int x, int y, uint8_t& r, uint8_t& g, uint8_t& b) {
  const uint8_t* row = bitmap.ScanLine(y);
  switch (bitmap.PixelFormat()) {
    case pf1bit:
    case pf4bit:
    case pf8bit: {
      const unsigned index = GetIndexRaw(row, x, BitsPerPixel(bitmap.PixelFormat()));
      // An index past the palette reads as black.
      if (index < bitmap.Palette().size()) {
        const TPaletteEntry& e = bitmap.Palette()[index];
        r = e.peRed;
        g = e.peGreen;
        b = e.peBlue;
      } else {
        r = g = b = 0;
      }
      break;
    }
    case pf15bit:
    case pf16bit:
      // 15- and 16-bit words are read low byte first and widened by ExpandColorWord.
      ExpandColorWord(static_cast<uint16_t>(row[2 * x] | (row[2 * x + 1] << 8)), bitmap.PixelFormat(), r, g, b);
      break;
    case pf24bit:
      b = row[3 * x];
      g = row[3 * x + 1];
      r = row[3 * x + 2];
      break;
    case pfDevice:
    case pf32bit:
    case pfCustom:
      b = row[4 * x];
      g = row[4 * x + 1];
      r = row[4 * x + 2];
      break;
  }
}

TBitmap::TBitmap(int width, int height, TPixelFormat format) : FFormat(format) {
  // A palette format starts with its standard palette; SetSize then zero-fills the rows.
  FPalette = StandardPalette(format);
  SetSize(width, height);
}

TBitmap::TBitmap(int width, int height, TPixelFormat format, TUnfilled) : FFormat(format) {
  FPalette = StandardPalette(format);
  // resize without a value goes through the allocator's value-less construct, leaving the bytes as
  // they are, so the pages are not touched here.
  FPixels.resize(SetDimensions(width, height));
}

size_t TBitmap::SetDimensions(int width, int height) {
  if (width < 0 || height < 0) throw EBitmapError("Invalid bitmap size {} x {}", width, height);
  const uint64_t bits = static_cast<uint64_t>(width) * static_cast<uint64_t>(BitsPerPixel(FFormat));
  // Rows are rounded up to 32 bits: width 10 at 24 bits is 240 bits, (240 + 31) / 32 = 8 words, 32
  // bytes.
  const uint64_t stride = ((bits + 31) / 32) * 4;
  const uint64_t total = stride * static_cast<uint64_t>(height);
  // The total is computed in 64 bits and capped at four times the largest 32-bit value; the
  // dimensions change only after both checks pass, so a throw leaves the bitmap as it was.
  if (total > std::numeric_limits<uint32_t>::max() * uint64_t{4}) {
    throw EBitmapError("Bitmap of {} x {} pixels is too large", width, height);
  }
  FWidth = width;
  FHeight = height;
  FStride = static_cast<size_t>(stride);
  return static_cast<size_t>(total);
}

// Every byte, row padding included, is overwritten with 0.
void TBitmap::SetSize(int width, int height) { FPixels.assign(SetDimensions(width, height), 0); }

void TBitmap::SetPalette(const TPalette& palette) {
  if (!IsPaletteFormat(FFormat)) return;
  // The palette is brought to 2^bits entries: a 3-entry palette on pf4bit gains 13 default
  // entries, a 300-entry one on pf8bit loses its last 44.
  FPalette = palette;
  FPalette.resize(size_t{1} << BitsPerPixel(FFormat), TPaletteEntry{});
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format == FFormat) return;
  // The new bitmap has the target format's standard palette, so Draw matches colours against it; a
  // palette of this bitmap's own is not carried over.
  TBitmap converted(FWidth, FHeight, format);
  converted.Draw(0, 0, *this);
  converted.FMonochrome = FMonochrome;
  converted.FTransparentColor = FTransparentColor;
  *this = std::move(converted);
}

// Bits 24-31 become 2 whatever the source: a stored 0x00123456 gives 0x02123456; a monochrome or
// empty bitmap without a stored colour gives white.
TColor TBitmap::TransparentColor() const {
  TColor color = clWhite;
  if (FTransparentColor) {
    color = *FTransparentColor;
  } else if (!FMonochrome && !Empty()) {
    color = GetCanvasPixel(0, FHeight - 1);
  }
  return (color & 0x00FFFFFFu) | 0x02000000u;
}

TColor TBitmap::GetCanvasPixel(int x, int y) const {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  ReadPixelRGB(*this, x, y, r, g, b);
  return RGBColor(r, g, b);
}

void TBitmap::SetCanvasPixel(int x, int y, TColor color) {
  // No matcher is passed, so a palette format searches its palette for this one pixel.
  WritePixelRGB(*this, x, y, GetRValue(color), GetGValue(color), GetBValue(color), nullptr);
}

void TBitmap::Fill(TColor color) { FillRect(0, 0, FWidth, FHeight, color); }

void TBitmap::FillRect(int left, int top, int width, int height, TColor color) {
  const int x0 = std::max(left, 0);
  const int y0 = std::max(top, 0);
  // Clipping is worked out in 64 bits so left + width cannot overflow int.
  const int x1 = static_cast<int>(std::min<int64_t>(int64_t{left} + width, FWidth));
  const int y1 = static_cast<int>(std::min<int64_t>(int64_t{top} + height, FHeight));
  // A rectangle wholly outside, or of zero or negative size, writes nothing.
  if (x0 >= x1 || y0 >= y1) return;
  // The first pixel is written as any pixel is; every other one takes the same stored bits.
  TPaletteMatcher matcher(FPalette);
  WritePixelRGB(*this, x0, y0, GetRValue(color), GetGValue(color), GetBValue(color), &matcher);
  const int bits = BitsPerPixel(FFormat);
  const auto count = static_cast<size_t>(x1 - x0);
  if (bits < 8) {
    // Reading the pixel back gives the index the matcher chose.
    const unsigned index = GetIndexRaw(ScanLine(y0), x0, bits);
    // The index repeated over a byte: every bit position of a pixel takes its bit from there.
    const auto pattern = static_cast<uint8_t>(bits == 1 ? (index != 0 ? 0xFFu : 0x00u) : (index & 0x0Fu) * 0x11u);
    for (int y = y0; y < y1; ++y) {
      FillBits(ScanLine(y), static_cast<size_t>(x0) * static_cast<size_t>(bits), count * static_cast<size_t>(bits),
               pattern);
    }
    return;
  }
  const auto bytes = static_cast<size_t>(bits / 8);
  uint8_t* first = ScanLine(y0) + static_cast<size_t>(x0) * bytes;
  // The first row's run is built from its first pixel, then copied whole into the same columns of
  // every other row.
  for (size_t x = 1; x < count; ++x) std::memcpy(first + x * bytes, first, bytes);
  for (int y = y0 + 1; y < y1; ++y) std::memcpy(ScanLine(y) + static_cast<size_t>(x0) * bytes, first, count * bytes);
}

void TBitmap::Draw(int left, int top, const TBitmap& source) {
  const int x0 = std::max(left, 0);
  const int y0 = std::max(top, 0);
  const int x1 = static_cast<int>(std::min<int64_t>(int64_t{left} + source.Width(), FWidth));
  const int y1 = static_cast<int>(std::min<int64_t>(int64_t{top} + source.Height(), FHeight));
  if (x0 >= x1 || y0 >= y1) return;
  const auto count = static_cast<size_t>(x1 - x0);
  // The first source column shown: left = -3 starts at source column 3.
  const auto sx = static_cast<size_t>(x0 - left);
  const int bits = BitsPerPixel(FFormat);
  const int sourceBits = BitsPerPixel(source.PixelFormat());
  if (SameStorage(source, *this)) {
    const auto size = static_cast<size_t>(bits);
    for (int y = y0; y < y1; ++y) {
      const uint8_t* in = source.ScanLine(y - top);
      uint8_t* out = ScanLine(y);
      if (bits < 8) {
        // Below 8 bits a run may start mid-byte in either bitmap, so bits are copied instead of
        // bytes.
        CopyBits(in, sx * size, out, static_cast<size_t>(x0) * size, count * size);
      } else {
        // From 8 bits up bits / 8 is whole, so pixel counts become byte offsets exactly.
        std::memcpy(out + static_cast<size_t>(x0) * size / 8, in + sx * size / 8, count * size / 8);
      }
    }
    return;
  }
  // Onto 24 or 32 bits, from a palette format (each index's colour as WritePixelRGB stores it,
  // black for an index past the palette, from a table) or from 24 or 32 bits (alpha 0).
  const bool direct = bits >= 24 && (IsPaletteFormat(source.PixelFormat()) || sourceBits >= 24);
  if (direct) {
    const auto size = static_cast<size_t>(bits / 8);
    const auto sourceSize = static_cast<size_t>(sourceBits / 8);
    // Each palette index's blue, green, red and 0 bytes; entries past the palette stay zero, which
    // is black.
    std::array<std::array<uint8_t, 4>, 256> stored{};
    if (IsPaletteFormat(source.PixelFormat())) {
      for (size_t i = 0; i < std::min<size_t>(source.Palette().size(), 256); ++i) {
        const TPaletteEntry& e = source.Palette()[i];
        stored[i] = {e.peBlue, e.peGreen, e.peRed, 0};
      }
    }
    for (int y = y0; y < y1; ++y) {
      const uint8_t* in = source.ScanLine(y - top);
      uint8_t* out = ScanLine(y) + static_cast<size_t>(x0) * size;
      if (sourceBits < 24) {
        for (size_t x = 0; x < count; ++x, out += size) {
          // An index is at most 255, so the lookup stays inside the table.
          const auto& pixel = stored[GetIndexRaw(in, static_cast<int>(sx + x), sourceBits)];
          if (size == 4) {
            std::memcpy(out, pixel.data(), 4);
          } else {
            std::memcpy(out, pixel.data(), 3);
          }
        }
        continue;
      }
      in += sx * sourceSize;
      // The three colour bytes are copied in order; a 32-bit target gets alpha 0, and a 32-bit
      // source's fourth byte is dropped.
      for (size_t x = 0; x < count; ++x, in += sourceSize, out += size) {
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
        if (size == 4) out[3] = 0;
      }
    }
    return;
  }
  // Every other pair goes pixel by pixel through colours, with one matcher built from the target
  // palette for the whole draw.
  TPaletteMatcher matcher(FPalette);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      uint8_t r = 0;
      uint8_t g = 0;
      uint8_t b = 0;
      ReadPixelRGB(source, x - left, y - top, r, g, b);
      WritePixelRGB(*this, x, y, r, g, b, &matcher);
    }
  }
}

namespace {

// The source span [first, last) that target position `t` of `targetLength` covers.
struct TSpan {
  int first;
  int last;
};
// Maps a target position to source positions by integer scaling in 64 bits: target 3 of 4 over
// source 10 starts at 30 / 4 = 7. Without merging, or when enlarging, the span is that single
// pixel; with merging it ends at 40 / 4 = 10, covering 7 to 9, and is never narrower than one
// pixel.
TSpan SourceSpan(int t, int targetLength, int sourceLength, bool mergeReduced) {
  const auto first = static_cast<int>(static_cast<int64_t>(t) * sourceLength / targetLength);
  if (!mergeReduced || sourceLength <= targetLength) return {first, first + 1};
  const auto last = static_cast<int>(static_cast<int64_t>(t + 1) * sourceLength / targetLength);
  return {first, std::max(last, first + 1)};
}

}  // namespace

void TBitmap::StretchDraw(int left, int top, int width, int height, const TBitmap& source) {
  // A non-positive target size returns here, which also keeps SourceSpan from dividing by zero.
  if (width <= 0 || height <= 0 || source.Empty()) return;
  const int x0 = std::max(left, 0);
  const int y0 = std::max(top, 0);
  const int x1 = static_cast<int>(std::min<int64_t>(int64_t{left} + width, FWidth));
  const int y1 = static_cast<int>(std::min<int64_t>(int64_t{top} + height, FHeight));
  if (x0 >= x1 || y0 >= y1) return;
  const bool raw = SameStorage(source, *this);
  // Spans are merged only for 1-bit pairs that share a palette; every other case takes one source
  // pixel.
  const bool blackOnWhite = raw && FFormat == pf1bit;
  TPaletteMatcher matcher(FPalette);
  std::vector<TSpan> columns;
  columns.reserve(static_cast<size_t>(x1 - x0));
  // Column spans depend only on x, so they are worked out once for all rows.
  for (int x = x0; x < x1; ++x) columns.push_back(SourceSpan(x - left, width, source.Width(), blackOnWhite));
  for (int y = y0; y < y1; ++y) {
    const TSpan rows = SourceSpan(y - top, height, source.Height(), blackOnWhite);
    for (int x = x0; x < x1; ++x) {
      const TSpan& cols = columns[static_cast<size_t>(x - x0)];
      if (blackOnWhite) {
        // The target index starts at 1 and is ANDed with every source index in the span, so any 0
        // gives 0; both loops stop as soon as it is 0.
        unsigned bit = 1;
        for (int sy = rows.first; sy < rows.last && bit; ++sy) {
          const uint8_t* row = source.ScanLine(sy);
          for (int sx = cols.first; sx < cols.last && bit; ++sx) bit &= GetIndexRaw(row, sx, 1);
        }
        SetIndexRaw(ScanLine(y), x, 1, bit);
      } else if (raw) {
        // The span's first source pixel is taken, copied as stored bits when storage matches,
        // otherwise converted through colours.
        CopyRawPixel(source, cols.first, rows.first, *this, x, y);
      } else {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        ReadPixelRGB(source, cols.first, rows.first, r, g, b);
        WritePixelRGB(*this, x, y, r, g, b, &matcher);
      }
    }
  }
}

}  // namespace plorvane
