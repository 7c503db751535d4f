#include "SearchFolding.h"

#include <QString>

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
