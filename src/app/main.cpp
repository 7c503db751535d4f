#include "app/ApplicationIdentity.h"
#include "app/Translations.h"
#include "window/KavraVodavi.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setApplicationIdentity();
    installTranslations();

    KavraVodavi window;
    window.show();
    const int status = application.exec();
    // An access manager that released itself during the last events goes before the
    // application does: it must not outlive the objects its network thread relies on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
