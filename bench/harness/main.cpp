// The benchmark harness: runs one step of an installation through the project's own code, in a
// main window built the way the tests build it, and prints the step's time in seconds and the
// process's peak resident memory in KiB for bench/run. "make-archive" writes the mod archives.

#include "ModArchive.h"
#include "Steps.h"
#include "TestMain.h"

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <map>

namespace {

struct Command
{
    int arguments;
    const char *usage;
    std::function<StepTime(const QStringList &)> run;
};

StepTime makeArchive(const QStringList &arguments)
{
    const QString failure =
        writeTestArchive(arguments.at(0), arguments.at(1), arguments.at(2),
                         benchModEntries(arguments.at(3).toInt(), arguments.at(4).toLongLong()));
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return std::nullopt;
    }
    return 0.0;
}

const std::map<QString, Command> &commands()
{
    static const std::map<QString, Command> table {
        {QStringLiteral("sha256"), {1, "FILE", timeSha256}},
        {QStringLiteral("extract"), {2, "ARCHIVE PARENT_FOLDER", timeExtraction}},
        {QStringLiteral("merge"), {2, "SOURCE TARGET", timeMerge}},
        {QStringLiteral("recorded-merge"), {2, "STAGED TARGET", timeRecordedMerge}},
        {QStringLiteral("download"), {1, "URL", timeDownload}},
        {QStringLiteral("chain"), {2, "API_HOST MOD_ID", timeInstallChain}},
        {QStringLiteral("update-chain"), {2, "API_HOST MOD_ID", timeUpdateChain}},
        {QStringLiteral("catalogue"), {1, "MODS", timeCatalogueReply}},
        {QStringLiteral("search"), {1, "MODS", timeSearchKeystroke}},
        {QStringLiteral("categories"), {1, "CATEGORIES", timeManyCategories}},
        {QStringLiteral("catalogue-notes"), {1, "CHARACTERS", timeCatalogueNotes}},
        {QStringLiteral("archive-notes"), {1, "BYTES", timeArchiveNotes}},
        {QStringLiteral("endless-head"), {0, "", timeEndlessHead}},
        {QStringLiteral("make-archive"), {5, "PATH FORMAT FILTER FILES BYTES", makeArchive}},
    };
    return table;
}

int usage()
{
    for (const auto &[name, command] : commands())
        std::fprintf(stderr, "usage: vodavi-bench %s %s\n", qPrintable(name), command.usage);
    return 2;
}

long peakResidentKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char *argv[])
{
    TestIsolation isolation;
    QApplication application(argc, argv);
    setApplicationIdentity();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const auto command = commands().find(arguments.value(0));
    if (command == commands().end() || arguments.size() != command->second.arguments + 1)
        return usage();

    const StepTime seconds = command->second.run(arguments.mid(1));
    if (!seconds)
        return 1;
    std::printf("%.6f %ld\n", *seconds, peakResidentKiB());
    return 0;
}
