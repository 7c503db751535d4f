/*
 * Times single file operations, each on paths taken from the command's arguments: a SHA-256
 * digest, an archive extraction, a plain directory merge and the merge an installation records.
 * Each step starts its clock just before the call and reads it just after. Only then does it check
 * for failure, so printing the reason is never timed. A failure prints its reason to stderr and
 * returns an empty StepTime.
 */
#include "RecordedInstall.h"
#include "Steps.h"
#include "base/archive/ArchiveExtraction.h"
#include "base/crypto/FileDigest.h"
#include "base/files/MergeDirectory.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

StepTime timeSha256(const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    // A null digest is the failure signal; an empty file still gives a non-null digest.
    const QString digest = sha256OfFile(arguments.at(0));
    const double seconds = secondsOf(timer);
    if (digest.isNull()) {
        std::fprintf(stderr, "could not read %s\n", qPrintable(arguments.at(0)));
        return std::nullopt;
    }
    return seconds;
}

StepTime timeExtraction(const QStringList &arguments)
{
    QFile archive(arguments.at(0));
    if (!archive.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(archive.fileName()),
                     qPrintable(archive.errorString()));
        return std::nullopt;
    }
    // The folder is created under the given parent and removed when it goes out of scope, after
    // the clock has been read, so removal is not timed.
    const QTemporaryDir directory(arguments.at(1) + QStringLiteral("/extracted-XXXXXX"));
    QElapsedTimer timer;
    timer.start();
    QString lastProblem;
    const bool extracted =
        extractArchiveInto(archive.handle(), directory.path(),
                           [&lastProblem](const QString &line) { lastProblem = line; });
    const double seconds = secondsOf(timer);
    if (!extracted) {
        std::fprintf(stderr, "extraction failed: %s\n", qPrintable(lastProblem));
        return std::nullopt;
    }
    return seconds;
}

StepTime timeMerge(const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    const bool merged = mergeDirectory(QDir(arguments.at(0)), QDir(arguments.at(1)));
    const double seconds = secondsOf(timer);
    if (!merged) {
        std::fputs("the merge copy failed\n", stderr);
        return std::nullopt;
    }
    return seconds;
}

StepTime timeRecordedMerge(const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    // installStaged takes the target first (argument 1), then the mod id, then the source
    // (argument 0); an empty string means success.
    const QString failure =
        installStaged(QDir(arguments.at(1)), QStringLiteral("bench-mod"), QDir(arguments.at(0)));
    const double seconds = secondsOf(timer);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "the recorded merge failed: %s\n", qPrintable(failure));
        return std::nullopt;
    }
    return seconds;
}
