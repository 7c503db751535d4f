#include "ZipWriter.h"

#include "PublishError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

ArchiveEntry makeEntry(const QString &name, mode_t typeAndMode, const QDateTime &modified)
{
    ArchiveEntry entry(archive_entry_new());
    if (!entry)
        throw PublishError(QStringLiteral("out of memory"));
    archive_entry_set_pathname_utf8(entry.get(), name.toUtf8().constData());
    archive_entry_set_mode(entry.get(), typeAndMode);
    archive_entry_set_mtime(entry.get(), modified.toSecsSinceEpoch(), 0);
    return entry;
}

} // namespace

ZipWriter::ZipWriter(const QString &zipPath) : zipPath(zipPath), writer(archive_write_new())
{
    if (!writer)
        throw PublishError(QStringLiteral("out of memory"));
    if (archive_write_set_format_zip(writer.get()) != ARCHIVE_OK
        || archive_write_set_format_option(writer.get(), "zip", "hdrcharset", "UTF-8") != ARCHIVE_OK
        || archive_write_open_filename(writer.get(), QFile::encodeName(zipPath).constData())
            != ARCHIVE_OK)
        fail(QStringLiteral("cannot be created"));
}

void ZipWriter::addFolder(const QString &name, const QDateTime &modified)
{
    const ArchiveEntry entry = makeEntry(name + QLatin1Char('/'), AE_IFDIR | 0755, modified);
    if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK)
        fail(name);
}

void ZipWriter::addFile(const QString &name, const QString &sourcePath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        throw PublishError(sourcePath + QStringLiteral(": ") + source.errorString());
    const qint64 size = source.size();
    const ArchiveEntry entry = makeEntry(name, AE_IFREG | 0644, QFileInfo(source).lastModified());
    archive_entry_set_size(entry.get(), size);
    if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK)
        fail(name);

    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    qint64 count;
    while ((count = source.read(buffer.data(), buffer.size())) > 0) {
        total += count;
        // The header announced the size; a file that grows would be cut short in the zip.
        if (total > size)
            break;
        if (archive_write_data(writer.get(), buffer.constData(), size_t(count)) != count)
            fail(name);
    }
    if (count < 0)
        throw PublishError(sourcePath + QStringLiteral(": ") + source.errorString());
    if (total != size)
        throw PublishError(sourcePath + QStringLiteral(": changed while it was being packed"));
}

void ZipWriter::finish()
{
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        fail(QStringLiteral("cannot be completed"));
}

void ZipWriter::fail(const QString &what) const
{
    const char *reason = archive_error_string(writer.get());
    throw PublishError(zipPath + QStringLiteral(": ") + what + QStringLiteral(": ")
                       + (reason ? QString::fromLocal8Bit(reason) : QStringLiteral("write error")));
}

void packFolder(const QString &folder, const QString &zipPath)
{
    const QDir root(folder);
    if (!QFileInfo(folder).isDir())
        throw PublishError(folder + QStringLiteral(": not a folder"));

    QStringList paths;
    QDirIterator walk(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        paths.append(walk.next());
    // Sorted, so that the same folder packs the same way every time.
    std::sort(paths.begin(), paths.end());

    ZipWriter zip(zipPath);
    for (const QString &path : qAsConst(paths)) {
        const QFileInfo info(path);
        const QString name = root.relativeFilePath(path);
        if (info.isSymLink())
            throw PublishError(path + QStringLiteral(": symbolic links are not packed"));
        if (info.isDir())
            zip.addFolder(name, info.lastModified());
        else if (info.isFile())
            zip.addFile(name, path);
        else
            throw PublishError(path + QStringLiteral(": neither a file nor a folder"));
    }
    zip.finish();
}

void packSingleFile(const QString &file, const QString &nameInZip, const QString &zipPath)
{
    ZipWriter zip(zipPath);
    zip.addFile(nameInZip, file);
    zip.finish();
}
