#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/types.h"

namespace plorvane {

// The output folder (with a delimiter appended unless it ends in one) followed by the file's name
// without folder and last extension; with no output folder, the full path without its last extension.
std::string GetBaseName(const std::string& FileName, const std::string& DefPath);

// W "x" H "x" and the depth tag: "2", "16", "grayscale", "256", "24b" or "32b" (32x32x256).
std::string GetSizeDepthTag(int W, int H, TDstPixel d);

// Name for n = 0, else Name-without-extension + " (" n ")" + extension.
std::string NumberedFileName(const std::string& Name, unsigned n);

// The first of Name, then Name-without-extension + " (" n ")" + extension for n = 1, 2, ... for
// which `exists` is false.
std::string MakeUniqueFileName(const std::string& Name, const std::function<bool(const std::string&)>& exists);

// True when anything has this name: a file, a folder, a symbolic link (also one that leads nowhere).
bool NameTaken(const std::string& Name);

// Every output name of a source is its base followed by ".ico", by "_" and a tag, or by " (n)"
// before the extension; so two sources' names can only meet when their bases are the same or one
// base begins the other and goes on with "_" or " " (letter case aside). The group of every
// source, numbered from 0 in list order, for that relation carried through: sources in different
// groups never write the same name.
std::vector<size_t> GroupsOfMeetingNames(const std::vector<std::string>& bases);

// The source files of a run, so that no icon replaces one of them: converting an icon beside
// itself must not destroy it, nor may one source's icon replace a later source. A name is a
// source when it is the same file as one, however the path is spelt (relative, through a linked
// folder, in another letter case where the file system ignores case); a name that is a link to a
// source counts as the source.
class TRunSources {
 public:
  explicit TRunSources(const std::vector<std::string>& files);

  bool Holds(const std::string& name) const;

 private:
  // Sources by their resolved path in lower case; the file itself decides on a match.
  std::unordered_multimap<std::string, std::string> FByKey;
};

// The output names of one run, shared by the sources converted at once. A name written in the run
// is never written again, and sources whose names could meet claim them in the order of the source
// list, whichever source is ready first. Names compare without ASCII letter case, so that a run
// gives the same names on file systems that ignore case.
class TOutputNameClaims {
 public:
  // `bases`: the base name (GetBaseName) of every source of the run, in list order.
  explicit TOutputNameClaims(const std::vector<std::string>& bases);

  // Waits until every earlier source whose names could meet this source's has finished.
  void WaitForTurn(size_t source);
  // The source writes nothing more (also when it was skipped or failed).
  void Finish(size_t source);
  // Reserves `name` for the caller; false when it was reserved before in this run.
  bool Reserve(const std::string& name);
  // The group of every source (GroupsOfMeetingNames).
  const std::vector<size_t>& Groups() const { return FGroupOf; }

 private:
  std::mutex FLock;
  std::condition_variable FFinished;
  // Sources whose names could meet form a group, in list order.
  std::vector<size_t> FGroupOf;
  std::vector<size_t> FPlaceInGroup;
  std::vector<std::vector<size_t>> FGroups;
  std::vector<size_t> FFirstUnfinished;  // per group: the place of its first source not finished
  std::vector<bool> FDone;
  std::unordered_set<std::string> FReserved;
};

}  // namespace plorvane
