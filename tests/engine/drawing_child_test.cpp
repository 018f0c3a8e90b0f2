// Drawings are read in a limited process of their own: a drawing library that crashes or hangs
// costs its own file and nothing else, and the process may neither write, connect nor start
// programs. This program loads a stand-in for the enhanced metafile library that fails on
// purpose (failing_drawing_library/failing_emf2svg.c).
#include "engine/drawing_child.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/converter.h"
#include "engine/errors.h"
#include "reader_test_support.h"
#include "test_paths.h"

extern "C" const char* failing_emf2svg_name(void);

#if defined(__SANITIZE_ADDRESS__)
// An allocation beyond the drawing process's memory fails as it does without the sanitizer.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
#endif

namespace plorvane::test {
namespace {

namespace fs = std::filesystem;

// Runs `open` in a drawing process and gives the message it failed with.
std::string FailureOf(const TDrawingOpener& open) {
  try {
    const std::unique_ptr<TDrawing> drawing = OpenDrawingInChild(open, "Test drawing");
    return drawing ? "opened" : "read in process";
  } catch (const EInvalidGraphic& error) {
    return error.what();
  }
}

// The errno text of a call that returned `result`, thrown as the drawing's failure.
[[noreturn]] void Report(long result) {
  throw EInvalidGraphic(TMessage::Text(result < 0 ? std::strerror(errno) : "allowed"));
}

class DrawingChild : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_STREQ(failing_emf2svg_name(), "failing enhanced metafile library");
    // No wait limit: a busy machine only slows the children down, and the processor time limit
    // is what stops one that spins. The wait limit has a test of its own.
    TDrawingChildLimits limits;
    limits.CpuSeconds = 1;
    limits.WaitSeconds = 0;
    limits.MemoryBytes = size_t{256} << 20;
    SetDrawingChildLimits(limits);
  }
  void TearDown() override { SetDrawingChildLimits(TDrawingChildLimits{}); }
};

TEST_F(DrawingChild, ABrokenOrHangingLibraryCostsOnlyItsFileAndTheRunGoesOn) {
  const fs::path folder = fs::temp_directory_path() / ("plorvane_drawing_child_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::vector<uint8_t> emf = ReadFileBytes(FixturePath("metafile/enhanced.emf"));
  const struct {
    const char* Name;
    uint8_t Action;
    const char* Reason;  // empty: converted
  } sources[] = {
      {"crashes.emf", 1, "Enhanced metafile cannot be drawn: its drawing library crashed (SIGSEGV)"},
      {"spins.emf", 2,
       "Enhanced metafile cannot be drawn: its drawing library took more than 1 seconds of processor time"},
      {"draws.emf", 0, ""},
  };
  std::vector<std::string> files;
  for (const auto& source : sources) {
    emf[58] = source.Action;
    const fs::path path = folder / source.Name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(emf.data()), static_cast<std::streamsize>(emf.size()));
    files.push_back(path.string());
  }
  files.push_back(FixturePath("bmp/rgb24.bmp"));

  TPlorvaneConverter converter(
      files, [](auto&&...) {}, folder.string() + "/", DepthBit(dp32bit), {{32, 32}, {16, 16}}, 2,
      TTransparency{trLeftTop, clBlack}, false, true, true, true, true, sfLanczos3);
  converter.Execute();
  const std::vector<TSourceResult>& results = converter.Results();
  ASSERT_EQ(results.size(), files.size());
  for (size_t i = 0; i < std::size(sources); ++i) {
    SCOPED_TRACE(sources[i].Name);
    EXPECT_EQ(results[i].Reason.English(), sources[i].Reason);
    EXPECT_EQ(results[i].Outcome, *sources[i].Reason ? TSourceOutcome::Skipped : TSourceOutcome::Converted);
  }
  EXPECT_EQ(results.back().Outcome, TSourceOutcome::Converted);
  EXPECT_TRUE(fs::exists(folder / "draws.ico"));
  EXPECT_TRUE(fs::exists(folder / "rgb24.ico"));
  EXPECT_FALSE(fs::exists(folder / "crashes.ico"));
  EXPECT_EQ(converter.WrittenFiles().size(), 2u);
  fs::remove_all(folder);
}

