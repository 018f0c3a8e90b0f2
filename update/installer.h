#pragma once

#include <functional>
#include <memory>
#include <string>

#include "update/archive_stream.h"

namespace plorvane::update {

// The folder below the program folder where a release is staged before it is swapped in; it
// also holds the install record.
inline constexpr const char* kStageFolderName = "plorvane_pro.stage";

// Called with the name of each step of an install as it is reached ("staged", "recorded",
// "backup <file>", "placed <file>", "swapped", "committed", "cleaned"); tests end the process
// there to see that every interruption is recovered.
using TInstallStepHook = std::function<void(const std::string& step)>;

struct TInstallOutcome {
  bool Installed = false;
  std::string Problem;  // why the release was not installed
};

// Installs a release all or nothing into `program_folder`:
// 1. every file of the archive is unpacked below the stage folder under its final relative name
//    and flushed to the disk (nothing of the program is touched; a failure ends here);
// 2. the record of the swap is written: which files are replaced and which are new;
// 3. each replaced file is kept under its backup name (P~.wupdbkp) and the staged file replaces
//    it in one step, keeping its permissions (the program file is never missing);
// 4. the record is marked complete, then the backups and the stage folder are deleted (a backup
//    that cannot be deleted is listed in `leftover_list`).
// A failure in step 3 or 4 puts every replaced file back.
TInstallOutcome InstallRelease(std::unique_ptr<TArchiveStream> archive, const std::string& program_folder,
                               const std::string& leftover_list, const TInstallStepHook& step,
                               const std::function<void()>& process_messages);

enum class TRecovery {
  None,        // no install was under way
  Discarded,   // an install stopped before any file was swapped: its stage folder was removed
  Completed,   // an interrupted swap was carried to its end: the new release is in place
  RolledBack,  // an interrupted swap could not be completed and was undone
};

struct TRecoveryOutcome {
  TRecovery Result = TRecovery::None;
  std::string Problem;
};

// Run at every start before anything else: finishes (or, when that fails, undoes) an install
// that was interrupted, from its record, and removes what it left.
TRecoveryOutcome RecoverInterruptedInstall(const std::string& program_folder, const std::string& leftover_list,
                                           const TInstallStepHook& step);

}  // namespace plorvane::update
