#pragma once

// Why a file could not be opened or saved, in Chinese, for the boxes that
// say so. The system's own reasons come in the system's language; these are
// the program's. The reason is found again by asking the file system, which
// changes nothing there.

#include <QString>
#include <QtGlobal>

namespace vantrelo {

// The reason for an error number of the system (errno), or empty for one
// the program has no words of its own for.
QString SystemErrorReason(int error);

// Why the file at `path` cannot be read.
QString WhyNotRead(const QString& path);

// What keeps `bytes` bytes from being saved into the file at `path` (a
// missing folder, a file where a folder should be, no permission, a
// read-only file system, a full disk), or empty when nothing does.
QString SaveProblem(const QString& path, qint64 bytes);

// Why `bytes` bytes could not be saved into the file at `path`.
// `lastError` is the error number the failed save left, used when asking
// the file system finds nothing wrong.
QString WhyNotSaved(const QString& path, qint64 bytes, int lastError);

}  // namespace vantrelo
