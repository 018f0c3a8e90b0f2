// Runs the built plorvane-cli as a user would and checks its exit status and messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "common/file_names.h"
#include "common/paths.h"
#include "engine/direct_icon.h"
#include "engine/icon_report.h"
#include "run_program.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

// Outcome of one program run: the exit status RunCommand returns and the stdout and stderr text
// with Windows line ends made plain.
struct TRun {
  int Status;
  std::string Out;
  std::string Err;
};

class CliProgramTest : public ::testing::Test {
 protected:
  // Each test gets a fresh folder keyed by its own name, so one test does not see another's
  // outputs; out is made ahead because several tests convert into it.
  void SetUp() override {
    FFolder = plorvane::test::FreshTestFolder("plorvane_cli",
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(FFolder / "out");
  }
  // Removes the folder with every file and icon the test made.
  void TearDown() override { fs::remove_all(FFolder); }

  // Runs the built program through the shell with stdout and stderr redirected into files in the
  // test folder, then reads both back; each run overwrites the previous files. The arguments reach
  // the shell as written, so a caller quotes any path that needs it, as the Unicode test does.
  TRun Run(const std::string& arguments) const {
    const std::string out = (FFolder / "stdout.txt").string();
    const std::string err = (FFolder / "stderr.txt").string();
    const std::string command =
        plorvane::test::ProgramPath("cli/plorvane-cli") + " " + arguments + " >" + out + " 2>" + err;
    return {plorvane::test::RunCommand(command), TextLines(Read(out)), TextLines(Read(err))};
  }
  // A program's text output with plain line ends (a Windows console program writes "\r\n").
  static std::string TextLines(std::string text) {
    // Erasing one byte drops the '\r' and leaves at on the '\n', where the next search resumes;
    // "a\r\nb\r\n" becomes "a\nb\n".
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    return text;
  }
  static std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Reads every byte as stored; a file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  // Writes the bytes unchanged into the test folder and returns the full path for use on a command
  // line.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream((FFolder / name).string(), std::ios::binary) << bytes;
    return (FFolder / name).string();
  }
  static std::string FixturePath(const std::string& name) { return plorvane::test::FixturePath(name); }
  // Pictures from the source tree's samples folder, found through the PLORVANE_SOURCE_DIR macro.
  static std::string Sample(const std::string& name) { return std::string(PLORVANE_SOURCE_DIR) + "/samples/" + name; }

  fs::path FFolder;
};

// Converts three kinds of sample into out, then analyses one result with extraction: the report
// must list image #6, and the extraction must write that image's mask as a PNG.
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

// A file name in no ANSI code page's common part converts, and its icon gets the same name.
TEST_F(CliProgramTest, UnicodeFileNamesConvert) {
  const std::string name = "\xE5\x9B\xBE\xE6\xA0\x87";  // "图标"
  // The folder is kept as UTF-8 text so the name's bytes can be joined to it; PathFromUtf8 turns
  // the joined text back into a path for the filesystem calls.
  const std::string folder = plorvane::Utf8FromPath(FFolder);
  fs::copy_file(Sample("logo.png"), plorvane::PathFromUtf8(folder + "/" + name + ".png"));
  // Both paths are quoted for the shell, and the expected icon keeps the source's base name.
  const TRun run = Run("convert -q -o \"" + folder + "/out\" \"" + folder + "/" + name + ".png\"");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(fs::exists(plorvane::PathFromUtf8(folder + "/out/" + name + ".ico"))) << run.Err;
}

