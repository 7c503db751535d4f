/*
 * Gives the packaging tests the list of files an installation should hold, and strips the
 * program's run logs from a real listing before it is compared. installedFiles prefixes each
 * relative path with the install prefix. takeRunLogs matches logs by a pattern anchored to that
 * prefix.
 */
#include "InstalledFiles.h"

#include <QRegularExpression>

QStringList installedFiles(const QString &prefix)
{
    QStringList files {QStringLiteral("bin/kavra-vodavi"),
                       QStringLiteral("libexec/kavra-vodavi/vodavi-patcher-host.exe"),
                       QStringLiteral("share/applications/%1.desktop").arg(appId),
                       QStringLiteral("share/doc/kavra-vodavi/changelog.gz"),
                       QStringLiteral("share/doc/kavra-vodavi/copyright"),
                       QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(appId),
                       QStringLiteral("share/man/man1/kavra-vodavi.1.gz"),
                       QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId)};
    // One PNG per size: 16, for example, gives share/icons/hicolor/16x16/apps/<appId>.png.
    for (const int size : iconSizes)
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId);
    for (QString &file : files)
        file.prepend(prefix);
    // Sorting after prefixing gives one fixed order for comparing with a listing.
    files.sort();
    return files;
}

int takeRunLogs(QStringList &files, const QString &prefix)
{
    // The prefix is escaped so that its characters match literally; the log's name part allows
    // digits and dashes only.
    const QStringList logs = files.filter(QRegularExpression(
        QStringLiteral("^%1share/Tessvik/Kavra Vodavi/logs/kavra-vodavi-[0-9-]+\\.log$")
            .arg(QRegularExpression::escape(prefix))));
    // Each matched log is removed once; the count lets a caller bound how many runs wrote one.
    for (const QString &log : logs)
        files.removeOne(log);
    return logs.size();
}
