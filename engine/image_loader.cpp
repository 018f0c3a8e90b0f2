/*
 * Loads graphics through the reader registered for an extension. LoadGraphicFile checks and opens
 * the file, then passes it with a read context to LoadGraphicFromStream. That function reads every
 * remaining byte and hands them to a new graphic of the reader's class. Reader failures come back
 * as false with a message rather than as exceptions; a file that cannot be opened is the one case
 * that throws. The bitmap helpers turn a loaded graphic into a TBitmap and turn any exception into
 * false.
 */
#include "engine/image_loader.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "common/file_names.h"
#include "common/paths.h"
#include "engine/errors.h"
#include "engine/formats/registry.h"

namespace plorvane {

namespace {

// The rest of the stream: in one read of the size a seekable stream tells, then whatever follows.
std::vector<uint8_t> ReadWholeStream(std::istream& stream) {
  std::vector<uint8_t> data;
  const std::streampos start = stream.tellg();
  // When the stream can tell its position and seek to its end, the remaining size is known and the
  // vector is allocated once for a single read.
  if (start != std::streampos(-1) && stream.seekg(0, std::ios::end)) {
    const std::streampos end = stream.tellg();
    stream.seekg(start);
    if (end != std::streampos(-1) && end > start) {
      data.resize(static_cast<size_t>(end - start));
      stream.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
      // The vector is cut down to gcount when fewer bytes arrived than the reported size promised.
      data.resize(static_cast<size_t>(stream.gcount()));
    }
  }
  // Clears the fail or end bits left by seeking or a short read so the chunk loop can run. For a
  // stream that cannot seek, that loop reads everything; otherwise it picks up bytes beyond the
  // reported end.
  stream.clear();
  char chunk[1 << 16];
  while (stream.read(chunk, sizeof chunk), stream.gcount() > 0) data.insert(data.end(), chunk, chunk + stream.gcount());
  return data;
}

}  // namespace

bool LoadGraphicFromStream(std::istream& stream, const std::string& extension, std::unique_ptr<TGraphic>& graphic,
                           TMessage& errorText, const TReadContext& context) {
  errorText = TMessage::Format("Unknown");
  graphic.reset();
  const size_t dot = extension.find('.');
  // ".png" and "png" both give "png"; "x.tar.gz" gives "tar.gz", because only the first dot is
  // removed.
  const std::string ext = dot == std::string::npos ? extension : extension.substr(dot + 1);
  const TReaderDescriptor* reader = FindReader(ext);
  if (reader == nullptr) {
    errorText = TMessage::Format("Unsupported file format");
    return false;
  }
  try {
    std::unique_ptr<TGraphic> created = reader->Create();
    created->LoadFromOwnedBytes(ReadWholeStream(stream), context);
    // graphic is set only after a complete load, so on any failure the caller keeps the pointer
    // reset above.
    graphic = std::move(created);
    return true;
  } catch (const std::bad_alloc&) {
    errorText = TMessage::Format("Not enough memory to load the image");
  } catch (const std::exception& error) {
    errorText = MessageOf(error);
  }
  return false;
}

bool LoadGraphicFile(const std::string& fileName, std::unique_ptr<TGraphic>& graphic, TMessage& errorText,
                     const std::function<void()>& yield, bool rowsOnDemand) {
  graphic.reset();
  if (!FileExists(fileName)) {
    errorText = TMessage::Format("File do not exist");
    return false;
  }
  std::ifstream file(PathFromUtf8(fileName), std::ios::binary);
  if (!file) {
    throw EFileOpenError("Cannot open file \"{}\". {}", fileName, std::strerror(errno));
  }
  return LoadGraphicFromStream(file, ExtractFileExt(fileName), graphic, errorText,
                               TReadContext{fileName, yield, rowsOnDemand});
}

void ReadAhead(const std::string& fileName) {
#if defined(POSIX_FADV_WILLNEED)
  // Only a regular file: opening anything else may have an effect of its own.
  std::error_code code;
  if (!std::filesystem::is_regular_file(PathFromUtf8(fileName), code)) return;
  const int file = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (file < 0) return;
  ::posix_fadvise(file, 0, 0, POSIX_FADV_WILLNEED);
  ::close(file);
#else
  (void)fileName;
#endif
}

bool GraphicToBitmap(const TGraphic* graphic, TBitmap& bitmap) {
  if (graphic == nullptr) return false;
  try {
    return graphic->AssignTo(bitmap);
  } catch (const std::exception&) {
    return false;
  }
}

bool MoveGraphicToBitmap(TGraphic* graphic, TBitmap& bitmap) {
  if (graphic == nullptr) return false;
  try {
    return graphic->MoveTo(bitmap);
  } catch (const std::exception&) {
    return false;
  }
}

bool LoadImageAsBitmap(const std::string& fileName, TBitmap& bitmap) {
  std::unique_ptr<TGraphic> graphic;
  TMessage errorText;
  if (!LoadGraphicFile(fileName, graphic, errorText)) return false;
  return GraphicToBitmap(graphic.get(), bitmap);
}

void CopyBitmap(const TBitmap& source, TBitmap& target) { target = source; }

}  // namespace plorvane
