/*
 * Paths are built from locations the build passes in as macros, so the tests find their data, the
 * source tree and both application binaries without searching.
 */
#include "TestData.h"

QString testDataPath(const QString &name)
{
    return QStringLiteral(VODAVI_TEST_DATA_DIR "/") + name;
}

QString sourceTreePath(const QString &relative)
{
    return QStringLiteral(VODAVI_SOURCE_DIR "/") + relative;
}

QString applicationBinaryPath()
{
    return QStringLiteral(VODAVI_APP_BINARY);
}

QString testKeysApplicationBinaryPath()
{
    return QStringLiteral(VODAVI_TEST_KEYS_APP_BINARY);
}
