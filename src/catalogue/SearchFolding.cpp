#include "SearchFolding.h"

#include <QString>

#include <algorithm>

namespace {

bool isCombiningMark(uint codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

} // namespace

QString foldedForSearch(const QString &text)
{
    // Most names are plain ASCII, which has no marks to drop: a catalogue of 100,000 is folded as
    // its tabs are made.
    const auto isAsciiUpper = [](QChar c) {
        return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
    };
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        if (std::none_of(text.cbegin(), text.cend(), isAsciiUpper))
            return text;
        QString lower = text;
        for (QChar &c : lower) {
            if (isAsciiUpper(c))
                c = QChar(c.unicode() + ('a' - 'A'));
        }
        return lower;
    }
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (int i = 0; i < decomposed.size(); ++i) {
        uint codePoint = decomposed.at(i).unicode();
        int length = 1;
        // Marks beyond the first plane come as surrogate pairs.
        if (QChar::isHighSurrogate(codePoint) && i + 1 < decomposed.size()
            && decomposed.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(decomposed.at(i), decomposed.at(i + 1));
            length = 2;
        }
        if (!isCombiningMark(codePoint))
            bare.append(decomposed.constData() + i, length);
        i += length - 1;
    }
    return bare.toCaseFolded();
}
