#include "VisibleText.h"

namespace {

constexpr char16_t deleteCharacter = 0x7f;
constexpr char16_t controlPictures = 0x2400; // U+2400 + a C0 control
constexpr char16_t deletePicture = 0x2421;

bool isBidiControl(char16_t c)
{
    return (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) || c == 0x200e
        || c == 0x200f || c == 0x061c;
}

bool breaksOrSteers(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return isBidiControl(c.unicode());
    }
}

} // namespace

// Every character that needs showing otherwise lies in the Basic Multilingual Plane: the halves
// of a surrogate pair pass as they are.
QString visibleText(const QString &text)
{
    QString visible;
    visible.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20)
            visible += QChar(controlPictures + c.unicode());
        else if (c.unicode() == deleteCharacter)
            visible += QChar(deletePicture);
        else if (breaksOrSteers(c))
            visible += QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            visible += c;
    }
    return visible;
}
