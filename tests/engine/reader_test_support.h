#pragma once

// Loading helpers shared by every reader test: a file's bytes, a file through the registry into a
// bitmap, and the reader's message for bytes that must not load.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/image_loader.h"

namespace plorvane::test {

inline std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file.good()) << "cannot open " << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Loads `path` through the registry and hands the graphic over to a bitmap; fails the test with
// the reader's message when either step fails (the bitmap is then empty).
inline TBitmap LoadBitmapFile(const std::string& path) {
  std::unique_ptr<TGraphic> graphic;
  TMessage errorText;
  TBitmap bitmap;
  if (!LoadGraphicFile(path, graphic, errorText)) {
    ADD_FAILURE() << path << ": " << errorText;
    return bitmap;
  }
  EXPECT_TRUE(GraphicToBitmap(graphic.get(), bitmap)) << path;
  return bitmap;
}

// The error text of loading `bytes` as a file with extension `extension`; empty when it loads.
inline std::string LoadErrorText(const std::vector<uint8_t>& bytes, const std::string& extension,
                                 const std::string& fileName = "") {
  std::istringstream stream(std::string(bytes.begin(), bytes.end()));
  std::unique_ptr<TGraphic> graphic;
  TMessage errorText;
  if (LoadGraphicFromStream(stream, extension, graphic, errorText, TReadContext{fileName, {}})) return "";
  return errorText.English();
}

}  // namespace plorvane::test
