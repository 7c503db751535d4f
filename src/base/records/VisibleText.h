#pragma once

#include <QString>

// A text from the catalogue as a player should see it: every character as written, yet none can
// reorder or hide what stands beside it. C0 controls and DEL show as their control pictures (a
// carriage return as U+240D), bidirectional controls, line breaks and other controls as "<U+202E>".
// A table cell is a paragraph of its own, so no direction leaks into the next one; an ordinary
// name comes back unchanged, so the lines that quote it read exactly as before.
QString visibleText(const QString &text);
