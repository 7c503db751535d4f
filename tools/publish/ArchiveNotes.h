#pragma once

#include <QString>

#include <optional>

// The most of a "NOTES" that the catalogue carries: every client downloads every mod's notes.
constexpr qint64 notesLimit = 64 * 1024;

// The text of the "NOTES" file at the root of a mod's archive, as the installation reads and
// shows it, or nothing when there is none. As in the extraction, the last entry of that name
// decides, and one that is not a regular file gives none. Only that entry's data is read, and no
// more of it than notesLimit bytes: a larger "NOTES", or an archive that cannot be read to its end,
// throws PublishError naming shownAs.
std::optional<QString> archiveNotes(const QString &archivePath, const QString &shownAs);
