#include "TestData.h"

QString testDataPath(const QString &name)
{
    return QStringLiteral(VODAVI_TEST_DATA_DIR "/") + name;
}

QString applicationBinaryPath()
{
    return QStringLiteral(VODAVI_APP_BINARY);
}
