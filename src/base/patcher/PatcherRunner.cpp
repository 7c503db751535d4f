#include "base/patcher/PatcherRunner.h"

#ifdef Q_OS_WIN

#include "base/Failure.h"
#include "base/patcher/PatcherLoader.h"

#include <QFileInfo>

PatcherResult runPatcher(const QString &libraryPath, const QDir &gameDirectory, QString *reason)
{
    const QString library = QDir::toNativeSeparators(QFileInfo(libraryPath).absoluteFilePath());
    const QString directory = QDir::toNativeSeparators(QFileInfo(libraryPath).absolutePath());
    const PatcherCall call =
        callPatcherLibrary(reinterpret_cast<const wchar_t *>(library.utf16()),
                           reinterpret_cast<const wchar_t *>(directory.utf16()),
                           gameDirectory.path().toUtf8().constData());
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

PatcherResult runPatcher(const QString &libraryPath, const QDir &gameDirectory, QString *reason)
{
    return runPatcherThroughWine(libraryPath, gameDirectory, reason);
}

#endif
