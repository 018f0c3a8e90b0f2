// What reading each drawing in a limited process of its own costs: every fixture drawing is
// loaded and drawn at the usual icon sizes, in process and in a drawing process, alternately;
// prints the median time of each and their ratio.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/drawing_child.h"
#include "engine/image_loader.h"
#include "engine/vector_source.h"

namespace {

using namespace plorvane;

double MillisecondsToDraw(const std::string& bytes, const std::string& extension, bool inChild) {
  TDrawingChildLimits limits;
  limits.Enabled = inChild;
  SetDrawingChildLimits(limits);
  const auto start = std::chrono::steady_clock::now();
  std::istringstream stream(bytes);
  std::unique_ptr<TGraphic> graphic;
  TMessage error;
  if (!LoadGraphicFromStream(stream, extension, graphic, error)) {
    fmt::print(stderr, "{}\n", error);
    std::exit(1);
  }
  const auto& drawing = dynamic_cast<const TVectorGraphic&>(*graphic);
  for (const int side : {256, 128, 64, 48, 32, 24, 16}) drawing.DrawAt(side, side);
  graphic.reset();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main() {
  constexpr int kRounds = 15;
  const char* files[] = {"svg/logo.svg", "svg/logo.svgz", "metafile/logo.wmf", "metafile/logo.emf"};
  std::vector<std::string> contents;
  for (const char* file : files) {
    std::ifstream input(std::string(PLORVANE_SOURCE_DIR) + "/tests/fixtures/" + file, std::ios::binary);
    contents.emplace_back(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
  }
  const auto extension = [](const std::string& name) { return name.substr(name.rfind('.')); };
  // Every drawing in its own process first: once a library has drawn in this process, drawings
  // stay in process (vector_source.cpp).
  std::vector<double> inChild[std::size(files)];
  for (int round = 0; round < kRounds; ++round) {
    for (size_t i = 0; i < std::size(files); ++i) {
      inChild[i].push_back(MillisecondsToDraw(contents[i], extension(files[i]), true));
    }
  }
  std::vector<double> inProcess[std::size(files)];
  for (int round = 0; round <= kRounds; ++round) {
    for (size_t i = 0; i < std::size(files); ++i) {
      const double time = MillisecondsToDraw(contents[i], extension(files[i]), false);
      if (round > 0) inProcess[i].push_back(time);  // the first round loads fonts and caches
    }
  }
  fmt::print("{:<22} {:>12} {:>12} {:>8}\n", "drawing (7 sizes)", "in process", "in child", "ratio");
  for (size_t i = 0; i < std::size(files); ++i) {
    const double a = Median(inProcess[i]);
    const double b = Median(inChild[i]);
    fmt::print("{:<22} {:>9.2f} ms {:>9.2f} ms {:>7.2f}x\n", files[i], a, b, b / a);
  }
  return 0;
}
