#include "app/ApplicationIdentity.h"
#include "app/SettingsFiles.h"
#include "app/StartUp.h"
#include "app/Translations.h"
#include "base/log/QtMessageLog.h"
#include "base/log/RunLog.h"
#include "window/KavraVodavi.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setApplicationIdentity();
    installTranslations();
    // Without a log the program runs all the same.
    RunLog::start(RunLog::defaultFolder());
    copyQtMessagesToRunLog();
    removeUnreadableSettingsFiles();

    const std::optional<QDir> gameDirectory = prepareStart();
    if (!gameDirectory)
        return 0;
    KavraVodavi window(*gameDirectory);
    window.show();
    const int status = application.exec();
    // An access manager that released itself during the last events goes before the
    // application does: it must not outlive the objects its network thread relies on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
