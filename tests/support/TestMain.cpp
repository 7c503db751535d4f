/*
 * TestIsolation points HOME and the XDG config, cache and data variables at folders inside its own
 * temporary directory. It also names the test CA file in the program's certificate variable.
 */
#include "TestMain.h"

#include "TestData.h"

#include <QDir>

TestIsolation::TestIsolation()
{
    const QString home = directory.path();
    const auto setDirectory = [&home](const char *variable, const QString &relative) {
        const QString path = home + QLatin1Char('/') + relative;
        // Each folder is created before its variable names it, so code that expects the folder to
        // exist finds it.
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
    };
    setDirectory("HOME", QString());
    setDirectory("XDG_CONFIG_HOME", QStringLiteral(".config"));
    setDirectory("XDG_CACHE_HOME", QStringLiteral(".cache"));
    setDirectory("XDG_DATA_HOME", QStringLiteral(".local/share"));
    qputenv("KAVRA_VODAVI_CA_CERTS", QFile::encodeName(testDataPath(QStringLiteral("ca.pem"))));
}
