// Paintshop Pro images (.psp): a 32-byte signature, the major and minor version and a chain of
// blocks ("~BK\0", an id, the length). Major version 3 gives each block the length of its info
// part; later versions start the info part with its own length instead. The reader takes the
// general image attributes, the palette, the full composite image when the file has one in a
// form it can read, and otherwise merges the raster layers over white.
#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/byte_cursor.h"
#include "engine/errors.h"
#include "engine/formats/registry.h"
#include "engine/image_limits.h"

namespace plorvane {

namespace {

// Read compares only these bytes at the start of the file; the rest of the 32-byte signature area
// before the version numbers is not checked.
constexpr std::string_view kSignature = "Paint Shop Pro Image File\n\x1a";
// 32 bytes of signature area, then the two-byte major and two-byte minor version; the top-level
// block chain starts right after.
constexpr size_t kFileHeaderSize = 36;
// The explicit length keeps the trailing zero byte in the magic; built from the literal alone, the
// view would stop before it.
constexpr std::string_view kBlockMagic{"~BK\0", 4};
// Caps the blocks taken from one region in ReadBlocks and the items walked in ReadChannels; going
// past it throws.
constexpr size_t kMaxBlocksPerLevel = 65536;
constexpr size_t kMaxLayers = 1024;
// The most a byte of compressed data can become: 127 pixels per two-byte RLE run, about 1032
// for deflate.
constexpr size_t kMaxRleRatio = 64;
// Also bounds the whole canvas against the whole file in Read.
constexpr size_t kMaxDeflateRatio = 1032;

// Blocks with ids other than these are read past and dropped by Read, ReadComposite and
// ReadChannels.
enum : uint16_t {
  kImageBlock = 0,
  kColorBlock = 2,
  kLayerStartBlock = 3,
  kLayerBlock = 4,
  kChannelBlock = 5,
  kCompositeImageBlock = 9,
  kCompositeBankBlock = 16,
  kCompositeAttributesBlock = 17,
  kJpegBlock = 18,
};
// DecodeChannel treats every value other than none and RLE as deflate, so ReadImageAttributes and
// ReadComposite reject anything above kCompressLz77 before a channel is decoded.
enum : uint16_t { kCompressNone = 0, kCompressRle = 1, kCompressLz77 = 2, kCompressJpeg = 3 };
// ReadComposite renames the composite types to the plain ones, so Render only has to know image
// and transparency.
enum : uint16_t { kBitmapImage = 0, kBitmapTransparency = 1, kBitmapComposite = 8, kBitmapCompositeTransparency = 9 };
// Render maps red, green and blue to plane slots 0 to 2 by ChannelType - 1, and the composite
// channel to slot 0.
enum : uint16_t { kChannelComposite = 0, kChannelRed = 1, kChannelGreen = 2, kChannelBlue = 3 };

// One block of the chain: Body holds the bytes after the block header, exactly the length the
// header gives.
struct TBlock {
  uint16_t Id = 0;
  TByteCursor Body{std::span<const uint8_t>()};
  // Version 3: the length of the info part at the start of the body.
  size_t InfoLength = 0;
};

// Filled by ReadImageAttributes: the size has passed CheckImageSize, BitDepth is 1, 4, 8 or 24 and
// Compression is at most kCompressLz77.
struct TImageAttributes {
  int Width = 0;
  int Height = 0;
  uint16_t Compression = 0;
  int BitDepth = 0;
  bool Grayscale = false;
};

struct TChannel {
  uint16_t BitmapType = 0;
  uint16_t ChannelType = 0;
  // A view of the block's compressed bytes inside the file data, not a copy.
  std::span<const uint8_t> Data;
};

struct TLayer {
  int Left = 0;  // the saved rectangle on the canvas
  int Top = 0;
  int Width = 0;
  int Height = 0;
  // Layers take the image's compression; a composite takes the one in its own attribute block.
  uint16_t Compression = 0;
  uint8_t Opacity = 255;
  bool Visible = true;
  // Cleared for non-raster types and for layers with an empty saved rectangle; Render draws
  // neither.
  bool Raster = true;
  std::vector<TChannel> Channels;
};

// Read must set FMajor before any block is parsed, since every block method branches on Old(), and
// must read the image attributes before layers, whose compression and decoding depend on FImage.
class TPspReader {
 public:
  // Only a view is kept, so the bytes must outlive the reader; TPSPGraphic uses it for a single
  // Read call.
  explicit TPspReader(std::span<const uint8_t> data) : FData(data) {}

