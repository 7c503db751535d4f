/*
 * This code builds archives for tests with libarchive's writer: each TestEntry becomes a header
 * with a fixed time and permissions, followed by its data. A hard link that carries data cannot be
 * written that way. It goes in as a regular file instead, and once the writer has closed, its
 * ustar header in the finished file is patched into a hard-link header with a new checksum.
 * runArchiver runs an outside archiver instead of libarchive, and zipOf returns the bytes of a zip
 * written through writeTestArchive.
 */
#include "TestArchive.h"

#include "base/archive/ArchiveHandles.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Only a hard link with data needs the header patch; one without data is written as an ordinary
// libarchive hard link.
bool carriesData(const TestEntry &source)
{
    return source.kind == TestEntry::HardLink && !source.data.isEmpty();
}

ArchiveEntry newEntry(const TestEntry &source)
{
    ArchiveEntry entry(archive_entry_new());
    archive_entry_copy_pathname(entry.get(), source.name.constData());
    // The fixed time keeps the entries' times the same whenever the test runs.
    archive_entry_set_mtime(entry.get(), 981173106, 0); // 2001-02-03 04:05:06 UTC
    switch (source.kind) {
    case TestEntry::File:
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        // Only a file with sizeStated gets a size here; directories and symbolic links get none.
        if (source.sizeStated)
            archive_entry_set_size(entry.get(), source.data.size());
        break;
    case TestEntry::Directory:
        archive_entry_set_filetype(entry.get(), AE_IFDIR);
        archive_entry_set_perm(entry.get(), 0755);
        break;
    case TestEntry::SymbolicLink:
        archive_entry_set_filetype(entry.get(), AE_IFLNK);
        archive_entry_set_perm(entry.get(), 0777);
        archive_entry_copy_symlink(entry.get(), source.link.constData());
        break;
    case TestEntry::HardLink:
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        if (carriesData(source)) {
            // Written as a file first; a fraction of a second in its time gives it the pax
            // extended header that makes readers take a hard link's size as stated.
            archive_entry_set_mtime(entry.get(), 981173106, 500000000);
            archive_entry_set_size(entry.get(), source.data.size());
        } else {
            archive_entry_copy_hardlink(entry.get(), source.link.constData());
        }
        break;
    }
    return entry;
}

// Makes the ustar header of the file entry of that name a hard link to target, keeping its size
// and data.
bool turnIntoHardLink(QByteArray &tar, const QByteArray &name, const QByteArray &target)
{
    // These are the ustar header offsets: the name is the first 100 bytes, the checksum is at 148,
    // the type flag at 156, the link name at 157 and the magic at 257.
    constexpr int block = 512, typeFlag = 156, linkName = 157, checksum = 148, magic = 257;
    // Headers start on 512-byte boundaries, so the scan steps by blocks. Data blocks are visited
    // as well, but only a block with the magic, a regular-file flag and the name is taken.
    for (int at = 0; at + block <= tar.size(); at += block) {
        QByteArray header = tar.mid(at, block);
        const QByteArray nameField = header.left(100);
        // The name is cut at its first NUL. A name that fills all 100 bytes has no NUL, so indexOf
        // gives -1 and left(-1) keeps the whole field.
        if (header.mid(magic, 5) != "ustar" || header.at(typeFlag) != '0'
            || nameField.left(nameField.indexOf('\0')) != name)
            continue;
        // '0' marks a regular file and '1' a hard link. The size field and the data blocks after
        // the header are left alone, which is what gives the link its data.
        header[typeFlag] = '1';
        // leftJustified pads the target with NULs to 100 bytes and, with truncate set, cuts a
        // longer target to 100.
        header.replace(linkName, 100, target.leftJustified(100, '\0', true));
        // The checksum is summed with its own field counted as eight spaces.
        header.replace(checksum, 8, QByteArray(8, ' '));
        unsigned sum = 0;
        for (const char byte : qAsConst(header))
            sum += static_cast<unsigned char>(byte);
        // The sum is written as six octal digits, a NUL and a space; for example, a sum of 4660
        // becomes "011064", NUL, space.
        header.replace(checksum, 8,
                       QByteArray::number(sum, 8).rightJustified(6, '0') + QByteArray("\0 ", 2));
        tar.replace(at, block, header);
        return true;
    }
    return false;
}

} // namespace

