#pragma once

#include <QString>

// A text from the catalogue as a player should see it: every character as written, yet none can
// reorder or hide what stands beside it. C0 controls and DEL show as their control pictures (a
// carriage return as U+240D), bidirectional controls, line breaks and other controls as "<U+202E>",
// and the whole is one directional isolate so that its direction stays inside it. Empty stays
// empty.
QString visibleText(const QString &text);
