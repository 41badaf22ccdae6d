#pragma once
#include <QString>

namespace core {

// The part before the first "."; a name without "." or starting with "." is returned whole.
QString StripExtension(const QString& name);

// Replaces / \ : * ? " < > | by "-".
QString SanitizeFileName(const QString& text);

// True for a name that can be stored as one line of a settings file: no CR, no LF.
bool FitsOneLine(const QString& name);

// True for a name that stays a plain file inside its folder and fits one line:
// not blank, no folder separator, not only dots, no line break.
bool IsPlainFileName(const QString& name);

// Removes trailing blanks and the fill characters 0 and 255.
QString TrimTrailingBlanks(const QString& text);

// Creates every missing folder of the path; failures are ignored.
void CreateFolderPath(const QString& path);

// Deletes the folder with everything in it, read-only files too. A link, the
// folder itself or one inside it, is removed as a link; its target is untouched.
void RemoveFolder(const QString& path);

// RemoveFolder, then creates the folder again, empty.
void RecreateFolder(const QString& path);

// How many numbered names are tried for a free one.
constexpr int kFreeNameTries = 10000;

// The name for the n-th file of one name: the name itself for 1, else "_n" before its extension.
QString NumberedName(const QString& name, int n);

// Gives the file the name in the folder, or, when that name is taken, the name with "_2", "_3" ...
// before its extension, and returns its path; "" with a reason when none can be given. No file is
// replaced, so two programs saving at once never share a name.
QString MoveToFreeName(const QString& file, const QString& folder, const QString& name, QString* error = nullptr);

// Writes the bytes on disk under a hidden name in the folder, then gives them the name as
// MoveToFreeName does: a crash never leaves a short or empty file under a record's name.
QString WriteFreeFile(const QString& folder, const QString& name, const QByteArray& bytes, QString* error = nullptr);

// Number of plain files in a folder; 0 when it cannot be read.
qint64 CountFiles(const QString& folder);

} // namespace core
