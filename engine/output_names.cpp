/*
 * Builds output file names and coordinates them across sources converted at once.
 * GroupsOfMeetingNames links sources whose bases could yield the same name. With
 * TOutputNameClaims, each source calls WaitForTurn, then Reserve for its names, then Finish.
 * Sources in one group thus claim names in list order, while sources in other groups proceed
 * freely. TRunSources recognises source icons so they are not overwritten.
 */
#include "engine/output_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <numeric>

#include "common/file_names.h"
#include "common/paths.h"
#include "common/strings.h"

namespace plorvane {

std::string GetBaseName(const std::string& FileName, const std::string& DefPath) {
  if (DefPath.empty()) return ChangeFileExtToNone(FileName);
  // Only the file name part of FileName is kept here: "a/b/x.png" with folder "out" gives "out", a
  // delimiter and "x".
  return IncludeTrailingPathDelimiter(DefPath) + ChangeFileExtToNone(ExtractFileName(FileName));
}

std::string GetSizeDepthTag(int W, int H, TDstPixel d) {
  const char* tag = "";
  switch (d) {
    case dp1bit:
      tag = "2";
      break;
    case dp4bit:
      tag = "16";
      break;
    case dpGray:
      tag = "grayscale";
      break;
    case dp8bit:
      tag = "256";
      break;
    case dp24bit:
      tag = "24b";
      break;
    case dp32bit:
      tag = "32b";
      break;
    case dpAsItIs:
      break;
  }
  return fmt::format("{}x{}x{}", W, H, tag);
}

std::string NumberedFileName(const std::string& Name, unsigned n) {
  if (n == 0) return Name;
  const std::string ext = ExtractFileExt(Name);
  // "icon.ico" with n 2 gives "icon (2).ico".
  return fmt::format("{} ({}){}", Name.substr(0, Name.size() - ext.size()), n, ext);
}

std::string MakeUniqueFileName(const std::string& Name, const std::function<bool(const std::string&)>& exists) {
  // Tries n = 0, 1, 2 and so on in turn; the loop ends only when exists returns false.
  for (unsigned n = 0;; ++n) {
    std::string candidate = NumberedFileName(Name, n);
    if (!exists(candidate)) return candidate;
  }
}

bool NameTaken(const std::string& Name) {
  std::error_code code;
  // symlink_status does not follow links, so a dangling link counts as taken. An error that leaves
  // the type other than not_found also counts as taken.
  return std::filesystem::symlink_status(PathFromUtf8(Name), code).type() != std::filesystem::file_type::not_found;
}

namespace {

// A name as the system compares names: in any case, and on a system with two path delimiters
// ("C:\icons/app" and "C:\icons\app") with either.
std::string NameKey(const std::string& name) {
  std::string key = ToLowerAscii(name);
  std::replace_if(key.begin(), key.end(), IsPathDelimiter, '/');
  return key;
}

// The path with links, "." and ".." resolved as far as it exists, in lower case; only icons can
// be met by an output name, so every other file has no key.
std::string IconKey(const std::string& path) {
  std::error_code code;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(path, code);
  // When weakly_canonical fails, a lexical absolute path still gives a key.
  if (code) resolved = std::filesystem::absolute(path, code).lexically_normal();
  std::string key = ToLowerAscii(resolved.string());
  return key.ends_with(".ico") ? key : std::string();
}

}  // namespace

TRunSources::TRunSources(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    std::string key = IconKey(file);
    if (!key.empty()) FByKey.emplace(std::move(key), file);
  }
}

bool TRunSources::Holds(const std::string& name) const {
  if (FByKey.empty()) return false;
  // A matching key only narrows the search; equivalent decides on the file itself, and an error
  // there counts as no match.
  const auto [first, last] = FByKey.equal_range(IconKey(name));
  return std::any_of(first, last, [&](const auto& source) {
    std::error_code code;
    return std::filesystem::equivalent(name, source.second, code) && !code;
  });
}

