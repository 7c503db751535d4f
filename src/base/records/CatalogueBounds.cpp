/*
 * Keeps maximum minus one characters plus the mark, and drops a trailing high surrogate so that no
 * pair is split.
 */
#include "CatalogueBounds.h"

QString cutToBound(const QString &text, int maximum)
{
    if (text.size() <= maximum)
        return text;
    int kept = qMax(0, maximum - 1);
    if (kept > 0 && text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + cutMark;
}
