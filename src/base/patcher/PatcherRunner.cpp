#include "base/patcher/PatcherRunner.h"

#ifdef Q_OS_WIN

#include "base/patcher/PatcherLoader.h"

#include <QFileInfo>

PatcherOutcome runPatcher(const QString &libraryPath, const QDir &gameDirectory)
{
    const QString library = QDir::toNativeSeparators(QFileInfo(libraryPath).absoluteFilePath());
    const QString directory = QDir::toNativeSeparators(QFileInfo(libraryPath).absolutePath());
    const PatcherCall call =
        callPatcherLibrary(reinterpret_cast<const wchar_t *>(library.utf16()),
                           reinterpret_cast<const wchar_t *>(directory.utf16()),
                           gameDirectory.path().toUtf8().constData());
    switch (call.result) {
    case PatcherResult::NotLoaded:
        return {call.result,
                QStringLiteral("error %1: %2")
                    .arg(call.loadError)
                    .arg(QString::fromLocal8Bit(call.loadErrorText).trimmed())};
    case PatcherResult::Failed:
        return {call.result, QString::fromLocal8Bit(call.message, call.messageLength)};
    default:
        return {call.result, QString()};
    }
}

#else

#include "base/patcher/WinePatcherHost.h"

PatcherOutcome runPatcher(const QString &libraryPath, const QDir &gameDirectory)
{
    return runPatcherThroughWine(libraryPath, gameDirectory);
}

#endif
