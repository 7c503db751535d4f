#include "NativePath.h"

#include <QDir>
#include <QFile>

std::filesystem::path nativePath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
#else
    // The bytes Qt uses for the same name: a wide string would go through the C library's locale,
    // which cannot convert names outside ASCII in the C locale.
    const QByteArray name = QFile::encodeName(path);
    return std::filesystem::path(std::string(name.constData(), size_t(name.size())));
#endif
}