TEST_F(CliProgramTest, BadSourcesAreNamedAndTheRestConverted) {
  // A PNG cut off after 300 bytes, which the run must name in its errors.
  const std::string truncated = Write("cut.png", Read(Sample("logo.png")).substr(0, 300));
  std::string bmp = Read(Sample("stripes.bmp"));
  // Offsets 18 and 22 are the width and height fields of a BMP's info header, after the 14-byte
  // file header and the 4-byte header size; the three low bytes are overwritten and the fourth is
  // left as in the sample.
  for (int offset : {18, 22}) {  // width and height 100000
    bmp[static_cast<size_t>(offset)] = '\xA0';
    bmp[static_cast<size_t>(offset) + 1] = '\x86';
    bmp[static_cast<size_t>(offset) + 2] = '\x01';
  }
  const std::string huge = Write("huge.bmp", bmp);
  const std::string unknown = Write("notes.txt", "hello");
  const TRun run = Run("convert -q -o " + (FFolder / "out").string() + " " + (FFolder / "missing.png").string() + " " +
                       truncated + " " + huge + " " + unknown + " " + Sample("logo.png"));
  // Status 1: some sources failed while the others were still converted.
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("missing.png: File do not exist"), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("notes.txt: Unsupported file format"), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("cut.png: "), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("huge.bmp: "), std::string::npos) << run.Err;
  EXPECT_TRUE(fs::exists(FFolder / "out" / "logo.ico"));
  // Counting the entries shows the failed sources left no file behind, beyond logo.ico existing.
  EXPECT_EQ(std::distance(fs::directory_iterator(FFolder / "out"), {}), 1) << "nothing half-written";
}

TEST_F(CliProgramTest, UnwritableOutputFailsTheRun) {
  const std::string file = Write("file.txt", "x");
  // The output folder would lie below a regular file, so it cannot be made and the run ends with
  // status 3.
  const TRun blocked = Run("convert -q -o " + file + "/out " + Sample("logo.png"));
  EXPECT_EQ(blocked.Status, 3);
  EXPECT_NE(blocked.Err.find("cannot create output folder '" + file + "/out'"), std::string::npos) << blocked.Err;
}

TEST_F(CliProgramTest, WrongUsageAndAnalyzerFailures) {
  // A depth of 16 is refused, so parsing fails with status 2 and a pointer to --help; a run with
  // no arguments is status 2 as well.
  const TRun usage = Run("convert --depths 16 x.png");
  EXPECT_EQ(usage.Status, 2);
  EXPECT_NE(usage.Err.find("--help"), std::string::npos);
  EXPECT_EQ(Run("").Status, 2);
  EXPECT_EQ(Run("--help").Status, 0);

  // Twenty-two bytes: a 6-byte header and one 16-byte directory entry, with no image data at all.
  std::string icon(22, '\0');
  icon[2] = 1;
  icon[4] = 1;        // one image
  // Byte 20 is the third byte of the entry's image offset, which starts at 6 + 12 = 18.
  icon[20] = '\x01';  // at offset 0x10000, past the end
  const TRun damaged = Run("analyze " + Write("bad.ico", icon));
  EXPECT_EQ(damaged.Status, 1);
  EXPECT_FALSE(damaged.Err.empty());

  const TRun formats = Run("formats");
  EXPECT_EQ(formats.Status, 0);
  EXPECT_NE(formats.Out.find("png"), std::string::npos);
}

