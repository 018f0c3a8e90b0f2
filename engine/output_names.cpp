#include "engine/output_names.h"

#include <fmt/format.h>

#include <filesystem>

#include "common/paths.h"
#include "common/strings.h"

namespace plorvane {

std::string GetBaseName(const std::string& FileName, const std::string& DefPath) {
  if (DefPath.empty()) return ChangeFileExtToNone(FileName);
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
  return fmt::format("{} ({}){}", Name.substr(0, Name.size() - ext.size()), n, ext);
}

std::string MakeUniqueFileName(const std::string& Name, const std::function<bool(const std::string&)>& exists) {
  for (unsigned n = 0;; ++n) {
    std::string candidate = NumberedFileName(Name, n);
    if (!exists(candidate)) return candidate;
  }
}

bool NameTaken(const std::string& Name) {
  std::error_code code;
  return std::filesystem::symlink_status(Name, code).type() != std::filesystem::file_type::not_found;
}

namespace {

// Every output name of a source is its base followed by ".ico", "_" and a tag, or " (n)": two
// sources' names can only meet when one base begins the other and goes on with "_" or " ". So
// names can only meet within sources whose bases agree up to the first "_" or " " of the file name.
std::string GroupKey(const std::string& base) {
  const std::string name = ExtractFileName(base);
  const size_t cut = name.find_first_of("_ ");
  const std::string key = base.substr(0, base.size() - name.size()) + name.substr(0, cut);
  return ToLowerAscii(key);
}

}  // namespace

TOutputNameClaims::TOutputNameClaims(const std::vector<std::string>& bases)
    : FGroupOf(bases.size()), FPlaceInGroup(bases.size()), FDone(bases.size(), false) {
  std::unordered_map<std::string, size_t> groupByKey;
  for (size_t i = 0; i < bases.size(); ++i) {
    const auto [entry, added] = groupByKey.try_emplace(GroupKey(bases[i]), FGroups.size());
    if (added) FGroups.emplace_back();
    FGroupOf[i] = entry->second;
    FPlaceInGroup[i] = FGroups[entry->second].size();
    FGroups[entry->second].push_back(i);
  }
  FFirstUnfinished.assign(FGroups.size(), 0);
}

void TOutputNameClaims::WaitForTurn(size_t source) {
  std::unique_lock lock(FLock);
  FFinished.wait(lock, [&] { return FFirstUnfinished[FGroupOf[source]] >= FPlaceInGroup[source]; });
}

void TOutputNameClaims::Finish(size_t source) {
  {
    const std::lock_guard lock(FLock);
    FDone[source] = true;
    const std::vector<size_t>& group = FGroups[FGroupOf[source]];
    size_t& first = FFirstUnfinished[FGroupOf[source]];
    while (first < group.size() && FDone[group[first]]) ++first;
  }
  FFinished.notify_all();
}

bool TOutputNameClaims::Reserve(const std::string& name) {
  const std::lock_guard lock(FLock);
  return FReserved.insert(ToLowerAscii(name)).second;
}

}  // namespace plorvane
