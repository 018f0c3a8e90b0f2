// Drawings as sources: SVG, SVGZ, WMF and EMF drawn at every size, and hostile drawings refused
// cleanly within bounded time and memory.
#include "engine/vector_source.h"

#include <cairo.h>
#include <fmt/format.h>
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/converter.h"
#include "engine/direct_icon.h"
#include "engine/image_loader.h"
#include "test_paths.h"

namespace plorvane {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::unique_ptr<TGraphic> Load(const std::vector<uint8_t>& bytes, const std::string& extension, TMessage& error) {
  std::istringstream stream(std::string(bytes.begin(), bytes.end()));
  std::unique_ptr<TGraphic> graphic;
  LoadGraphicFromStream(stream, extension, graphic, error);
  return graphic;
}

// The SVG library's own drawing of the file at width x height, premultiplied as it draws.
std::vector<uint32_t> LibraryDrawing(const std::string& path, int width, int height) {
  GFile* file = g_file_new_for_path(path.c_str());
  RsvgHandle* handle = rsvg_handle_new_from_gfile_sync(file, RSVG_HANDLE_FLAGS_NONE, nullptr, nullptr);
  g_object_unref(file);
  EXPECT_NE(handle, nullptr);
  rsvg_handle_set_dpi(handle, 96);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  rsvg_handle_render_document(handle, cr, &viewport, nullptr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  std::vector<uint32_t> pixels;
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) + y * stride);
    pixels.insert(pixels.end(), row, row + width);
  }
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return pixels;
}

// Our straight-alpha pixel premultiplied again, as a cairo word.
uint32_t Premultiplied(const uint8_t* p) {
  const unsigned a = p[3];
  const auto channel = [a](unsigned c) { return (c * a + 127) / 255; };
  return (a << 24) | (channel(p[2]) << 16) | (channel(p[1]) << 8) | channel(p[0]);
}

TEST(VectorSource, AnSvgLogoIsDrawnAtEachSizeExactlyAsTheLibraryDrawsIt) {
  const std::string path = test::FixturePath("svg/logo.svg");
  const fs::path folder = fs::temp_directory_path() / ("plorvane_svg_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const TSizeArray sizes = {{256, 256}, {32, 32}, {16, 16}};
  TPlorvaneConverter converter(
      {path}, [](auto&&...) {}, folder.string() + "/", DepthBit(dp32bit), sizes, 3, TTransparency{trLeftTop, clBlack},
      false, true, true, true, true, sfLanczos3);
  converter.SetSoftAlpha(true);
  converter.SetPng256(true);
  converter.Execute();
  ASSERT_EQ(converter.WrittenFiles().size(), 1u);
  TDirectIcon icon;
  icon.OpenIconFile(converter.WrittenFiles()[0]);
  ASSERT_EQ(icon.Count(), 3);
  for (uint16_t i = 0; i < 3; ++i) {
    const int side = sizes[i].cx;
    SCOPED_TRACE(side);
    TBitmap color;
    icon.ShowIconUserRoutine(i, &color, nullptr);
    ASSERT_EQ(color.Width(), side);
    const std::vector<uint32_t> expected = LibraryDrawing(path, side, side);
    int differing = 0;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) differing += Premultiplied(color.ScanLine(y) + 4 * x) != expected[y * side + x];
    EXPECT_EQ(differing, 0);
  }
  fs::remove_all(folder);
}

TEST(VectorSource, SvgzAndMetafilesLoadAndDraw) {
  TMessage error;
  const auto svg = Load(ReadFile(test::FixturePath("svg/logo.svg")), ".svg", error);
  ASSERT_NE(svg, nullptr) << error;
  EXPECT_EQ(svg->Width(), 96);
  EXPECT_EQ(svg->Height(), 96);

  struct Case {
    const char* File;
    int Width, Height;
    uint8_t Red, Green, Blue;  // the colour in the middle of the drawing
  };
  // The Windows metafile library names the nearest of its colours, so the WMF's orange comes out
  // as a golden tone.
  for (const Case c : {Case{"metafile/logo.emf", 96, 96, 243, 154, 30}, Case{"metafile/logo.wmf", 96, 96, 218, 165, 32},
                       Case{"svg/logo.svgz", 96, 96, 255, 255, 255}}) {
    SCOPED_TRACE(c.File);
    const std::string file = c.File;
    const auto graphic = Load(ReadFile(test::FixturePath(file)), file.substr(file.rfind('.')), error);
    ASSERT_NE(graphic, nullptr) << error;
    EXPECT_EQ(graphic->Width(), c.Width);
    EXPECT_EQ(graphic->Height(), c.Height);
    TBitmap drawn;
    ASSERT_TRUE(GraphicToBitmap(graphic.get(), drawn));
    ASSERT_EQ(drawn.PixelFormat(), pf32bit);
    const uint8_t* middle = drawn.ScanLine(c.Height / 2) + 4 * (c.Width / 2 - 2);
    EXPECT_EQ(middle[3], 255);
    EXPECT_NEAR(middle[2], c.Red, 2);
    EXPECT_NEAR(middle[1], c.Green, 2);
    EXPECT_NEAR(middle[0], c.Blue, 2);
    const TBitmap small = dynamic_cast<const TVectorGraphic&>(*graphic).DrawAt(16, 16);
    EXPECT_EQ(small.Width(), 16);
  }
}

