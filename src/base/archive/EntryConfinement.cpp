#include "EntryConfinement.h"

#include "base/Failure.h"
#include "base/files/RelativePath.h"
#include "base/files/WindowsName.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <archive_entry.h>

#include <algorithm>

namespace {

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

enum class EntryPath { Name, HardLinkTarget };

// The POSIX writer takes narrow names: give it the bytes Qt uses for the same path later, which
// holds in any locale. The Windows writer takes wide names.
void setEntryPath(archive_entry *entry, EntryPath which, const QString &path)
{
    const bool name = which == EntryPath::Name;
#ifdef Q_OS_WIN
    const std::wstring wide = path.toStdWString();
    (name ? archive_entry_copy_pathname_w : archive_entry_copy_hardlink_w)(entry, wide.c_str());
#else
    const QByteArray narrow = QFile::encodeName(path);
    (name ? archive_entry_copy_pathname : archive_entry_copy_hardlink)(entry, narrow.constData());
#endif
}

} // namespace

bool confineEntry(archive_entry *entry, const QString &root, QString *reason)
{
    const QString name =
        utf8OrNarrow(archive_entry_pathname_utf8(entry), archive_entry_pathname(entry));
    if (isAbsoluteOnAnySystem(name))
        return failBecause(
            reason,
            QCoreApplication::translate("EntryConfinement", "Path is absolute: %1").arg(name));
    if (archive_entry_filetype(entry) != AE_IFDIR && namesNoFile(name))
        return failBecause(
            reason,
            QCoreApplication::translate("EntryConfinement", "Path names no file: %1").arg(name));
    // Windows, and the game under Wine, would read it as another file, a stream or a device.
    if (!isPlainWindowsPath(name))
        return failBecause(reason,
                           QCoreApplication::translate(
                               "EntryConfinement", "Path is not a plain file name on Windows: %1")
                               .arg(name));

    // libarchive resolves a hard-link target as given, against the working directory.
    if (archive_entry_hardlink(entry)) {
        const QString target =
            utf8OrNarrow(archive_entry_hardlink_utf8(entry), archive_entry_hardlink(entry));
        if (isAbsoluteOnAnySystem(target))
            return failBecause(
                reason,
                QCoreApplication::translate("EntryConfinement", "Hard-link target is absolute: %1")
                    .arg(target));
        setEntryPath(entry, EntryPath::HardLinkTarget, joinUnder(root, target));
    }
    setEntryPath(entry, EntryPath::Name, joinUnder(root, name));
    return true;
}
