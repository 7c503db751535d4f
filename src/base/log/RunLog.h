#pragma once

#include <QString>

// One log file per run, for players to attach to a bug report: what the status line, the boxes,
// the transfers, the jobs and Qt's messages said, each line with its time and kind. Lines are
// appended and flushed one by one, from any thread, so that a crash loses little. Whatever a text
// holds, it cannot pass for another line, carry a token or name the player: every character is
// written visibly (VisibleText.h), an address without its query, the home folder as "~". Until a
// log is started, or when it could not be opened, writing does nothing.
namespace RunLog {

// How many runs' logs a start leaves, its own among them.
constexpr int keptRuns = 10;
// Characters of one text; a longer one is cut with a mark, before it costs anything more.
constexpr int maximumTextLength = 4096;

// Opens a new log in folder, named by the time of the start, writes what runs (the program, Qt,
// the system) and removes the logs of older runs beyond keptRuns. Whether the log is open.
bool start(const QString &folder);
// One line of the given kind ("status", "box", ...); lines of a longer text are indented.
void write(const QString &kind, const QString &text);
// The open log's file; empty without one.
QString path();
// Where the logs are: the open log's folder, else defaultFolder().
QString folder();
// The program's data folder's "logs": not the cache, which each start empties.
QString defaultFolder();

} // namespace RunLog
