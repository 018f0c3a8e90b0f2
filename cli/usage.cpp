/*
 * Holds the help texts and the single way usage errors are reported. PrintHelp prints a title, the
 * convert help, then the text for the other commands and the exit statuses. PrintConvertHelp, used
 * for convert --help, prints only the convert part. UsageFailure prints the reason and a pointer
 * to --help on stderr and returns 2.
 */
#include "cli/usage.h"

#include <fmt/format.h>

#include <cstdio>

namespace plorvane::cli {

namespace {

// A raw string keeps the column layout as written. It ends in a newline, so kOtherHelp starts on a
// line of its own.
constexpr const char* kConvertHelp = R"(plorvane-cli convert [OPTIONS] FILE|FOLDER...
  -o, --output-dir DIR      write every icon into DIR, created when missing and there is a file to
                            convert (default: beside each source)
  -r, --recursive           a FOLDER given as a source stands for every supported picture below it
  --sizes LIST              asis,16,24,32,48,64,128,256 or WxH, kept in the given order
                            (default 256,128,64,48,32,24,16; above 255 is written as 255
                            unless --png-256)
  --depths LIST             asis,1,4,gray,8,24,32 (default 32)
  --transparency MODE       asis | fixed:RRGGBB | lefttop | righttop | leftbottom | rightbottom
                            (default lefttop)
  --filter NAME             box|triangle|hermite|bell|spline|lanczos3|mitchell|none (default lanczos3)
  --one-file | --no-one-file    one multi-image icon per source (default on)
  --separate | --no-separate    one icon per size and depth (default off); both off means one-file;
                            two sizes that come out the same give one icon (two without overwriting)
  --no-overwrite            keep existing files; the new one is named "name (1).ico" and so on
  --no-shrink, --no-zoom    turn off shrink-to-fit, zoom-to-fit (both on by default)
  --soft-alpha              32-bit entries keep the source's soft alpha
  --png-256                 the 256 size is a true 256 x 256 PNG-compressed entry
  -j, --jobs N              convert N sources at once (default: number of cores)
  -q, --quiet               no progress display and no summary line
)";

// The custom delimiter is needed because the text contains the sequence )" in " (n)", which would
// end a plain R"( literal early.
constexpr const char* kOtherHelp = R"help(plorvane-cli analyze FILE.ico [--extract DIR]
                            the structure report of an icon; --extract writes each image's
                            colour picture and mask as PNG files into DIR
plorvane-cli formats        the readable formats with their extensions
plorvane-cli --help | --version

An icon written earlier in the same run is never replaced: the later source takes the next
" (n)" name, in the order of the command line. A source of the run is never replaced either,
whatever the overwrite setting: its icon takes the next " (n)" name.
Exit status: 0 all converted; 1 some sources skipped, or an icon refused by the writer or whose
name a folder has (each named on stderr with its reason); 2 wrong usage; 3 a run failed.
)help";

}  // namespace

// Help goes to stdout, while usage failures go to stderr.
void PrintHelp() { fmt::print("Plorvane Pro: turns images into Windows icons.\n\n{}{}", kConvertHelp, kOtherHelp); }

void PrintConvertHelp() { fmt::print("{}", kConvertHelp); }

// Returns 2, the status the help text gives for wrong usage, so every caller can return the result
// straight away as the exit status.
int UsageFailure(const std::string& reason) {
  fmt::print(stderr, "plorvane-cli: {}\nTry 'plorvane-cli --help' for more information.\n", reason);
  return 2;
}

}  // namespace plorvane::cli
