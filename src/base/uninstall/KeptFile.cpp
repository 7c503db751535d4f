#include "KeptFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path nativePath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
#else
    // The bytes Qt uses for the same name: a wide string would go through the C library's locale,
    // which cannot convert names outside ASCII in the C locale.
    const QByteArray name = QFile::encodeName(path);
    return std::filesystem::path(std::string(name.constData(), size_t(name.size())));
#endif
}

bool makeParentOf(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

} // namespace

bool keepFile(const QString &path, const QString &keptPath)
{
    if (!makeParentOf(keptPath))
        return false;
    QFile::remove(keptPath);
    std::error_code error;
    std::filesystem::create_hard_link(nativePath(path), nativePath(keptPath), error);
    return !error || QFile::copy(path, keptPath);
}

bool moveFileOver(const QString &from, const QString &to)
{
    if (!makeParentOf(to))
        return false;
    std::error_code error;
    std::filesystem::rename(nativePath(from), nativePath(to), error);
    return !error;
}
