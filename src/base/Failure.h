#pragma once

#include <QString>
#include <QtGlobal>

// How every function in base reports a failure: what it returns says that it failed (false, an
// empty optional, or the enum value that names how it ended) and its `QString *reason` argument,
// last or before the arguments that have defaults, receives why, in the words the status line or
// the log shows. The reason may be null where the caller needs none. One way, so that a caller
// never has to learn which of several a function chose, and a reason is never an empty string
// standing for success. A step that reports many problems as it goes on (the extraction) hands
// each line to a callback instead: that is a report, not its failure.

// Stores why, when asked for, and returns false: `return failBecause(reason, why);`.
inline bool failBecause(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

// The same with the system's own words for the call that just failed ("Permission denied"), read
// from errno, or GetLastError on Windows: called before anything else can change them.
inline bool failBecauseOfSystem(QString *reason)
{
    return failBecause(reason, qt_error_string(-1));
}
