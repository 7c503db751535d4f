#pragma once

// Copies Qt's messages (qDebug to qFatal) into the run's log, then hands them on as before: the
// errors that reach no status line, such as a patcher that did not load or a skipped Steam file.
// Once per process.
void copyQtMessagesToRunLog();