TestEntry TestEntry::file(const QByteArray &name, const QByteArray &data)
{
    return TestEntry {File, name, data, QByteArray()};
}

TestEntry TestEntry::streamedFile(const QByteArray &name, const QByteArray &data)
{
    return TestEntry {File, name, data, QByteArray(), false};
}

TestEntry TestEntry::directory(const QByteArray &name)
{
    return TestEntry {Directory, name, QByteArray(), QByteArray()};
}

TestEntry TestEntry::symbolicLink(const QByteArray &name, const QByteArray &target)
{
    return TestEntry {SymbolicLink, name, QByteArray(), target};
}

TestEntry TestEntry::hardLink(const QByteArray &name, const QByteArray &target,
                              const QByteArray &data)
{
    return TestEntry {HardLink, name, data, target};
}

namespace {

// The return is an error text or an empty string, as for writeTestArchive. The header search reads
// raw bytes, so it finds the headers only in an uncompressed tar.
QString withHardLinksCarryingData(const QString &path, const TestEntries &entries)
{
    // Reading the archive back is costly for the benchmark's gigabyte archives.
    if (std::none_of(entries.cbegin(), entries.cend(), carriesData))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return file.errorString();
    QByteArray tar = file.readAll();
    for (const TestEntry &source : entries) {
        if (carriesData(source) && !turnIntoHardLink(tar, source.name, source.link))
            return QStringLiteral("no uncompressed tar header for %1")
                .arg(QString::fromUtf8(source.name));
    }
    // The patch changes bytes in place without changing the length, so writing the whole buffer
    // back from the start replaces the file's contents exactly.
    file.seek(0);
    file.write(tar);
    return QString();
}

} // namespace

QString writeTestArchive(const QString &path, const QString &format, const QString &filter,
                         const TestEntries &entries)
{
    ArchiveWriter writer(archive_write_new());
    // libarchive may leave no error string, so a fixed text keeps a failure from coming back as an
    // empty, successful-looking result.
    const auto failed = [&writer] {
        const QString text = QString::fromLocal8Bit(archive_error_string(writer.get()));
        return text.isEmpty() ? QStringLiteral("libarchive's writer failed") : text;
    };
    // The format, then the filter, then the open must all be set before the first header is
    // written.
    if (archive_write_set_format_by_name(writer.get(), format.toUtf8().constData()) != ARCHIVE_OK)
        return failed();
    if (!filter.isEmpty()
        && archive_write_add_filter_by_name(writer.get(), filter.toUtf8().constData())
            != ARCHIVE_OK)
        return failed();
    if (archive_write_open_filename(writer.get(), QFile::encodeName(path).constData())
        != ARCHIVE_OK)
        return failed();
    for (const TestEntry &source : entries) {
        const auto entry = newEntry(source);
        // Results below ARCHIVE_WARN, that is ARCHIVE_FAILED and ARCHIVE_FATAL, end the write; a
        // warning is let through.
        if (archive_write_header(writer.get(), entry.get()) < ARCHIVE_WARN)
            return failed();
        // An entry without data writes none. A hard link with data was given a file's size in
        // newEntry, so its data follows its header as a file's would.
        if (!source.data.isEmpty()
            && archive_write_data(writer.get(), source.data.constData(), source.data.size()) < 0)
            return failed();
    }
    // Closing flushes the final blocks, so the file is complete only after this call, and the
    // hard-link patch has to come after it.
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        return failed();
    return withHardLinksCarryingData(path, entries);
}

QString runArchiver(const QString &program, const QStringList &arguments,
                    const QString &workingDirectory)
{
    // The program is looked up first, so a missing archiver gives a message that names it rather
    // than a failure to start.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return QStringLiteral("%1 is missing; scripts/deps installs it").arg(program);
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The wait is sixty seconds. A timeout, a crash or a non-zero exit code each return the merged
    // output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2")
            .arg(program, QString::fromLocal8Bit(process.readAll()));
    return QString();
}

QByteArray zipOf(const TestEntries &entries)
{
    // The temporary directory and the zip inside it are removed when this returns, so the bytes
    // are read out before then.
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("mod.zip"));
    const QString error = writeTestArchive(path, QStringLiteral("zip"), QString(), entries);
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