// The command line as a new user tries it: each case with its exit status and the message it must
// give (on stderr unless said otherwise).
TEST_F(CliProgramTest, CommandLineCasesOfANewUser) {
  const fs::path tree = FFolder / "tree";
  fs::create_directories(tree / "b" / "deeper");
  fs::create_directories(tree / "a");
  fs::copy_file(Sample("logo.png"), tree / "b" / "logo.png");
  fs::copy_file(Sample("stripes.bmp"), tree / "a" / "logo.bmp");
  fs::copy_file(Sample("landscape.jpg"), tree / "b" / "deeper" / "logo.jpg");
  std::ofstream(tree / "a" / "notes.txt") << "not a picture";
  fs::create_directories(FFolder / "empty");
  // A PNG signature followed by zeros under an .ico name, so the extension alone cannot make it an
  // icon.
  const std::string notIcon = Write("fake.ico", std::string("\x89PNG\r\n\x1a\n") + std::string(40, '\0'));
  std::string manySizes = "1";
  // 10923 sizes times 6 depths is 65538 images, above the 65535 that an icon header's 16-bit count
  // can hold.
  for (int i = 1; i < 10923; ++i) manySizes += ",1";  // x 6 depths: more images than an icon can count
  const std::string out = (FFolder / "out").string();
  const std::string logo = Sample("logo.png");
  struct TCase {
    const char* Name;
    std::string Arguments;
    int Status;
    std::string Message;  // expected in stderr (or stdout for --version)
    std::string Absent;   // must not be in stdout (the report before a failure)
  } cases[] = {
      {"version", "--version", 0, "plorvane-cli 1.", ""},
      {"a folder without -r", "convert -q -o " + out + " " + tree.string(), 1, tree.string() + ": is a folder", ""},
      {"-r converts every picture below, in name order", "convert -r -o " + out + " " + tree.string(), 0,
       "3 converted, 0 skipped, 0 failed, 3 icon file(s) written in ", ""},
      {"-r on a folder without pictures", "convert -q -r -o " + out + " " + (FFolder / "empty").string(), 1,
       "no picture of a supported kind below this folder", ""},
      {"sizes above 255", "convert -q --sizes 300,256,16 -o " + out + " " + logo, 0,
       "note: a side above 255 is written as 255, the classic icon limit: 300x300 becomes 255x255, 256x256 becomes "
       "255x255\n",
       ""},
      {"-o creates the folder with its parents", "convert -q -o " + out + "/new/deeper " + logo, 0, "", ""},
#ifndef _WIN32  // cmd.exe takes no command line longer than 8,191 characters
      {"an icon the writer refused",
       "convert -q --depths 1,4,gray,8,24,32 --sizes " + manySizes + " -o " + out + " " + logo, 1,
       "warning: " + logo + ": ", ""},
#endif
      {"analyze of a file that is not an icon", "analyze " + notIcon, 1, notIcon + ": not an icon file", "Icon"},
      {"analyze --extract into a folder that cannot be made",
       "analyze " + FixturePath("ico/multi.ico") + " --extract " + notIcon + "/images", 3,
       "cannot create folder '" + notIcon + "/images'", "Icon"},
  };
  // Out is emptied before each case so icons from earlier cases neither push later ones to " (n)"
  // names nor stand in for a folder the case must make.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove_all(out);
    const TRun run = Run(c.Arguments);
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    // Only the version case is checked on stdout; every other message is looked for on stderr.
    const std::string& text = std::string(c.Name) == "version" ? run.Out : run.Err;
    EXPECT_NE(text.find(c.Message), std::string::npos) << text;
    // Absent makes sure a failing analyze printed no report heading before its error.
    if (!c.Absent.empty()) {
      EXPECT_EQ(run.Out.find(c.Absent), std::string::npos) << run.Out;
    }
  }

  // Said once, however many sizes are above 255.
  const TRun sizes = Run("convert -q --sizes 300,256 -o " + out + " " + logo);
  // find equals rfind when the note occurs once or not at all; the case above already showed that
  // it is there.
  EXPECT_EQ(sizes.Err.find("note: "), sizes.Err.rfind("note: ")) << sizes.Err;
  EXPECT_TRUE(fs::exists(fs::path(out) / "logo.ico"));
  // -r in name order: a/logo.bmp, b/deeper/logo.jpg, b/logo.png.
  const TRun walk = Run("convert -q -r -o " + out + " " + tree.string());
  EXPECT_EQ(walk.Status, 0) << walk.Err;
  // The program joins names with the platform separator, while out came from std::filesystem, so
  // the expected text is built the same way.
  const std::string sep(1, plorvane::kPathDelimiter);  // as the program writes names
  EXPECT_NE(walk.Err.find("logo.jpg: " + out + sep + "logo.ico was written earlier in this run; writing " + out + sep +
                          "logo (1).ico"),
            std::string::npos)
      << walk.Err;
  // b/logo.png comes last in name order, after b/deeper/logo.jpg took logo (1).ico, so it gets
  // logo (2).ico.
  EXPECT_NE(walk.Err.find("b" + sep + "logo.png: " + out + sep + "logo.ico was written earlier in this run; writing " +
                          out + sep + "logo (2).ico"),
            std::string::npos)
      << walk.Err;
}

