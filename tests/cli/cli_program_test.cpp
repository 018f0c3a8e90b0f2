// Runs the built plorvane-cli as a user would and checks its exit status and messages.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

struct TRun {
  int Status;
  std::string Out;
  std::string Err;
};

class CliProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FFolder = fs::temp_directory_path() / ("plorvane_cli_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FFolder);
    fs::create_directories(FFolder / "out");
  }
  void TearDown() override { fs::remove_all(FFolder); }

  TRun Run(const std::string& arguments) const {
    const std::string out = (FFolder / "stdout.txt").string();
    const std::string err = (FFolder / "stderr.txt").string();
    const std::string command =
        plorvane::test::BinaryPath("cli/plorvane-cli") + " " + arguments + " >" + out + " 2>" + err;
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(out), Read(err)};
  }
  static std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream((FFolder / name).string(), std::ios::binary) << bytes;
    return (FFolder / name).string();
  }
  static std::string Sample(const std::string& name) { return std::string(PLORVANE_SOURCE_DIR) + "/samples/" + name; }

  fs::path FFolder;
};

TEST_F(CliProgramTest, ConvertsTheSamplesAndAnalysesTheResult) {
  const TRun run = Run("convert -q -o " + (FFolder / "out").string() + " " + Sample("logo.png") + " " +
                       Sample("landscape.jpg") + " " + Sample("stripes.bmp"));
  EXPECT_EQ(run.Status, 0) << run.Err;
  for (const char* name : {"logo.ico", "landscape.ico", "stripes.ico"}) EXPECT_TRUE(fs::exists(FFolder / "out" / name));
  const TRun report =
      Run("analyze " + (FFolder / "out" / "logo.ico").string() + " --extract " + (FFolder / "png").string());
  EXPECT_EQ(report.Status, 0) << report.Err;
  EXPECT_NE(report.Out.find("[Icon #6 Calc]"), std::string::npos);
  EXPECT_TRUE(fs::exists(FFolder / "png" / "logo_6_mask.png"));
}

TEST_F(CliProgramTest, BadSourcesAreNamedAndTheRestConverted) {
  const std::string truncated = Write("cut.png", Read(Sample("logo.png")).substr(0, 300));
  std::string bmp = Read(Sample("stripes.bmp"));
  for (int offset : {18, 22}) {  // width and height 100000
    bmp[static_cast<size_t>(offset)] = '\xA0';
    bmp[static_cast<size_t>(offset) + 1] = '\x86';
    bmp[static_cast<size_t>(offset) + 2] = '\x01';
  }
  const std::string huge = Write("huge.bmp", bmp);
  const std::string unknown = Write("notes.txt", "hello");
  const TRun run = Run("convert -q -o " + (FFolder / "out").string() + " " + (FFolder / "missing.png").string() + " " +
                       truncated + " " + huge + " " + unknown + " " + Sample("logo.png"));
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("missing.png: File do not exist"), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("notes.txt: Unsupported file format"), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("cut.png: "), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("huge.bmp: "), std::string::npos) << run.Err;
  EXPECT_TRUE(fs::exists(FFolder / "out" / "logo.ico"));
  EXPECT_EQ(std::distance(fs::directory_iterator(FFolder / "out"), {}), 1) << "nothing half-written";
}

TEST_F(CliProgramTest, UnwritableOutputFailsTheRun) {
  const TRun missing = Run("convert -q -o " + (FFolder / "nowhere").string() + " " + Sample("logo.png"));
  EXPECT_EQ(missing.Status, 3);
  EXPECT_NE(missing.Err.find("does not exist"), std::string::npos) << missing.Err;
  fs::create_directories(FFolder / "dir.ico");
  const TRun clash = Run("convert -q " + Write("dir.png", Read(Sample("logo.png"))));
  EXPECT_EQ(clash.Status, 3) << "an icon name taken by a folder cannot be written";
  EXPECT_NE(clash.Err.find("dir.ico"), std::string::npos) << clash.Err;
}

TEST_F(CliProgramTest, WrongUsageAndAnalyzerFailures) {
  const TRun usage = Run("convert --depths 16 x.png");
  EXPECT_EQ(usage.Status, 2);
  EXPECT_NE(usage.Err.find("--help"), std::string::npos);
  EXPECT_EQ(Run("").Status, 2);
  EXPECT_EQ(Run("--help").Status, 0);

  std::string icon(22, '\0');
  icon[2] = 1;
  icon[4] = 1;        // one image
  icon[20] = '\x01';  // at offset 0x10000, past the end
  const TRun damaged = Run("analyze " + Write("bad.ico", icon));
  EXPECT_EQ(damaged.Status, 1);
  EXPECT_FALSE(damaged.Err.empty());

  const TRun formats = Run("formats");
  EXPECT_EQ(formats.Status, 0);
  EXPECT_NE(formats.Out.find("png"), std::string::npos);
}

TEST_F(CliProgramTest, SoftEdgesAndTrue256EntriesAreReadBackByOthersAndByTheAnalyzer) {
  const std::string out = (FFolder / "out").string();
  const TRun run = Run("convert -q --soft-alpha --png-256 --sizes 256,32 -o " + out + " " +
                       std::string(PLORVANE_SOURCE_DIR) + "/tests/fixtures/svg/logo.svg");
  ASSERT_EQ(run.Status, 0) << run.Err;
  const std::string icon = out + "/logo.ico";
  // Another program's reader (Pillow, Debian's Python) sees the true 256 x 256 RGBA image.
  const std::string pillowOut = (FFolder / "pillow.txt").string();
  const std::string pillow =
      "/usr/bin/python3 -c \"import sys; from PIL import Image; im = Image.open(sys.argv[1]); "
      "print(im.size, im.mode, im.getpixel((128, 128))[3], im.getpixel((1, 1))[3])\" " +
      icon + " >" + pillowOut + " 2>&1";
  EXPECT_EQ(std::system(pillow.c_str()), 0);
  EXPECT_EQ(Read(pillowOut), "(256, 256) RGBA 255 0\n");
  const TRun report = Run("analyze " + icon + " --extract " + (FFolder / "png").string());
  EXPECT_EQ(report.Status, 0) << report.Err;
  EXPECT_NE(report.Out.find("[Icon #0 PNG image]\nWidth          : 256\nHeight         : 256\nBit Depth      : 8\n"),
            std::string::npos)
      << report.Out;
  EXPECT_NE(report.Out.find("[Icon #1 BitMapInfo]"), std::string::npos);
  EXPECT_TRUE(fs::exists(FFolder / "png" / "logo_0_color.png"));
  EXPECT_TRUE(fs::exists(FFolder / "png" / "logo_0_mask.png"));

  const TRun help = Run("--help");
  EXPECT_NE(help.Out.find("--soft-alpha"), std::string::npos);
  EXPECT_NE(help.Out.find("--png-256"), std::string::npos);
  const TRun formats = Run("formats");
  EXPECT_NE(formats.Out.find("Scalable vector graphics"), std::string::npos);
  EXPECT_NE(formats.Out.find("svg, svgz"), std::string::npos);
}


}  // namespace
