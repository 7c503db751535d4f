#include "EntryConfinement.h"

#include <QFile>
#include <QStringList>

#include <archive_entry.h>

#include <algorithm>

namespace {

// Backslashes count too: the archives are made for Windows, where they separate names.
bool isAbsoluteName(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return true;
    const bool driveLetter = name.size() >= 2 && name.at(1) == QLatin1Char(':')
        && name.at(0).toLower() >= QLatin1Char('a') && name.at(0).toLower() <= QLatin1Char('z');
    return driveLetter;
}

// "", "." or "./" would put a file where the extraction directory itself is.
bool namesNoFile(const QString &name)
{
    const QStringList parts = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split('/');
    return std::all_of(parts.cbegin(), parts.cend(), [](const QString &part) {
        return part.isEmpty() || part == QLatin1String(".");
    });
}

// The narrow form is in the locale's encoding (the ANSI code page on Windows, ASCII in the C
// locale), where names outside it come out mangled or missing.
QString utf8OrNarrow(const char *utf8, const char *narrow)
{
    return QString::fromUtf8(utf8 ? utf8 : narrow);
}

QString joinUnder(const QString &root, const QString &name)
{
    if (root.isEmpty())
        return QString();
    return root + QLatin1Char('/') + name;
}

// The POSIX writer takes narrow names: give it the bytes Qt uses for the same path later, which
// holds in any locale. The Windows writer takes wide names.
void setPathName(archive_entry *entry, const QString &path)
{
#ifdef Q_OS_WIN
    archive_entry_copy_pathname_w(entry, path.toStdWString().c_str());
#else
    archive_entry_copy_pathname(entry, QFile::encodeName(path).constData());
#endif
}

void setHardLink(archive_entry *entry, const QString &path)
{
#ifdef Q_OS_WIN
    archive_entry_copy_hardlink_w(entry, path.toStdWString().c_str());
#else
    archive_entry_copy_hardlink(entry, QFile::encodeName(path).constData());
#endif
}

} // namespace

QString confineEntry(archive_entry *entry, const QString &root)
{
    const QString name =
        utf8OrNarrow(archive_entry_pathname_utf8(entry), archive_entry_pathname(entry));
    if (isAbsoluteName(name))
        return QStringLiteral("Path is absolute: %1").arg(name);
    if (archive_entry_filetype(entry) != AE_IFDIR && namesNoFile(name))
        return QStringLiteral("Path names no file: %1").arg(name);

    // libarchive resolves a hard-link target as given, against the working directory.
    if (archive_entry_hardlink(entry)) {
        const QString target =
            utf8OrNarrow(archive_entry_hardlink_utf8(entry), archive_entry_hardlink(entry));
        if (isAbsoluteName(target))
            return QStringLiteral("Hard-link target is absolute: %1").arg(target);
        setHardLink(entry, joinUnder(root, target));
    }
    setPathName(entry, joinUnder(root, name));
    return QString();
}
