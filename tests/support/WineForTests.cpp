#include "WineForTests.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString prepareWineForTests(const QString &root, const QByteArray &architecture,
                            const QString &loader)
{
    qputenv("WINEPREFIX", QFile::encodeName(root + QStringLiteral("/prefix")));
    qputenv("WINEARCH", architecture);
    if (!loader.isEmpty()) {
        if (!QFileInfo(loader).isExecutable())
            return loader + QStringLiteral(" is missing: install wine64");
        const QString bin = root + QStringLiteral("/bin");
        QDir().mkpath(bin);
        QFile wine(bin + QStringLiteral("/wine"));
        if (!wine.open(QIODevice::WriteOnly)
            || wine.write("#!/bin/sh\nexec " + QFile::encodeName(loader) + " \"$@\"\n") <= 0
            || !wine.setPermissions(wine.permissions() | QFileDevice::ExeOwner))
            return QStringLiteral("cannot write ") + wine.fileName();
        qputenv("PATH", QFile::encodeName(bin) + ':' + qgetenv("PATH"));
    }
    if (QStandardPaths::findExecutable(QStringLiteral("wine")).isEmpty())
        return QStringLiteral("wine is missing: install wine and wine32:i386");
    return QString();
}
