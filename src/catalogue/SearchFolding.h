#pragma once

class QString;

// A text as the search compares it: without accents (each letter decomposed, its combining marks
// dropped) and case-folded, so that "cafe" finds "Café" and "ÉTÉ" finds "été".
QString foldedForSearch(const QString &text);
