#include "MergeDirectory.h"

#include <QDir>
#include <QFile>

namespace {

bool isLeftOut(const QString &name)
{
    return name.endsWith(QLatin1String(".dll")) || name == QLatin1String("DELETE")
        || name == QLatin1String("NOTES");
}

bool copyFile(const QString &sourcePath, const QString &targetPath)
{
    if (QFile::exists(targetPath) && !QFile::remove(targetPath))
        return false;
    return QFile::copy(sourcePath, targetPath);
}

} // namespace

bool mergeDirectory(const QDir &source, const QDir &target)
{
    // Without QDir::Hidden and QDir::System, hidden entries, dangling links, pipes and devices
    // stay out; QDir::NoSymLinks keeps out the links that lead somewhere.
    const QStringList files = source.entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &name : files) {
        if (isLeftOut(name))
            continue;
        if (!copyFile(source.filePath(name), target.filePath(name)))
            return false;
    }

    const QStringList directories =
        source.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &name : directories) {
        if (!target.mkpath(name))
            return false;
        if (!mergeDirectory(QDir(source.filePath(name)), QDir(target.filePath(name))))
            return false;
    }
    return true;
}
