#include "app/file_problem.h"

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#else
#include <sys/statvfs.h>
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#ifdef _WIN32
#include <QStorageInfo>
#endif
#include <cerrno>
#include <string>

namespace vantrelo {

namespace {
// The texts of this file in the language in use.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FileProblem)
};
}  // namespace
namespace {

// Room a save needs beyond the design's own bytes: the new file's block and
// the folder entry.
constexpr qint64 kSaveOverhead = 64 * 1024;

// The questions put to the file system, in each system's spelling. Each
// answers with the system's error number (errno), 0 when all went well.
#ifdef _WIN32
std::wstring NativePath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// Opens the file and reads its first byte, as reading a design begins.
int ReadFirstByte(const QString& path) {
    const int fd = _wopen(NativePath(path).c_str(), _O_RDONLY | _O_BINARY);
    if (fd < 0) return errno;
    char byte;
    const int error = _read(fd, &byte, 1) < 0 ? errno : 0;
    _close(fd);
    return error;
}

// Whether the file or folder may be written (on Windows: is not read-only).
int AskToWrite(const QString& path) {
    return _waccess(NativePath(path).c_str(), 2) == 0 ? 0 : errno;
}

// Bytes free to the user where the folder is, or -1 when that is unknown.
qint64 FreeBytes(const QString& folder) {
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}
#else
int ReadFirstByte(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Not blocking: a pipe or a device with nothing to read answers at once.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno;
    char byte;
    const int error = ::read(fd, &byte, 1) < 0 ? errno : 0;
    ::close(fd);
    return error;
}

int AskToWrite(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0 ? 0 : errno;
}

qint64 FreeBytes(const QString& folder) {
    struct statvfs space {};
    if (::statvfs(QFile::encodeName(folder).constData(), &space) != 0) return -1;
    return static_cast<qint64>(space.f_bavail) * static_cast<qint64>(space.f_frsize);
}
#endif

QString Quoted(const QString& path) {
    return Texts::tr("“%1”").arg(QDir::toNativeSeparators(path));
}

// The first folder on the way to `folder` that is missing or is no folder.
QString WhyNoFolder(const QString& folder) {
    QString reached = folder;
    QString missing;
    while (!QFileInfo::exists(reached)) {
        missing = reached;
        const QString up = QFileInfo(reached).absolutePath();
        if (up == reached) break;
        reached = up;
    }
    if (!QFileInfo(reached).isDir()) {
        return Texts::tr("%1是一个文件，不是文件夹。").arg(Quoted(reached));
    }
    return Texts::tr("文件夹%1不存在。").arg(Quoted(missing.isEmpty() ? folder : missing));
}

}  // namespace

QString SystemErrorReason(int error) {
    switch (error) {
    case ENOENT: return Texts::tr("文件或它所在的文件夹不存在。");
    case EACCES:
    case EPERM: return Texts::tr("没有权限。");
    case EROFS: return Texts::tr("这是只读的文件系统，不能写入。");
    case ENOSPC: return Texts::tr("磁盘空间不足。");
#ifdef EDQUOT
    case EDQUOT: return Texts::tr("超出了磁盘配额。");
#endif
    case EISDIR: return Texts::tr("这是一个文件夹，不是文件。");
    case ENOTDIR: return Texts::tr("路径中有一部分不是文件夹。");
    case ENAMETOOLONG: return Texts::tr("文件名或路径太长。");
    case ELOOP: return Texts::tr("符号链接的层数太多。");
    case EIO: return Texts::tr("读写磁盘或设备时出错，磁盘可能有故障。");
    case EMFILE:
    case ENFILE: return Texts::tr("同时打开的文件太多。");
    case EBUSY:
    case ETXTBSY: return Texts::tr("文件正被占用。");
    case EFBIG: return Texts::tr("文件太大。");
    case ENXIO:
    case ENODEV: return Texts::tr("设备不存在或不可用。");
    default: return {};
    }
}

QString WhyNotRead(const QString& path) {
    if (QFileInfo(path).isDir()) return SystemErrorReason(EISDIR);
    const int error = ReadFirstByte(path);
    const QString reason = SystemErrorReason(error);
    if (!reason.isEmpty()) return reason;
    return error ? Texts::tr("读取文件时出错（系统错误号 %1）。").arg(error)
                 : Texts::tr("读取文件时出错。");
}

QString SaveProblem(const QString& path, qint64 bytes) {
    const QFileInfo target(path);
    if (target.isDir()) return Texts::tr("已经有一个同名的文件夹。");
    const QString folder = target.absolutePath();
    if (!QFileInfo(folder).isDir()) return WhyNoFolder(folder);
    if (const int error = AskToWrite(folder); error != 0) {
        if (error == EACCES || error == EPERM) {
            return Texts::tr("没有在文件夹%1里写入的权限。").arg(Quoted(folder));
        }
        if (!SystemErrorReason(error).isEmpty()) return SystemErrorReason(error);
    }
    if (target.exists()) {
        if (const int error = AskToWrite(path); error == EACCES || error == EPERM) {
            return Texts::tr("文件是只读的，没有改写它的权限。");
        }
    }
    const qint64 room = FreeBytes(folder);
    if (room >= 0 && room < bytes + kSaveOverhead) return SystemErrorReason(ENOSPC);
    return {};
}

QString WhyNotSaved(const QString& path, qint64 bytes, int lastError) {
    if (QString problem = SaveProblem(path, bytes); !problem.isEmpty()) return problem;
    const QString reason = SystemErrorReason(lastError);
    if (!reason.isEmpty()) return reason;
    return lastError ? Texts::tr("写入文件时出错（系统错误号 %1）。").arg(lastError)
                     : Texts::tr("写入文件时出错。");
}

}  // namespace vantrelo
