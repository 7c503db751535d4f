/*
 * These helpers write Steam's text files in VDF form, as quoted keys and nested braces. They make
 * a root whose libraryfolders.vdf lists numbered library paths, game folders with an app manifest,
 * and a user's localconfig.vdf with launch options. Every file goes through writeTestFile, which
 * ends the test process when it cannot write.
 */
#include "TestSteam.h"

#include "TestTree.h"

#include <QDir>
#include <QFileInfo>

namespace {

void writeTestFile(const QString &path, const QByteArray &content)
{
    const QFileInfo file(path);
    // writeTree makes the missing parent folders, so any path can be written in one call.
    if (!writeTree(file.path(), {{file.fileName(), content}}))
        qFatal("Cannot write %s", qPrintable(path));
}

QByteArray quoted(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    // Backslashes are doubled before quotes are escaped; in the other order the backslash added
    // before each quote would be doubled too. For example, C:\x becomes "C:\\x".
    bytes.replace("\\", "\\\\").replace("\"", "\\\"");
    return '"' + bytes + '"';
}

} // namespace

QString writeSteamRoot(const QString &home, const QString &rootUnderHome,
                       const QStringList &libraries)
{
    const QString root = QDir(home).filePath(rootUnderHome);
    QByteArray folders = "\"libraryfolders\"\n{\n";
    // The root comes first as entry "0", and the libraries follow in the order given, numbered
    // from 1.
    const QStringList all = QStringList {root} + libraries;
    for (int index = 0; index < all.size(); ++index) {
        // Every library, the root included, gets an empty steamapps/common folder, which is where
        // addSteamGame puts games.
        QDir().mkpath(QDir(all.at(index)).filePath(QStringLiteral("steamapps/common")));
        folders += "\t\"" + QByteArray::number(index) + "\"\n\t{\n\t\t\"path\"\t\t"
            + quoted(all.at(index)) + "\n\t\t\"label\"\t\t\"\"\n\t}\n";
    }
    writeTestFile(QDir(root).filePath(QStringLiteral("steamapps/libraryfolders.vdf")),
                  folders + "}\n");
    return root;
}

QString addSteamGame(const QString &library, const QString &folder, const QString &appId)
{
    const QString game = QDir(library).filePath(QStringLiteral("steamapps/common/") + folder);
    writeTestFile(QDir(game).filePath(QStringLiteral("Velmora.exe")), QByteArray());
    writeAppManifest(library, folder, appId);
    return game;
}

void writeAppManifest(const QString &library, const QString &folder, const QString &appId)
{
    writeTestFile(QDir(library).filePath(QStringLiteral("steamapps/appmanifest_%1.acf").arg(appId)),
                  "\"AppState\"\n{\n\t\"appid\"\t\t" + quoted(appId) + "\n\t\"name\"\t\t\"Kavra\"\n"
                      + "\t\"installdir\"\t\t" + quoted(folder) + "\n}\n");
}

void writeSteamLaunchOptions(const QString &steamRoot, const QString &user, const QString &appId,
                             const QString &options)
{
    // A null options string leaves the apps block empty. An empty but non-null string still writes
    // the app with LaunchOptions set to "".
    const QByteArray app = options.isNull()
        ? QByteArray()
        : "\t\t\t\t\t" + quoted(appId) + "\n\t\t\t\t\t{\n\t\t\t\t\t\t\"LaunchOptions\"\t\t"
            + quoted(options) + "\n\t\t\t\t\t}\n";
    writeTestFile(
        QDir(steamRoot).filePath(QStringLiteral("userdata/%1/config/localconfig.vdf").arg(user)),
        "\"UserLocalConfigStore\"\n{\n\t\"Software\"\n\t{\n\t\t\"Valve\"\n\t\t{\n"
        "\t\t\t\"Steam\"\n\t\t\t{\n\t\t\t\t\"apps\"\n\t\t\t\t{\n"
            + app + "\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}\n");
}
