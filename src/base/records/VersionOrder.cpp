/*
 * Compares version strings in Semantic Versioning order without converting numbers, so parts of
 * any length compare correctly. parse splits a text into release numbers and pre-release
 * identifiers, or refuses it. compareVersions walks the release parts, then decides release
 * against pre-release, then walks the shared pre-release parts. Every result passes through sign,
 * so callers see only -1, 0, 1 or nullopt.
 */
#include "VersionOrder.h"

#include <QStringList>

#include <algorithm>

namespace {

// Longer than any version a release is given: its parts are compared as text.
constexpr int longestVersion = 256;

bool isNumber(const QString &part)
{
    return !part.isEmpty() && std::all_of(part.cbegin(), part.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

bool isIdentifier(const QString &part)
{
    return !part.isEmpty() && std::all_of(part.cbegin(), part.cend(), [](QChar c) {
        return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == QLatin1Char('-'));
    });
}

// Numbers of any length, without converting them: by their digits after the leading zeros.
int compareNumbers(const QString &a, const QString &b)
{
    const auto significant = [](const QString &number) {
        int zeros = 0;
        // Stops one short of the end so an all-zero number keeps one digit: "000" becomes "0", and
        // "007" becomes "7".
        while (zeros < number.size() - 1 && number.at(zeros) == QLatin1Char('0'))
            ++zeros;
        return number.mid(zeros);
    };
    const QString x = significant(a);
    const QString y = significant(b);
    // With the zeros gone, more digits means larger: "10" against "9" returns 1 before any digit
    // is compared, and equal lengths compare digit by digit as text.
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return x.compare(y);
}

struct Version
{
    QStringList release;
    QStringList preRelease; // empty for a release
};

std::optional<Version> parse(const QString &text)
{
    if (text.isEmpty() || text.size() > longestVersion)
        return std::nullopt;
    // The first dash splits release from pre-release, so later dashes belong to an identifier:
    // "1.2.0-rc-1+b5" gives release 1, 2, 0 and pre-release "rc-1". With no dash, left(-1) keeps
    // the whole text.
    const QString withoutBuild = text.section(QLatin1Char('+'), 0, 0);
    const int dash = withoutBuild.indexOf(QLatin1Char('-'));
    Version version;
    version.release = withoutBuild.left(dash).split(QLatin1Char('.'));
    // An empty part, as in "1..2" or "1.", fails isNumber and refuses the whole version.
    if (!std::all_of(version.release.cbegin(), version.release.cend(), isNumber))
        return std::nullopt;
    if (dash >= 0) {
        version.preRelease = withoutBuild.mid(dash + 1).split(QLatin1Char('.'));
        if (!std::all_of(version.preRelease.cbegin(), version.preRelease.cend(), isIdentifier))
            return std::nullopt;
    }
    return version;
}

int comparePreReleaseParts(const QString &a, const QString &b)
{
    const bool aNumber = isNumber(a);
    const bool bNumber = isNumber(b);
    if (aNumber && bNumber)
        return compareNumbers(a, b);
    if (aNumber != bNumber)
        return aNumber ? -1 : 1;
    return a.compare(b);
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

std::optional<int> compareVersions(const QString &a, const QString &b)
{
    const std::optional<Version> x = parse(a);
    const std::optional<Version> y = parse(b);
    if (!x || !y)
        return std::nullopt;
    const int releaseParts = std::max(x->release.size(), y->release.size());
    for (int i = 0; i < releaseParts; ++i) {
        // value() supplies "0" past the end, so "1.2" and "1.2.0" are equal.
        const int order = compareNumbers(x->release.value(i, QStringLiteral("0")),
                                         y->release.value(i, QStringLiteral("0")));
        if (order != 0)
            return sign(order);
    }
    if (x->preRelease.isEmpty() || y->preRelease.isEmpty())
        return int(x->preRelease.isEmpty()) - int(y->preRelease.isEmpty());
    const int preReleaseParts = std::min(x->preRelease.size(), y->preRelease.size());
    for (int i = 0; i < preReleaseParts; ++i) {
        const int order = comparePreReleaseParts(x->preRelease.at(i), y->preRelease.at(i));
        if (order != 0)
            return sign(order);
    }
    // When every shared part is equal, more parts is newer, so "1.0-alpha" comes before
    // "1.0-alpha.1".
    return sign(x->preRelease.size() - y->preRelease.size());
}
