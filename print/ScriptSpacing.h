#pragma once
#include <QString>
#include <vector>

namespace print {

// Word processors set a little space where Chinese meets Latin letters or digits (a fifth of the type's size in
// LibreOffice, whatever the document says); the printed layout adds the same, so its lines break where theirs do.
constexpr double kScriptGapEm = 0.2;

// The offsets (UTF-16 units) of the characters in text that such a space stands before.
std::vector<qsizetype> ScriptGaps(QStringView text);

} // namespace print