  TBitmap Read();

 private:
  // Read rejects majors below 3, so this is true for version 3 files only.
  bool Old() const { return FMajor <= 3; }
  TBlock ReadBlock(TByteCursor& region) const;
  std::vector<TBlock> ReadBlocks(TByteCursor region) const;
  TByteCursor InfoPart(const TBlock& block) const;
  TByteCursor AfterInfo(const TBlock& block) const;
  void ReadImageAttributes(const TBlock& block);
  void ReadPalette(const TBlock& block);
  TChannel ReadChannel(const TBlock& block) const;
  std::vector<TChannel> ReadChannels(TByteCursor items) const;
  TLayer ReadLayer(const TBlock& block) const;
  std::optional<TLayer> ReadComposite(const TBlock& bank) const;
  std::vector<uint8_t> DecodeChannel(const TChannel& channel, int width, int height, uint16_t compression) const;
  TBitmap Render(const std::vector<TLayer>& layers) const;
  bool SinglePaletteLayer(const std::vector<TLayer>& layers) const;

  std::span<const uint8_t> FData;
  uint16_t FMajor = 0;
  TImageAttributes FImage;
  TPalette FPalette;
};

// Moves `region` past the whole block, header and body.
TBlock TPspReader::ReadBlock(TByteCursor& region) const {
  const size_t at = region.Position();
  const std::span<const uint8_t> magic = region.Bytes(kBlockMagic.size());
  if (std::memcmp(magic.data(), kBlockMagic.data(), kBlockMagic.size()) != 0) {
    throw EInvalidGraphic("Paintshop Pro image is damaged: no block header at offset {}", at);
  }
  TBlock block;
  block.Id = region.U16LE();
  if (Old()) block.InfoLength = region.U32LE();
  // The length counts the body only; in version 3 the body begins with the InfoLength bytes of
  // info.
  const size_t length = region.U32LE();
  if (length > region.Remaining()) {
    throw EInvalidGraphic(
        "Paintshop Pro image is damaged: the block at offset {} is {} bytes long, "
        "but only {} bytes follow it",
        at, length, region.Remaining());
  }
  // Keeps InfoPart's Body.Sub(0, InfoLength) inside the body.
  if (block.InfoLength > length) {
    throw EInvalidGraphic("Paintshop Pro image is damaged: the block at offset {} is shorter than its info", at);
  }
  block.Body = region.Sub(region.Position(), length);
  region.Skip(length);
  return block;
}

// Fewer bytes than a header left at the end are ignored; anything longer that does not start with
// the magic makes ReadBlock throw.
std::vector<TBlock> TPspReader::ReadBlocks(TByteCursor region) const {
  std::vector<TBlock> blocks;
  // Magic 4, id 2 and length 4 bytes, plus the 4-byte info length in version 3.
  const size_t headerSize = Old() ? 14 : 10;
  while (region.Remaining() >= headerSize) {
    if (blocks.size() == kMaxBlocksPerLevel) throw EInvalidGraphic("Paintshop Pro image has too many blocks");
    blocks.push_back(ReadBlock(region));
  }
  return blocks;
}

// The info part of a block: version 3 gives its length in the block header, later versions in
// its first four bytes (which count themselves).
TByteCursor TPspReader::InfoPart(const TBlock& block) const {
  if (Old()) return block.Body.Sub(0, block.InfoLength);
  // Reads from a copy so the block's own cursor stays at the start of the body.
  const size_t length = TByteCursor(block.Body).U32LE();
  // The length counts its own four bytes, so a smaller value cannot be valid.
  if (length < 4)
    throw EInvalidGraphic("Paintshop Pro image is damaged: an info chunk is shorter than its length field");
  TByteCursor info = block.Body.Sub(0, length);
  // The returned cursor starts at the first attribute, past the length field.
  info.Skip(4);
  return info;
}

TByteCursor TPspReader::AfterInfo(const TBlock& block) const {
  TByteCursor body = block.Body;
  // Positions a copy of the body just past the info part; the rest becomes a cursor of its own.
  body.Seek(Old() ? block.InfoLength : InfoPart(block).Size());
  return body.Sub(body.Position(), body.Remaining());
}

void TPspReader::ReadImageAttributes(const TBlock& block) {
  TByteCursor info = InfoPart(block);
  // Read signed and widened so CheckImageSize sees the values before the narrowing casts below.
  const int64_t width = info.I32LE();
  const int64_t height = info.I32LE();
  info.Skip(8 + 1);  // resolution and its unit
  FImage.Compression = info.U16LE();
  FImage.BitDepth = info.U16LE();
  info.Skip(2 + 4);  // plane count, colour count
  FImage.Grayscale = info.U8() != 0;
  CheckImageSize(width, height);
  FImage.Width = static_cast<int>(width);
  FImage.Height = static_cast<int>(height);
  // This also decides the compression of every layer, so it keeps JPEG out of DecodeChannel.
  if (FImage.Compression > kCompressLz77) {
    throw EInvalidGraphic("Paintshop Pro image with compression {} is not supported", FImage.Compression);
  }
  if (FImage.BitDepth != 1 && FImage.BitDepth != 4 && FImage.BitDepth != 8 && FImage.BitDepth != 24) {
    throw EInvalidGraphic("Paintshop Pro image with {} bits per pixel is not supported", FImage.BitDepth);
  }
}

// The palette: an entry count and blue-green-red-reserved entries.
void TPspReader::ReadPalette(const TBlock& block) {
  // In version 3 the count is the first four bytes of the body and the entries follow it; later
  // versions keep the count in the info part and the entries after it. A 16-colour palette thus
  // gives 64 entry bytes.
  TByteCursor info = InfoPart(block);
  const uint32_t count = Old() ? TByteCursor(block.Body).U32LE() : info.U32LE();
  TByteCursor entries = Old() ? block.Body : AfterInfo(block);
  if (Old()) entries.Skip(4);
  // A count of 0 leaves the palette empty, and Render then supplies a gray one.
  if (count > 256) throw EInvalidGraphic("Paintshop Pro palette with {} colours is not supported", count);
  // Replaces any earlier palette, so the last colour block read wins.
  FPalette.assign(count, TPaletteEntry{});
  for (TPaletteEntry& entry : FPalette) {
    entry.peBlue = entries.U8();
    entry.peGreen = entries.U8();
    entry.peRed = entries.U8();
    entries.Skip(1);
  }
}

TChannel TPspReader::ReadChannel(const TBlock& block) const {
  TByteCursor info = InfoPart(block);
  TChannel channel;
  // Info layout: compressed length, uncompressed length, bitmap type, channel type; the data
  // follows the info part.
  const size_t compressedLength = info.U32LE();
  info.Skip(4);  // the uncompressed length, not reliable in every writer's files
  channel.BitmapType = info.U16LE();
  channel.ChannelType = info.U16LE();
  TByteCursor data = AfterInfo(block);
  // Data longer than the compressed length is left unread.
  if (compressedLength > data.Remaining()) {
    throw EInvalidGraphic("Paintshop Pro image is damaged: channel data of {} bytes does not fit in its block",
                          compressedLength);
  }
  channel.Data = data.Bytes(compressedLength);
  return channel;
}

// The channel blocks among `items`: blocks and, in later versions, bare chunks that start with
// their length (the bitmap info of a layer or composite).
std::vector<TChannel> TPspReader::ReadChannels(TByteCursor items) const {
  std::vector<TChannel> channels;
  // Each item uses at least four bytes (a block at least its header, a chunk its length), so the
  // walk ends; the count only caps it.
  for (size_t count = 0; !items.AtEnd(); ++count) {
    if (count == kMaxBlocksPerLevel) throw EInvalidGraphic("Paintshop Pro image has too many blocks");
    if (items.Remaining() >= kBlockMagic.size() &&
        std::memcmp(items.Peek(kBlockMagic.size()).data(), kBlockMagic.data(), kBlockMagic.size()) == 0) {
      const TBlock block = ReadBlock(items);
      // Other blocks are consumed and dropped.
      if (block.Id == kChannelBlock) channels.push_back(ReadChannel(block));
      continue;
    }
    const size_t chunkLength = items.U32LE();
    if (chunkLength < 4)
      throw EInvalidGraphic("Paintshop Pro image is damaged: a chunk is shorter than its length field");
    // A chunk of length 4 skips nothing more.
    items.Skip(chunkLength - 4);
  }
  return channels;
}

TLayer TPspReader::ReadLayer(const TBlock& block) const {
  TByteCursor info = InfoPart(block);
  if (Old()) {
    // Later versions give the name a two-byte length instead.
    info.Skip(256);  // the name
  } else {
    info.Skip(info.U16LE());
  }
  const uint8_t type = info.U8();
  const int64_t imageLeft = info.I32LE();
  const int64_t imageTop = info.I32LE();
  info.Skip(8);
  const int64_t savedLeft = info.I32LE();
  const int64_t savedTop = info.I32LE();
  const int64_t savedRight = info.I32LE();
  const int64_t savedBottom = info.I32LE();
  TLayer layer;
  layer.Compression = FImage.Compression;
  layer.Opacity = info.U8();
  info.Skip(1);  // blend mode: every layer is blended normally
  layer.Visible = (info.U8() & 1) != 0;
  // Version 3 has normal and floating layers; later versions number raster (1), floating
  // raster selections (2) and art media (7) among vector, adjustment, group and mask layers.
  layer.Raster = Old() ? type <= 1 : (type == 1 || type == 2 || type == 7);
  // The saved rectangle is relative to the image rectangle: imageLeft 10, savedLeft 5 and
  // savedRight 25 give a width of 20 at canvas x 15.
  const int64_t width = savedRight - savedLeft;
  const int64_t height = savedBottom - savedTop;
  if (width <= 0 || height <= 0) {
    // Visible and Opacity stay set, but no channels are read and Render skips the layer.
    layer.Raster = false;  // nothing saved
    return layer;
  }
  CheckImageSize(width, height);
  // Clamped so the sum fits an int; Render clips off-canvas pixels anyway.
  layer.Left = static_cast<int>(std::clamp<int64_t>(imageLeft + savedLeft, INT32_MIN, INT32_MAX));
  layer.Top = static_cast<int>(std::clamp<int64_t>(imageTop + savedTop, INT32_MIN, INT32_MAX));
  layer.Width = static_cast<int>(width);
  layer.Height = static_cast<int>(height);
  layer.Channels = ReadChannels(AfterInfo(block));
  return layer;
}

// The full composite image of a later version's composite image bank when it is stored as
// channels (not as JPEG): the bank's attribute blocks pair in order with its image blocks.
std::optional<TLayer> TPspReader::ReadComposite(const TBlock& bank) const {
  std::vector<TBlock> attributes;
  std::vector<TBlock> images;
  // The bank's body after its info part holds its attribute and image blocks in order.
  for (const TBlock& block : ReadBlocks(AfterInfo(bank))) {
    if (block.Id == kCompositeAttributesBlock) attributes.push_back(block);
    // JPEG blocks are collected too so the pairing by position stays aligned, though such pairs
    // are skipped below.
    if (block.Id == kCompositeImageBlock || block.Id == kJpegBlock) images.push_back(block);
  }
  for (size_t i = 0; i < attributes.size() && i < images.size(); ++i) {
    TByteCursor info = InfoPart(attributes[i]);
    const int64_t width = info.I32LE();
    const int64_t height = info.I32LE();
    const uint16_t bitDepth = info.U16LE();
    const uint16_t compression = info.U16LE();
    info.Skip(2 + 4);
    const uint16_t compositeType = info.U16LE();
    // Only a composite of type 0 with the image's own size and depth and a decodable compression
    // is taken; the first such pair wins.
    if (compositeType != 0 || images[i].Id != kCompositeImageBlock || compression > kCompressLz77 ||
        width != FImage.Width || height != FImage.Height || bitDepth != FImage.BitDepth) {
      continue;
    }
    // Left, Top, Opacity and Visible keep their defaults, so Render draws it opaque over the whole
    // canvas.
    TLayer composite;
    composite.Compression = compression;
    composite.Width = FImage.Width;
    composite.Height = FImage.Height;
    // Taken by value, so the renaming changes only the copy pushed into the composite.
    for (TChannel channel : ReadChannels(AfterInfo(images[i]))) {
      if (channel.BitmapType == kBitmapComposite) channel.BitmapType = kBitmapImage;
      if (channel.BitmapType == kBitmapCompositeTransparency) channel.BitmapType = kBitmapTransparency;
      composite.Channels.push_back(channel);
    }
    return composite;
  }
  return std::nullopt;
}

// The channel's pixels, rows without padding. Rows of the stored data may be padded to four
// bytes; more data than that is an error.
std::vector<uint8_t> TPspReader::DecodeChannel(const TChannel& channel, int width, int height,
                                               uint16_t compression) const {
  // Only the composite image channel packs pixels below 8 bits; a 24-bit image's channels, and
  // every transparency channel, stay at 8. E.g. width 10 at 4 bits gives rowBytes 5, padded to 8;
  // with height 3, exact is 15 and padded 24.
  const int bits =
      channel.ChannelType == kChannelComposite && channel.BitmapType == kBitmapImage ? std::min(FImage.BitDepth, 8) : 8;
  const size_t rowBytes = (CheckedMul(static_cast<size_t>(width), static_cast<size_t>(bits)) + 7) / 8;
  const size_t paddedRowBytes = (rowBytes + 3) / 4 * 4;
  const size_t rows = static_cast<size_t>(height);
  const size_t exact = CheckedMul(rowBytes, rows);
  const size_t padded = CheckedMul(paddedRowBytes, rows);
  // The most output one input byte can yield; any compression but none and RLE is treated as
  // deflate.
  const size_t ratio = compression == kCompressNone ? 1 : compression == kCompressRle ? kMaxRleRatio : kMaxDeflateRatio;
  // Rejects data too short to fill the channel even at the best ratio, before any allocation: 100
  // RLE bytes can give at most 6400 bytes.
  if (CheckedMul(channel.Data.size(), ratio) < exact) {
    throw EInvalidGraphic("Paintshop Pro image is damaged: {} bytes of channel data cannot fill {} x {} pixels",
                          channel.Data.size(), width, height);
  }
  std::vector<uint8_t> out;
  if (compression == kCompressNone) {
    out.assign(channel.Data.begin(), channel.Data.end());
  } else if (compression == kCompressRle) {
    // A count above 128 repeats the next byte (count - 128) times; otherwise count literal bytes follow.
    out.reserve(padded);
    TByteCursor runs(channel.Data);
    while (!runs.AtEnd()) {
      const uint8_t count = runs.U8();
      // Count 0 is an empty literal that uses one byte; 129 to 255 give runs of 1 to 127.
      const size_t length = count > 128 ? count - 128u : count;
      // Output never grows past the padded size.
      if (length > padded - out.size())
        throw EInvalidGraphic("Paintshop Pro image is damaged: a run overruns its channel");
      if (count > 128) {
        out.insert(out.end(), length, runs.U8());
      } else {
        const std::span<const uint8_t> literal = runs.Bytes(length);
        out.insert(out.end(), literal.begin(), literal.end());
      }
    }
  } else {
    // Inflate into room for one byte more than the channel may hold, to see an overlong stream.
    out.resize(CheckedAdd(padded, 1));
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw EInvalidGraphic("Cannot start decompressing a Paintshop Pro image");
    stream.next_in = const_cast<Bytef*>(channel.Data.data());
    stream.avail_in = static_cast<uInt>(channel.Data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // One call with Z_FINISH into a buffer of known size; Z_BUF_ERROR, from input that ends early,
    // is accepted, and the size checks below decide.
    const int result = inflate(&stream, Z_FINISH);
    const size_t produced = out.size() - stream.avail_out;
    // Freed before any of the checks below can throw.
    inflateEnd(&stream);
    // Only a stream that used the spare byte gets here.
    if (produced > padded) throw EInvalidGraphic("Paintshop Pro image is damaged: a channel inflates beyond its size");
    if (result != Z_STREAM_END && result != Z_BUF_ERROR) {
      throw EInvalidGraphic("Paintshop Pro image is damaged: a compressed channel cannot be decompressed");
    }
    out.resize(produced);
  }
  // When rowBytes is already a multiple of four, exact equals padded and the data returns here as
  // is.
  if (out.size() == exact) return out;
  if (out.size() == padded) {
    // Row 0 is in place; each row moves to a lower offset in ascending order, so no row is
    // overwritten before it is read.
    for (size_t y = 1; y < rows; ++y)
      std::memmove(out.data() + y * rowBytes, out.data() + y * paddedRowBytes, rowBytes);
    out.resize(exact);
    return out;
  }
  // Any other size, such as a short RLE stream, is an error.
  throw EInvalidGraphic("Paintshop Pro image is damaged: a channel holds {} bytes where {} x {} pixels need {}",
                        out.size(), width, height, exact);
}

// True when the one layer's packed indices can be copied straight into a paletted bitmap: visible,
// fully opaque, without transparency, at the origin and the size of the canvas.
bool TPspReader::SinglePaletteLayer(const std::vector<TLayer>& layers) const {
  if (FImage.BitDepth > 8 || layers.size() != 1) return false;
  const TLayer& layer = layers.front();
  const bool transparency = std::any_of(layer.Channels.begin(), layer.Channels.end(),
                                        [](const TChannel& c) { return c.BitmapType == kBitmapTransparency; });
  return layer.Visible && layer.Opacity == 255 && !transparency && layer.Left == 0 && layer.Top == 0 &&
         layer.Width == FImage.Width && layer.Height == FImage.Height;
}

TBitmap TPspReader::Render(const std::vector<TLayer>& layers) const {
  const bool paletted = FImage.BitDepth <= 8;
  // Gray images may come without a palette of their own.
  TPalette palette = FPalette;
  // E.g. a 4-bit image without a palette gets 16 grays.
  if (paletted && palette.empty()) palette = GrayPalette(1 << FImage.BitDepth);
  if (paletted && SinglePaletteLayer(layers)) {
    const TLayer& layer = layers.front();
    for (const TChannel& channel : layer.Channels) {
      if (channel.BitmapType != kBitmapImage || channel.ChannelType != kChannelComposite) continue;
      // The first composite image channel is used; its size is exactly rowBytes times height after
      // DecodeChannel.
      const std::vector<uint8_t> pixels = DecodeChannel(channel, layer.Width, layer.Height, layer.Compression);
      const TPixelFormat format = FImage.BitDepth == 1 ? pf1bit : FImage.BitDepth == 4 ? pf4bit : pf8bit;
      TBitmap bitmap(FImage.Width, FImage.Height, format);
      bitmap.SetPalette(palette);
      const size_t rowBytes = pixels.size() / static_cast<size_t>(layer.Height);
      for (int y = 0; y < layer.Height; ++y)
        std::copy_n(pixels.data() + static_cast<size_t>(y) * rowBytes, rowBytes, bitmap.ScanLine(y));
      return bitmap;
    }
    // The one layer had no composite image channel.
    throw EInvalidGraphic("Paintshop Pro image has no pixel data");
  }

  bool alpha = false;
  for (const TLayer& layer : layers) {
    // Any visible layer with a transparency channel switches the whole canvas to 32 bits.
    for (const TChannel& channel : layer.Channels) alpha |= layer.Visible && channel.BitmapType == kBitmapTransparency;
  }
  // The canvas is white, and transparent when a layer brings its own transparency.
  TBitmap canvas(FImage.Width, FImage.Height, alpha ? pf32bit : pf24bit);
  // Pixels are stored blue, green, red, then alpha.
  const size_t pixelBytes = alpha ? 4 : 3;
  for (int y = 0; y < FImage.Height; ++y) {
    uint8_t* row = canvas.ScanLine(y);
    for (size_t x = 0; x < static_cast<size_t>(FImage.Width); ++x) {
      // White, with alpha 0 when the canvas has alpha.
      std::fill_n(row + x * pixelBytes, 3, uint8_t{255});
      if (alpha) row[x * pixelBytes + 3] = 0;
    }
  }
  // Layers are drawn in file order, each over those before it.
  for (const TLayer& layer : layers) {
    if (!layer.Visible || !layer.Raster || layer.Opacity == 0) continue;
    // Slot 0 takes the composite or red channel, 1 green, 2 blue, 3 the transparency mask;
    // channels whose slot falls outside 0 to 3 are ignored.
    std::vector<uint8_t> planes[4];
    for (const TChannel& channel : layer.Channels) {
      int slot = -1;
      if (channel.BitmapType == kBitmapImage)
        slot = channel.ChannelType == kChannelComposite ? 0 : channel.ChannelType - 1;
      if (channel.BitmapType == kBitmapTransparency) slot = 3;
      if (slot < 0 || slot > 3) continue;
      planes[slot] = DecodeChannel(channel, layer.Width, layer.Height, layer.Compression);
    }
    // A layer without image data draws nothing.
    if (planes[0].empty()) continue;
    if (!paletted && (planes[1].empty() || planes[2].empty())) {
      throw EInvalidGraphic("Paintshop Pro layer lacks a colour channel");
    }
    // For paletted layers this is the packed row size, e.g. 5 bytes for 10 pixels at 4 bits.
    const size_t packedRow = planes[0].size() / static_cast<size_t>(layer.Height);
    for (int y = 0; y < layer.Height; ++y) {
      const int64_t cy = int64_t{layer.Top} + y;
      if (cy < 0 || cy >= FImage.Height) continue;
      uint8_t* row = canvas.ScanLine(static_cast<int>(cy));
      for (int x = 0; x < layer.Width; ++x) {
        const int64_t cx = int64_t{layer.Left} + x;
        if (cx < 0 || cx >= FImage.Width) continue;
        // Index into the 8-bit planes; the transparency plane is always 8 bits per pixel.
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(layer.Width) + static_cast<size_t>(x);
        unsigned rgb[3];
        if (!paletted) {
          rgb[0] = planes[0][i];
          rgb[1] = planes[1][i];
          rgb[2] = planes[2][i];
        } else {
          const uint8_t* packed = planes[0].data() + static_cast<size_t>(y) * packedRow;
          const int bits = FImage.BitDepth;
          const size_t bit = static_cast<size_t>(x) * static_cast<size_t>(bits);
          // Pixels are packed high bit first: at 4 bits, x 3 is bit 12, byte 1, shift 0, so the
          // low nibble.
          const unsigned index = (packed[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
          // An index beyond the palette gets a default-constructed entry.
          const TPaletteEntry entry = index < palette.size() ? palette[index] : TPaletteEntry{};
          rgb[0] = entry.peRed;
          rgb[1] = entry.peGreen;
          rgb[2] = entry.peBlue;
        }
        // Normal blending with straight alpha, in integers rounded to the nearest.
        const unsigned mask = planes[3].empty() ? 255u : planes[3][i];
        // E.g. mask 255 and opacity 128 give (32640 + 127) / 255 = 128.
        const unsigned a = (mask * layer.Opacity + 127) / 255;
        uint8_t* pixel = row + static_cast<size_t>(cx) * pixelBytes;
        // The part of the destination left uncovered; without alpha the canvas counts as opaque.
        // With a = 128 over 255 this is (255 * 127 + 127) / 255 = 127, so out is 255.
        const unsigned below = ((alpha ? pixel[3] : 255u) * (255 - a) + 127) / 255;
        const unsigned out = a + below;
        // A fully transparent result keeps the colour already there.
        if (out > 0) {
          for (int c = 0; c < 3; ++c) {
            uint8_t& target = pixel[2 - c];
            // Byte 2 - c puts red into byte 2 and blue into byte 0.
            target = static_cast<uint8_t>((rgb[c] * a + target * below + out / 2) / out);
          }
        }
        if (alpha) pixel[3] = static_cast<uint8_t>(out);
      }
    }
  }
  return canvas;
}

TBitmap TPspReader::Read() {
  TByteCursor cursor(FData);
  // The size check comes first, so the signature comparison stays inside the data.
  if (FData.size() < kFileHeaderSize ||
      std::string_view(reinterpret_cast<const char*>(FData.data()), kSignature.size()) != kSignature) {
    throw EInvalidGraphic("Not a Paintshop Pro image: the file signature is missing");
  }
  // The major version sits at offset 32; the minor after it is skipped.
  cursor.Seek(32);
  FMajor = cursor.U16LE();
  cursor.Skip(2);
  if (FMajor < 3) throw EInvalidGraphic("Paintshop Pro image of file version {} is not supported", FMajor);

  bool haveImage = false;
  std::vector<TLayer> layers;
  std::optional<TLayer> composite;
  for (const TBlock& block : ReadBlocks(cursor.Sub(kFileHeaderSize, FData.size() - kFileHeaderSize))) {
    // Only the first image block counts; blocks before it are ignored, and later image blocks
    // match no branch below.
    if (block.Id == kImageBlock && !haveImage) {
      ReadImageAttributes(block);
      haveImage = true;
    } else if (!haveImage) {
      continue;
    } else if (block.Id == kColorBlock) {
      ReadPalette(block);
    } else if (block.Id == kCompositeBankBlock && !Old()) {
      composite = ReadComposite(block);
    } else if (block.Id == kLayerStartBlock) {
      // The layer bank has no info part of its own.
      for (const TBlock& layerBlock : ReadBlocks(block.Body)) {
        if (layerBlock.Id != kLayerBlock) continue;
        if (layers.size() == kMaxLayers) throw EInvalidGraphic("Paintshop Pro image has too many layers");
        layers.push_back(ReadLayer(layerBlock));
      }
    }
  }
  if (!haveImage) throw EInvalidGraphic("Paintshop Pro image is damaged: the general image attributes are missing");
  // The canvas must be justified by the file: every pixel costs compressed data.
  if (CheckedMul(static_cast<size_t>(FImage.Width), static_cast<size_t>(FImage.Height)) >
      CheckedMul(FData.size(), kMaxDeflateRatio)) {
    throw EInvalidGraphic("Paintshop Pro image of {} x {} pixels is far larger than its file", FImage.Width,
                          FImage.Height);
  }
  // A usable composite is drawn instead of the layers.
  if (composite) return Render({*composite});
  return Render(layers);
}

class TPSPGraphic : public TRasterGraphic {
 public:
  // Any problem surfaces as EInvalidGraphic from Read, before FBitmap is assigned.
  void LoadFromBytes(std::span<const uint8_t> data, const TReadContext&) override { FBitmap = TPspReader(data).Read(); }
};

std::unique_ptr<TGraphic> CreatePSPGraphic() { return std::make_unique<TPSPGraphic>(); }

}  // namespace

// Registers the reader under its class name and description for the psp extension, with the
// factory above.
extern const TReaderDescriptor kPSPReader{"TPSPGraphic", "Paintshop Pro images", {"psp"}, &CreatePSPGraphic};

}  // namespace plorvane
