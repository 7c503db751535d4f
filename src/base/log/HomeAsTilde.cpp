#include "HomeAsTilde.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity nameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity nameCase = Qt::CaseSensitive;
#endif

// The names a path into the home may start with, the longest first; none when the home is the
// root, which would turn every path into a tilde. Read each time: a test or a player may change
// the home while the log is open.
QStringList homeNames()
{
    const QString home = QDir::cleanPath(QDir::homePath());
    if (home.isEmpty() || QDir(home).isRoot())
        return {};
    QStringList names {home};
    const QString canonical = QFileInfo(home).canonicalFilePath();
    if (!canonical.isEmpty() && !QDir(canonical).isRoot())
        names << canonical;
    for (const QString &name : QStringList(names))
        names << QDir::toNativeSeparators(name);
    names.removeDuplicates();
    std::sort(names.begin(), names.end(),
              [](const QString &left, const QString &right) { return left.size() > right.size(); });
    return names;
}

// A home's name as a whole name only: "/home/al" is not the start of "/home/alma".
QRegularExpression homePattern(const QStringList &names)
{
    QStringList alternatives;
    for (const QString &name : names)
        alternatives << QRegularExpression::escape(name);
    return QRegularExpression(
        QStringLiteral("(?:%1)(?![\\w.-])").arg(alternatives.join(QLatin1Char('|'))),
        nameCase == Qt::CaseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                        : QRegularExpression::NoPatternOption);
}

QString replaced(QString text, const QStringList &names)
{
    return names.isEmpty() ? text : text.replace(homePattern(names), QStringLiteral("~"));
}

} // namespace

QString withHomeAsTilde(const QString &text)
{
    return replaced(text, homeNames());
}

QString startWithHomeAsTilde(const QString &text, int length)
{
    const QStringList names = homeNames();
    QString start = text.left(length);
    if (start.size() < text.size()) {
        for (const QString &name : names) {
            for (int piece = qMin(name.size() - 1, start.size()); piece > 0; --piece) {
                if (start.endsWith(name.left(piece), nameCase)) {
                    start.chop(piece);
                    break;
                }
            }
        }
    }
    return replaced(start, names);
}
