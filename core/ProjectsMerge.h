#pragma once
#include "core/NumberProjects.h"

namespace core {

// The number projects to save when another picker in the folder may have saved since this one
// loaded `base`: the projects this picker added or changed as it has them, the ones it removed
// gone, and for the rest what `saved` (the file now) holds, so the other's additions, changes and
// removals stay. Projects are told apart by name; this picker's order first, the other's new
// projects after them.
NumberProjects MergeProjects(const NumberProjects& base, const NumberProjects& mine, const NumberProjects& saved);

} // namespace core
