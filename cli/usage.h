#pragma once

#include <string>

namespace plorvane::cli {

void PrintHelp();
void PrintConvertHelp();
// Prints "plorvane-cli: <reason>" and a pointer to --help; returns the usage exit status 2.
int UsageFailure(const std::string& reason);

}  // namespace plorvane::cli
