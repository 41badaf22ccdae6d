/*
 * Combines three snapshots of the number projects so that saving keeps another picker's edits
 * alongside this one's.
 */
#include "core/ProjectsMerge.h"

namespace core {

NumberProjects MergeProjects(const NumberProjects& base, const NumberProjects& mine, const NumberProjects& saved) {
    NumberProjects merged;
    for (qsizetype i = 0; i < mine.size(); ++i) {
        const NumberProject& p = mine[i];
        const qsizetype b = base.find(p.Name);
        if (b < 0 || !(base[b] == p)) {
            merged.append(p); // this picker's own change
            continue;
        }
        const qsizetype s = saved.find(p.Name);
        if (s >= 0) merged.append(saved[s]); // unchanged here; gone when the other removed it
    }
    for (qsizetype i = 0; i < saved.size(); ++i)
        if (mine.find(saved[i].Name) < 0 && base.find(saved[i].Name) < 0) merged.append(saved[i]);
    return merged;
}

} // namespace core
