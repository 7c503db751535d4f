/*
 * Judges archive and list names the same way on any system: absolute by a leading slash, backslash
 * or drive letter, and escaping by counting depth.
 */
#include "RelativePath.h"

#include <QStringList>

bool isAbsoluteOnAnySystem(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return true;
    return name.size() >= 2 && name.at(1) == QLatin1Char(':')
        && name.at(0).toLower() >= QLatin1Char('a') && name.at(0).toLower() <= QLatin1Char('z');
}

bool staysInsideWhenJoined(const QString &relativePath)
{
    if (isAbsoluteOnAnySystem(relativePath))
        return false;
    // Depth counts named components less ".." ones; "a/../../b" reaches -1 at the second ".." and
    // is refused.
    int depth = 0;
    const QString path = QString(relativePath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const QString &component : path.split(QLatin1Char('/'))) {
        if (component == QLatin1String(".."))
            --depth;
        else if (!component.isEmpty() && component != QLatin1String("."))
            ++depth;
        if (depth < 0)
            return false;
    }
    return true;
}