// A deflate stream (fixed Huffman codes) of "<svg>" followed by `spaces` spaces, wrapped as gzip;
// tiny, yet it inflates to gigabytes.
std::vector<uint8_t> GzipBomb(uint64_t spaces) {
  std::vector<uint8_t> out = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3};
  uint32_t bits = 0;
  int count = 0;
  const auto put = [&](uint32_t value, int length) {  // LSB first
    for (int i = 0; i < length; ++i) {
      bits |= ((value >> i) & 1u) << count;
      if (++count == 8) out.push_back(static_cast<uint8_t>(bits)), bits = 0, count = 0;
    }
  };
  const auto code = [&](uint32_t value, int length) {  // Huffman codes go most significant bit first
    for (int i = length - 1; i >= 0; --i) put((value >> i) & 1u, 1);
  };
  put(1, 1);  // final block
  put(1, 2);  // fixed codes
  for (char c : std::string("<svg> ")) code(0x30 + static_cast<uint8_t>(c), 8);
  for (uint64_t n = 1; n + 258 <= spaces; n += 258) {
    code(0xC5, 8);  // length 258
    code(0, 5);     // distance 1
  }
  code(0, 7);  // end of block
  if (count > 0) out.push_back(static_cast<uint8_t>(bits));
  return out;
}

std::vector<uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

TEST(VectorSource, HostileDrawingsFailCleanlyInBoundedTimeAndMemory) {
  std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a \"lol\">";
  for (int i = 1; i < 10; ++i)
    laughs += fmt::format("<!ENTITY {} \"{}\">", char('a' + i), std::string(10, 'a' + i - 1));
  laughs += "]><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><text>&j;</text></svg>";
  std::string nested = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">";
  for (int i = 0; i < 100000; ++i) nested += "<g>";
  for (int i = 0; i < 100000; ++i) nested += "</g>";
  nested += "</svg>";
  const std::string svgStart =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" ";
  std::vector<uint8_t> longWmf = ReadFile(test::FixturePath("metafile/plain.wmf"));
  longWmf[18] = 0xFF, longWmf[19] = 0x7F;  // the first record claims 32767 words
  std::vector<uint8_t> negativeEmf = ReadFile(test::FixturePath("metafile/logo.emf"));
  negativeEmf[24 + 8] = 0x00, negativeEmf[24 + 9] = 0xF0, negativeEmf[24 + 10] = 0xFF, negativeEmf[24 + 11] = 0xFF;

  struct Case {
    const char* Name;
    std::vector<uint8_t> Bytes;
    const char* Extension;
    const char* Message;
  };
  const Case cases[] = {
      {"billion laughs", Text(laughs), ".svg", "SVG drawing declares entities, which are not expanded"},
      {"100,000 nested groups", Text(nested), ".svg", "SVG drawing nests elements more than 256 deep"},
      {"10^9 x 10^9",
       Text(svgStart + "width=\"1000000000\" height=\"1000000000\"><rect width=\"5\" height=\"5\"/></svg>"), ".svg",
       "SVG drawing is too large: 1000000000 x 1000000000 pixels at 96 pixels per inch"},
      {"file:///etc/passwd",
       Text(svgStart + "width=\"9\" height=\"9\"><image xlink:href=\"file:///etc/passwd\"/></svg>"), ".svg",
       "SVG drawing refers to \"file:///etc/passwd\" outside the drawing"},
      {"http image", Text(svgStart + "width=\"9\" height=\"9\"><image href='http://example.com/a.png'/></svg>"), ".svg",
       "SVG drawing refers to \"http://example.com/a.png\" outside the drawing"},
      {"css url", Text(svgStart + "width=\"9\" height=\"9\"><rect style=\"fill:url(http://x/y#p)\"/></svg>"), ".svg",
       "SVG drawing refers to \"url(http://x/y#p)"},
      {"svgz bomb", GzipBomb(uint64_t{2} << 30), ".svgz", "SVG drawing inflates to more than 32 MB"},
      {"wmf record past the end", longWmf, ".wmf", "Windows metafile is damaged: the record at offset 18"},
      {"emf negative frame", negativeEmf, ".emf", "Enhanced metafile has a negative picture frame"},
  };
  // The sanitizer build runs several times slower and keeps shadow memory beside every allocation.
#if defined(__SANITIZE_ADDRESS__)
  constexpr double kCpuSecondsAllowed = 10.0;
  constexpr long kKilobytesAllowed = 2048 * 1024;
#else
  constexpr double kCpuSecondsAllowed = 1.0;
  constexpr long kKilobytesAllowed = 200 * 1024;
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      TMessage error;
      const bool loaded = Load(c.Bytes, c.Extension, error) != nullptr;
      const std::string answer = loaded ? "loaded" : error.English();
      (void)!::write(pipe[1], answer.data(), answer.size());
      ::_exit(0);
    }
    ::close(pipe[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, size_t(got));
    ::close(pipe[0]);
    int status = 0;
    rusage usage{};
    ASSERT_EQ(::wait4(child, &status, 0, &usage), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(answer.rfind(c.Message, 0), 0u) << answer;
    const double cpuSeconds =
        usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    EXPECT_LT(cpuSeconds, kCpuSecondsAllowed);
    EXPECT_LT(usage.ru_maxrss, kKilobytesAllowed);
  }
}

}  // namespace
}  // namespace plorvane
