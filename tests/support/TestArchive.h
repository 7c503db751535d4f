#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

// One entry of an archive written for a test. Names and link targets are stored as given, so an
// archive can carry names that no archiver would write.
struct TestEntry
{
    enum Kind { File, Directory, SymbolicLink, HardLink };

    Kind kind = File;
    QByteArray name;
    QByteArray data;
    QByteArray link;
    bool sizeStated = true; // a file written as a stream has its size only after its data

    static TestEntry file(const QByteArray &name, const QByteArray &data = QByteArray());
    static TestEntry streamedFile(const QByteArray &name, const QByteArray &data);
    static TestEntry directory(const QByteArray &name);
    static TestEntry symbolicLink(const QByteArray &name, const QByteArray &target);
    // With data, only in an uncompressed tar: libarchive's writer drops a hard link's data, so the
    // entry is written as a file and its header edited afterwards.
    static TestEntry hardLink(const QByteArray &name, const QByteArray &target,
                              const QByteArray &data = QByteArray());
};
using TestEntries = QList<TestEntry>;
Q_DECLARE_METATYPE(TestEntries)

// Writes the entries with libarchive's writer in the format and compression filter named as
// libarchive names them ("pax", "zip", "7zip"; "gzip", "xz", or empty for none). Returns
// libarchive's error text, or an empty string.
QString writeTestArchive(const QString &path, const QString &format, const QString &filter,
                         const TestEntries &entries);

// The bytes of a zip of the entries, as a server would send a mod; ends the test process when
// libarchive cannot write it.
QByteArray zipOf(const TestEntries &entries);

// Runs a real archiver; returns its output when it fails, or an empty string. A missing program
// is a failure that names it.
QString runArchiver(const QString &program, const QStringList &arguments,
                    const QString &workingDirectory);
