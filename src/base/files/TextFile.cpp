/*
 * Reads files and in-memory bytes through one QTextStream in text mode, so the same bytes give the
 * same string whichever way they arrive.
 */
#include "TextFile.h"

#include <QBuffer>
#include <QFile>
#include <QTextStream>

namespace {

// Opened in text mode, the device drops the carriage returns; the stream decodes.
QString readWhole(QIODevice &device)
{
    return QTextStream(&device).readAll();
}

} // namespace

bool readTextFile(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    *text = readWhole(file);
    return true;
}

bool readTextFileStart(const QString &path, qint64 maximumCharacters, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    *text = QTextStream(&file).read(maximumCharacters);
    return true;
}

QString textOfFileContent(const QByteArray &content)
{
    // Copied because QBuffer takes a non-const array; content stays as it was.
    QByteArray bytes = content;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return readWhole(buffer);
}
