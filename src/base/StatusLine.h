#pragma once

#include <QString>

// The status line of a failure: "ERROR: " and the reason, in the player's language. Every failure's
// line is made here, so that the prefix is spelt and translated once.
QString errorLine(const QString &reason);

// The status line of a problem that does not stop the step: "WARN: " and the reason.
QString warningLine(const QString &reason);