TEST_F(DrawingChild, TheProcessMayReadButNotWriteConnectOrStartPrograms) {
  const std::string target = (fs::temp_directory_path() / ("plorvane_written_" + std::to_string(::getpid()))).string();
  const struct {
    const char* Name;
    std::function<void()> Try;
    const char* Failure;
  } attempts[] = {
      {"read a file", [] { Report(::open("/etc/hostname", O_RDONLY)); }, "allowed"},
      {"write a file", [&] { Report(::open(target.c_str(), O_WRONLY | O_CREAT, 0600)); }, "Operation not permitted"},
      {"open a file read-write", [] { Report(::open("/dev/null", O_RDWR)); }, "Operation not permitted"},
      {"make a socket", [] { Report(::socket(AF_INET, SOCK_STREAM, 0)); }, "Operation not permitted"},
      {"start a process", [] { Report(::fork()); }, "Operation not permitted"},
      {"start a program", [] { Report(::execl("/bin/true", "true", nullptr)); }, "Operation not permitted"},
      {"signal its parent", [] { Report(::kill(::getppid(), SIGTERM)); }, "Operation not permitted"},
      {"take more memory than allowed", [] { Report(std::malloc(size_t{512} << 20) == nullptr ? -1 : 0); },
       "Cannot allocate memory"},
  };
  for (const auto& attempt : attempts) {
    SCOPED_TRACE(attempt.Name);
    EXPECT_EQ(FailureOf([&]() -> std::unique_ptr<TDrawing> {
                errno = 0;
                attempt.Try();
                return nullptr;
              }),
              attempt.Failure);
  }
  EXPECT_FALSE(fs::exists(target));
}

// A library that never answers (it sleeps, using no processor time) is stopped at the wait limit
// and only its file is lost. It never answers at all, so no machine is slow enough to change that.
TEST_F(DrawingChild, ALibraryThatNeverAnswersIsStoppedAtTheWaitLimit) {
  TDrawingChildLimits limits = GetDrawingChildLimits();
  limits.WaitSeconds = 1;
  SetDrawingChildLimits(limits);
  const fs::path folder = fs::temp_directory_path() / ("plorvane_drawing_wait_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::vector<uint8_t> emf = ReadFileBytes(FixturePath("metafile/enhanced.emf"));
  emf[58] = 3;
  const fs::path sleeps = folder / "sleeps.emf";
  std::ofstream(sleeps, std::ios::binary)
      .write(reinterpret_cast<const char*>(emf.data()), static_cast<std::streamsize>(emf.size()));

  TPlorvaneConverter converter(
      {sleeps.string(), FixturePath("bmp/rgb24.bmp")}, [](auto&&...) {}, folder.string() + "/", DepthBit(dp32bit),
      {{32, 32}, {16, 16}}, 2, TTransparency{trLeftTop, clBlack}, false, true, true, true, true, sfLanczos3);
  converter.Execute();
  const std::vector<TSourceResult>& results = converter.Results();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].Reason.English(),
            "Enhanced metafile cannot be drawn: its drawing library took longer than 1 seconds");
  EXPECT_EQ(results[0].Outcome, TSourceOutcome::Skipped);
  EXPECT_EQ(results[1].Outcome, TSourceOutcome::Converted);
  EXPECT_FALSE(fs::exists(folder / "sleeps.ico"));
  EXPECT_TRUE(fs::exists(folder / "rgb24.ico"));
  fs::remove_all(folder);
}

TEST_F(DrawingChild, AProcessThatSpinsIsStoppedAtItsProcessorTimeLimit) {
  EXPECT_EQ(FailureOf([]() -> std::unique_ptr<TDrawing> {
              volatile unsigned long spins = 0;
              for (;;) spins = spins + 1;
            }),
            "Test drawing cannot be drawn: its drawing library took more than 1 seconds of processor time");
}

// A picture of another size than asked is refused, in the drawing process and for every later
// size; switched off, drawings are read in process.
TEST_F(DrawingChild, APictureOfTheWrongSizeIsRefused) {
  class TWrongSize : public TDrawing {
   public:
    int Width() const override { return 4; }
    int Height() const override { return 4; }
    TBitmap DrawAt(int, int) override { return TBitmap(3, 3, pf32bit); }
  };
  const std::unique_ptr<TDrawing> drawing =
      OpenDrawingInChild([] { return std::make_unique<TWrongSize>(); }, "Test drawing");
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->Width(), 4);
  for (int i = 0; i < 2; ++i) {
    try {
      drawing->DrawAt(4, 4);
      ADD_FAILURE() << "drawn";
    } catch (const EInvalidGraphic& error) {
      EXPECT_STREQ(error.what(), "the drawing came out at a wrong size");
    }
  }

  TDrawingChildLimits off;
  off.Enabled = false;
  SetDrawingChildLimits(off);
  EXPECT_EQ(FailureOf([] { return std::make_unique<TWrongSize>(); }), "read in process");
}

}  // namespace
}  // namespace plorvane::test
