/*
 * Reads the saved lock state; text with no leading 16-bit number gives 0, which means unlocked.
 */
#include "core/LockStateSetting.h"

#include "core/NumberText.h"
#include "core/TextFiles.h"

namespace core {

LockStateSetting LockStateSetting::read(const QString& appFolder) {
    return {LeadingInt16(ReadTextFile(appFolder + QLatin1String(kFileName)))};
}

} // namespace core
