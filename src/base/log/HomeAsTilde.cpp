#include "HomeAsTilde.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// The home folder as a whole name only: "/home/al" is not the start of "/home/alma".
QRegularExpression homePattern(const QString &home)
{
    const QString native = QDir::toNativeSeparators(home);
    QString alternatives = QRegularExpression::escape(home);
    if (native != home)
        alternatives += QLatin1Char('|') + QRegularExpression::escape(native);
#ifdef Q_OS_WIN
    const auto options = QRegularExpression::CaseInsensitiveOption;
#else
    const auto options = QRegularExpression::NoPatternOption;
#endif
    return QRegularExpression(QStringLiteral("(?:%1)(?![\\w.-])").arg(alternatives), options);
}

} // namespace

QString withHomeAsTilde(const QString &text)
{
    const QString home = QDir::cleanPath(QDir::homePath());
    // A home at the root would turn every path into a tilde.
    if (home.isEmpty() || QDir(home).isRoot())
        return text;
    return QString(text).replace(homePattern(home), QStringLiteral("~"));
}