namespace {

// The root of `item` in a union-find forest, halving the path on the way.
size_t Root(std::vector<size_t>& parent, size_t item) {
  while (parent[item] != item) item = parent[item] = parent[parent[item]];
  return item;
}

}  // namespace

std::vector<size_t> GroupsOfMeetingNames(const std::vector<std::string>& bases) {
  const size_t count = bases.size();
  std::vector<std::string> keys;
  keys.reserve(count);
  for (const std::string& base : bases) keys.push_back(NameKey(base));
  std::vector<size_t> sorted(count);
  std::iota(sorted.begin(), sorted.end(), size_t{0});
  std::sort(sorted.begin(), sorted.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  std::vector<size_t> parent(count);
  std::iota(parent.begin(), parent.end(), size_t{0});
  // In sorted order the bases a base begins follow it directly.
  for (size_t a = 0; a < count; ++a) {
    const std::string& shorter = keys[sorted[a]];
    for (size_t b = a + 1; b < count && keys[sorted[b]].starts_with(shorter); ++b) {
      const std::string& longer = keys[sorted[b]];
      // Equal keys, or a longer key going on with "_" or " ", join the two groups: "icon" joins
      // "icon_32" but not "icons".
      if (longer.size() == shorter.size() || longer[shorter.size()] == '_' || longer[shorter.size()] == ' ') {
        parent[Root(parent, sorted[b])] = Root(parent, sorted[a]);
      }
    }
  }
  // Groups numbered by their first source.
  std::vector<size_t> groupOf(count);
  // count marks a root with no number yet, since group numbers stay below it.
  std::vector<size_t> numberOfRoot(count, count);
  size_t groups = 0;
  for (size_t i = 0; i < count; ++i) {
    size_t& number = numberOfRoot[Root(parent, i)];
    if (number == count) number = groups++;
    groupOf[i] = number;
  }
  return groupOf;
}

TOutputNameClaims::TOutputNameClaims(const std::vector<std::string>& bases)
    : FGroupOf(bases.size()), FPlaceInGroup(bases.size()), FDone(bases.size(), false) {
  FGroupOf = GroupsOfMeetingNames(bases);
  for (size_t i = 0; i < bases.size(); ++i) {
    // Groups are numbered by first appearance, so a new group's number equals FGroups.size() at
    // this point.
    if (FGroupOf[i] == FGroups.size()) FGroups.emplace_back();
    FPlaceInGroup[i] = FGroups[FGroupOf[i]].size();
    FGroups[FGroupOf[i]].push_back(i);
  }
  FFirstUnfinished.assign(FGroups.size(), 0);
}

void TOutputNameClaims::WaitForTurn(size_t source) {
  std::unique_lock lock(FLock);
  // A source proceeds once every source placed before it in its group has finished; the first of a
  // group never waits.
  FFinished.wait(lock, [&] { return FFirstUnfinished[FGroupOf[source]] >= FPlaceInGroup[source]; });
}

void TOutputNameClaims::Finish(size_t source) {
  {
    const std::lock_guard lock(FLock);
    FDone[source] = true;
    const std::vector<size_t>& group = FGroups[FGroupOf[source]];
    // The first unfinished place moves past a whole run of finished sources. A source that
    // finishes early is therefore counted once its predecessors are done.
    size_t& first = FFirstUnfinished[FGroupOf[source]];
    while (first < group.size() && FDone[group[first]]) ++first;
  }
  // Notifies after the lock is released; all waiters wake because every group shares one condition
  // variable.
  FFinished.notify_all();
}

bool TOutputNameClaims::Reserve(const std::string& name) {
  const std::lock_guard lock(FLock);
  // Keys ignore letter case and delimiter style, so reserving "A.ico" after "a.ico" returns false.
  return FReserved.insert(NameKey(name)).second;
}

}  // namespace plorvane
