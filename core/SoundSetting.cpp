/*
 * Reads SoundSet.dat's whole text into Tag; a missing file gives empty text.
 */
#include "core/SoundSetting.h"

#include "core/TextFiles.h"

namespace core {

SoundSetting SoundSetting::read(const QString& appFolder) {
    return {ReadTextFile(appFolder + QLatin1String(kFileName))};
}

} // namespace core
