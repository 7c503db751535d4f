// Installs or uninstalls a mod through the program's own stages and, when asked, ends itself
// with SIGKILL right after its k-th change to the disk: a crash at a chosen instant.
//
//   installation-crash-child install|update|uninstall <game> <extracted> <mod id> <k, 0: never>
//
// "update" installs as version 2.0, over a version 1.0 installed before.
//
// Prints the number of changes it made when it was not ended.

#include "RecordedInstall.h"
#include "base/files/ChangeObserver.h"
#include "base/installation/Uninstall.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

long changesMade = 0;
long killAfter = 0;

void countChange()
{
    if (++changesMade == killAfter)
        ::kill(::getpid(), SIGKILL);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 6)
        return 2;
    const QDir gameDirectory(arguments.at(2));
    killAfter = arguments.at(5).toLong();
    setChangeObserver(countChange);
    QString error;
    if (arguments.at(1) == QLatin1String("install")) {
        error = installRecorded(gameDirectory, arguments.at(4), QDir(arguments.at(3)));
    } else if (arguments.at(1) == QLatin1String("update")) {
        RecordHead head;
        head.version = QStringLiteral("2.0");
        error = installRecorded(gameDirectory, arguments.at(4), QDir(arguments.at(3)), head);
    } else {
        uninstallRecordedMod(gameDirectory, arguments.at(4), &error);
    }
    std::printf("%ld\n", changesMade);
    if (!error.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(error));
    return error.isEmpty() ? 0 : 1;
}
