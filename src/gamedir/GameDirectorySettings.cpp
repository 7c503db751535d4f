/*
 * Reads and writes the remembered game directory, using the same settings group and key in both
 * functions.
 */
#include "GameDirectorySettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString group = QStringLiteral("kavra");
const QString key = QStringLiteral("install_dir");
} // namespace

QString prefilledGameDirectory(const std::function<QString()> &detectGameDirectory)
{
    QSettings settings;
    settings.beginGroup(group);
    const QString remembered = settings.value(key, QString()).toString();
    settings.endGroup();
    if (remembered.isEmpty())
        return detectGameDirectory();
    // A stored "games/x" is resolved against the current working directory and cleaned. An
    // absolute stored path is returned as it is, without cleaning.
    return QDir::isRelativePath(remembered) ? absoluteGameDirectory(remembered) : remembered;
}

void rememberGameDirectory(const QString &path)
{
    QSettings settings;
    settings.beginGroup(group);
    if (!path.isEmpty())
        settings.setValue(key, path);
    settings.endGroup();
}

QString absoluteGameDirectory(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
