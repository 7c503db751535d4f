#include "WindowsName.h"

#include <QStringList>

#include <algorithm>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isForbidden(QChar c)
{
    // A backslash separates folders there; a colon names a stream or a drive.
    return c.unicode() < 0x20 || QLatin1String("<>:\"|?*\\/").contains(c);
}

// Windows looks only at what comes before the first dot, spaces dropped: "NUL .txt" is the device.
bool isDeviceName(const QString &name)
{
    QStringRef stem = name.leftRef(name.indexOf(QLatin1Char('.')));
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    for (const char *device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (stem.compare(QLatin1String(device), Qt::CaseInsensitive) == 0)
            return true;
    }
    if (stem.size() != 4)
        return false;
    const QStringRef port = stem.left(3);
    const QChar number = stem.at(3);
    return (port.compare(QLatin1String("COM"), Qt::CaseInsensitive) == 0
            || port.compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0)
        && (isAsciiDigit(number) || number == QChar(0x00b9) || number == QChar(0x00b2)
            || number == QChar(0x00b3));
}

// The form Windows gives a long name for old programs, a base of at most eight characters ending
// in "~" and a number, and an extension of at most three: it opens that long name's file, which
// could be any, our own folder's too.
bool hasShortNameForm(const QString &name)
{
    const int dot = name.indexOf(QLatin1Char('.'));
    const QStringRef base = name.leftRef(dot);
    if (base.size() > 8 || (dot >= 0 && name.size() - dot - 1 > 3)
        || (dot >= 0 && name.indexOf(QLatin1Char('.'), dot + 1) >= 0))
        return false;
    const int tilde = base.lastIndexOf(QLatin1Char('~'));
    if (tilde < 1 || tilde == base.size() - 1)
        return false;
    const QStringRef number = base.mid(tilde + 1);
    return std::all_of(number.cbegin(), number.cend(), isAsciiDigit);
}

QString comparable(const QString &name)
{
    int end = name.size();
    while (end > 0
           && (name.at(end - 1) == QLatin1Char('.') || name.at(end - 1) == QLatin1Char(' ')))
        --end;
    return name.left(end).toCaseFolded();
}

} // namespace

bool isPlainWindowsName(const QString &name)
{
    if (name.isEmpty() || name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return false;
    return std::none_of(name.cbegin(), name.cend(), isForbidden) && !isDeviceName(name)
        && !hasShortNameForm(name);
}

bool isPlainWindowsPath(const QString &relativePath)
{
    const QStringList parts =
        QString(relativePath).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return std::all_of(parts.cbegin(), parts.cend(), [](const QString &part) {
        return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")
            || isPlainWindowsName(part);
    });
}

bool isSameWindowsName(const QString &name, const QString &other)
{
    return comparable(name) == comparable(other);
}

bool endsLikeOnWindows(const QString &name, const QString &suffix)
{
    return comparable(name).endsWith(comparable(suffix));
}