// What a run says and leaves where a size, a folder or a name is not what the user meant: each
// case with its exit status, its message on stderr and what it leaves in the folder.
TEST_F(CliProgramTest, SizesFoldersAndTakenNamesAreToldAsTheyAre) {
  // Not created here: each case shows whether the run makes this folder.
  const fs::path out = FFolder / "made";
  const std::string logo = Write("pic.png", Read(Sample("logo.png")));
  const std::string icons = (FFolder / "icons").string();
  fs::create_directories(icons);
  // Sorted names, so comparisons do not depend on the order the directory lists them in.
  const auto entries = [](const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  struct TCase {
    const char* Name;
    std::function<std::string()> Prepare;  // the arguments, after making what the case needs
    int Status;
    std::string Message;
    std::function<void()> Check;
  };
  const TCase cases[] = {
      {"a size above the limit on one side only",
       [&] { return "convert -q --sizes 300x20 -o " + out.string() + " " + logo; }, 0,
       "plorvane-cli: note: a side above 255 is written as 255, the classic icon limit: 300x20 becomes 255x20\n",
       [&] {
         // The written icon is read back through analyze: the wide side was cut to 255 and the
         // height kept at 20.
         const std::string report = Run("analyze " + (out / "pic.ico").string()).Out;
         EXPECT_NE(report.find("Width         : 255\nHeight        : 20\n"), std::string::npos) << report;
       }},
      {"a size with its height missing", [&] { return "convert -q --sizes 16x -o " + out.string() + " " + logo; }, 2,
       "invalid size '16x' (use asis, a number or WxH)", [&] { EXPECT_FALSE(fs::exists(out)); }},
      {"a folder without -r", [&] { return "convert -q -o " + out.string() + " " + icons; }, 1, icons + ": is a folder",
       [&] { EXPECT_FALSE(fs::exists(out)) << "nothing to convert, no folder made"; }},
      {"a folder with the icon's name",
       [&] {
         // A folder where pic.png's icon would go; stripes.bmp follows it on the line to show the
         // run goes on past the failure.
         fs::create_directories(out / "pic.ico");
         return "convert -q -o " + out.string() + " " + logo + " " + Sample("stripes.bmp");
       },
       1, "warning: " + logo + ": Cannot write \"" + (out / "pic.ico").string() + "\": a folder has that name",
       [&] {
         EXPECT_TRUE(fs::is_directory(out / "pic.ico"));
         EXPECT_TRUE(fs::exists(out / "stripes.ico")) << "the run goes on";
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove_all(out);
    // Prepare runs after out is removed, so whatever it makes for its case is still there when the
    // run starts.
    const TRun run = Run(c.Prepare());
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
    c.Check();
  }

  // An icon converted beside itself is kept byte for byte, overwriting or not, and the new icon
  // takes the next name; so is a later source whose name an earlier one's icon would take.
  const std::string icon = (FFolder / "icons" / "app.ico").string();
  // Converting without -o writes the icon beside its source, so app.ico would be its own output.
  fs::copy_file(FixturePath("ico/multi.ico"), icon);
  const std::string original = Read(icon);
  // Runs once with overwriting and once without; removing app (1).ico first lets each pass take
  // that same name again.
  for (const char* overwrite : {"", "--no-overwrite "}) {
    SCOPED_TRACE(overwrite);
    fs::remove(FFolder / "icons" / "app (1).ico");
    const TRun run = Run(std::string("convert ") + overwrite + icon);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Err.find("note: " + icon + ": " + icon + " is a source of this run and is kept; writing " + icons +
                           std::string(1, plorvane::kPathDelimiter) + "app (1).ico"),
              std::string::npos)
        << run.Err;
    EXPECT_EQ(Read(icon), original);
    EXPECT_EQ(entries(icons), (std::vector<std::string>{"app (1).ico", "app.ico"}));
  }
  fs::copy_file(logo, FFolder / "icons" / "app.png");
  // With two jobs, app.png and app.ico both map to app.ico; app.ico must stay byte for byte, and
  // the folder must end with just the two " (n)" icons beside the two sources.
  const TRun both = Run("convert -q -j 2 " + icons + "/app.png " + icon);
  EXPECT_EQ(both.Status, 0) << both.Err;
  EXPECT_EQ(Read(icon), original);
  EXPECT_EQ(entries(icons), (std::vector<std::string>{"app (1).ico", "app (2).ico", "app.ico", "app.png"}));
}

// Sources that share a base name each keep their icon: the later ones take " (n)" names in the
// order of the command line, with one job or several, whichever source is ready first.
TEST_F(CliProgramTest, SameNamesFollowTheCommandLineOrderWithJobs) {
  fs::create_directories(FFolder / "src");
  const std::string slow = (FFolder / "src" / "logo.jpg").string();  // the largest, first on the line
  fs::copy_file(Sample("landscape.jpg"), slow);
  fs::copy_file(Sample("logo.png"), FFolder / "src" / "logo.png");
  fs::copy_file(Sample("stripes.bmp"), FFolder / "src" / "logo.bmp");
  const std::vector<std::string> sources = {slow, (FFolder / "src" / "logo.png").string(),
                                            (FFolder / "src" / "logo.bmp").string()};
  // Reference icons: each source converted on its own into an emptied folder, where it gets the
  // plain name logo.ico.
  std::vector<std::string> alone;
  for (const std::string& source : sources) {
    fs::remove_all(FFolder / "alone");
    ASSERT_EQ(Run("convert -q -o " + (FFolder / "alone").string() + " " + source).Status, 0);
    alone.push_back(Read((FFolder / "alone" / "logo.ico").string()));
  }
  for (const char* jobs : {"1", "3"}) {
    // One pass with a single job and ten with three jobs, since the order in which jobs finish can
    // differ from run to run.
    for (int run = 0; run < (std::string(jobs) == "1" ? 1 : 10); ++run) {
      SCOPED_TRACE(std::string("-j ") + jobs + ", run " + std::to_string(run));
      fs::remove_all(FFolder / "out");
      const TRun result = Run(std::string("convert -j ") + jobs + " -o " + (FFolder / "out").string() + " " +
                              sources[0] + " " + sources[1] + " " + sources[2]);
      EXPECT_EQ(result.Status, 0) << result.Err;
      // Comparing contents shows each name went to the source in that position on the command
      // line, not to whichever finished first.
      EXPECT_EQ(Read((FFolder / "out" / "logo.ico").string()), alone[0]);
      EXPECT_EQ(Read((FFolder / "out" / "logo (1).ico").string()), alone[1]);
      EXPECT_EQ(Read((FFolder / "out" / "logo (2).ico").string()), alone[2]);
      EXPECT_NE(result.Err.find("logo.png: " + (FFolder / "out" / "logo.ico").string() + " was written earlier"),
                std::string::npos)
          << result.Err;
      EXPECT_NE(result.Err.find("3 converted, 0 skipped, 0 failed, 3 icon file(s) written in "), std::string::npos)
          << result.Err;
    }
  }
}

TEST_F(CliProgramTest, SoftEdgesAndTrue256EntriesAreReadBackByOthersAndByTheAnalyzer) {
#ifdef _WIN32
  GTEST_SKIP() << "reads a drawing and asks Debian's Python";
#endif
  const std::string out = (FFolder / "out").string();
  const TRun run = Run("convert -q --soft-alpha --png-256 --sizes 256,32 -o " + out + " " +
                       std::string(PLORVANE_SOURCE_DIR) + "/tests/fixtures/svg/logo.svg");
  ASSERT_EQ(run.Status, 0) << run.Err;
  const std::string icon = out + "/logo.ico";
  // Another program's reader (Pillow, Debian's Python) sees the true 256 x 256 RGBA image.
  const std::string pillowOut = (FFolder / "pillow.txt").string();
  // Pillow opens the icon and prints its size, its mode and the alpha at the centre and at pixel
  // (1, 1); the expected line wants the centre opaque and the corner fully transparent.
  const std::string pillow =
      "/usr/bin/python3 -c \"import sys; from PIL import Image; im = Image.open(sys.argv[1]); "
      "print(im.size, im.mode, im.getpixel((128, 128))[3], im.getpixel((1, 1))[3])\" " +
      icon + " >" + pillowOut + " 2>&1";
  // Python's errors land in pillow.txt too, since stderr is sent there, so a failure here can be
  // read from that file.
  EXPECT_EQ(std::system(pillow.c_str()), 0);
  EXPECT_EQ(Read(pillowOut), "(256, 256) RGBA 255 0\n");
  const TRun report = Run("analyze " + icon + " --extract " + (FFolder / "png").string());
  EXPECT_EQ(report.Status, 0) << report.Err;
  // With --png-256 the 256 size is a PNG entry, #0, while 32 stays a bitmap entry, #1.
  EXPECT_NE(report.Out.find("[Icon #0 PNG image]\nWidth          : 256\nHeight         : 256\nBit Depth      : 8\n"),
            std::string::npos)
      << report.Out;
  EXPECT_NE(report.Out.find("[Icon #1 BitMapInfo]"), std::string::npos);
  // Extraction writes both a colour PNG and a mask PNG for the PNG entry.
  EXPECT_TRUE(fs::exists(FFolder / "png" / "logo_0_color.png"));
  EXPECT_TRUE(fs::exists(FFolder / "png" / "logo_0_mask.png"));

  // The new options must appear in the help text and the SVG reader in the formats list.
  const TRun help = Run("--help");
  EXPECT_NE(help.Out.find("--soft-alpha"), std::string::npos);
  EXPECT_NE(help.Out.find("--png-256"), std::string::npos);
  const TRun formats = Run("formats");
  EXPECT_NE(formats.Out.find("Scalable vector graphics"), std::string::npos);
  EXPECT_NE(formats.Out.find("svg, svgz"), std::string::npos);
}

// "analyze" prints the report the analyzer page shows, line for line: of a damaged icon as far as
// it was read, with the fault on stderr; a file that is not an icon gets no report.
TEST_F(CliProgramTest, AnalyzeReportsWhatWasReadAndRefusesFilesThatAreNotIcons) {
  std::string multi = Read(FixturePath("ico/multi.ico"));
  std::string cursor = multi;
  // Byte 2 is the icon header's type word; setting it to 2 makes the file a cursor, which analyze
  // must refuse.
  cursor[2] = 2;
  std::string damaged = multi;
  // Offset 6 + 16 + 12 = 34 is the image-offset field of the second directory entry, after the
  // 6-byte header and the first 16-byte entry.
  damaged.replace(6 + 16 + 12, 4, "\xF0\xFF\xFF\x7F");  // the second image starts far past the end
  const struct {
    const char* Name;
    std::string Bytes;
    int Status;
    std::string Message;
  } cases[] = {
      {"sound.ico", multi, 0, ""},
      {"damaged.ico", damaged, 1, "damaged.ico: Icon image 1: its bitmap header at offset 2147483632 needs 40 bytes"},
      {"cursor.ico", cursor, 1, "cursor.ico: not an icon file (its type word is 2, an icon's is 1)\n"},
      {"notes.ico", "Some notes that were renamed by mistake.\n", 1, "notes.ico: not an icon file\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string path = Write(c.Name, c.Bytes);
    const TRun run = Run("analyze " + path);
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    if (c.Message.empty()) {
      EXPECT_EQ(run.Err, "");
    } else {
      EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
    }
    // A refused file prints nothing on stdout; only the damaged icon still gets a report of what
    // was read.
    if (c.Status == 1 && c.Bytes != damaged) {
      EXPECT_EQ(run.Out, "");
      continue;
    }
    // The expected report is built in-process from the same file, and the damaged icon's exception
    // is swallowed so the report is taken of whatever state the icon was left in, as the program's
    // is.
    plorvane::TDirectIcon icon;
    try {
      icon.OpenIconFile(path);
    } catch (const std::exception&) {
    }
    std::string expected;
    for (const std::string& line : plorvane::IconAnalysisReport(icon)) expected += line + "\n";
    EXPECT_EQ(run.Out, expected);
    // Both printed reports reach the second directory entry, the damaged one included.
    EXPECT_NE(run.Out.find("[Icon #1 DirEntry]"), std::string::npos);
  }
}

}  // namespace
