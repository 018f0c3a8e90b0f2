#pragma once

#include <string>

#include "common/version_resource.h"

namespace plorvane {

// The version text of the running program's file, or "" when it carries no record.
std::string ProgramVersionText();

}  // namespace plorvane
