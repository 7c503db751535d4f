/*
 * Writes the checked bytes of a patcher into a fresh temporary folder as patcher.dll and passes
 * that copy to runPatcherLibrary. On Windows that loads it in this process through
 * callPatcherLibrary; elsewhere it hands the copy to the Wine host. Each failure before the
 * patcher runs comes back as NotLoaded, with its reason set through failBecause.
 */
#include "base/patcher/PatcherRunner.h"

#include "base/Failure.h"

#include <QFile>
#include <QTemporaryDir>

#ifdef Q_OS_WIN

#include "base/patcher/PatcherLoader.h"

#include <QFileInfo>

PatcherResult runPatcherLibrary(const QString &libraryPath, const QDir &gameDirectory,
                                QString *reason)
{
    // The loader takes a wide native path, and QString's UTF-16 buffer has the layout of wchar_t
    // on Windows, so it is passed without conversion.
    const QString library = QDir::toNativeSeparators(QFileInfo(libraryPath).absoluteFilePath());
    const PatcherCall call = callPatcherLibrary(reinterpret_cast<const wchar_t *>(library.utf16()),
                                                gameDirectory.path().toUtf8().constData());
    // The system's error text is in the local code page and ends in a line break, hence
    // fromLocal8Bit and trimmed.
    if (call.result == PatcherResult::NotLoaded)
        failBecause(reason,
                    QStringLiteral("error %1: %2")
                        .arg(call.loadError)
                        .arg(QString::fromLocal8Bit(call.loadErrorText).trimmed()));
    else if (call.result == PatcherResult::Failed)
        failBecause(reason, QString::fromLocal8Bit(call.message, call.messageLength));
    return call.result;
}

#else

#include "base/patcher/WinePatcherHost.h"

PatcherResult runPatcherLibrary(const QString &libraryPath, const QDir &gameDirectory,
                                QString *reason)
{
    return runPatcherThroughWine(libraryPath, gameDirectory, reason);
}

#endif

PatcherResult runPatcher(const QByteArray &verifiedImage, const QDir &gameDirectory,
                         QString *reason)
{
    // The folder and its copy are removed when this function returns, which is after the patcher
    // is done since runPatcherLibrary blocks.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        failBecause(
            reason,
            QStringLiteral("no folder for the patcher's copy: %1").arg(folder.errorString()));
        return PatcherResult::NotLoaded;
    }
    QFile copy(folder.filePath(QStringLiteral("patcher.dll")));
    // NewOnly refuses a file already there; after a short write or a failed flush the image is
    // incomplete, so nothing is run.
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        || copy.write(verifiedImage) != verifiedImage.size() || !copy.flush()) {
        failBecause(
            reason,
            QStringLiteral("the patcher's copy cannot be written: %1").arg(copy.errorString()));
        return PatcherResult::NotLoaded;
    }
    // Closed before loading, so the whole image is on disk and this process no longer holds the
    // file open.
    copy.close();
    return runPatcherLibrary(copy.fileName(), gameDirectory, reason);
}
