// Fetches one address through KavraVodavi::download into a temporary file, as a mod download
// does, so that time and memory can be measured from outside.
// Usage: vodavi-download-harness URL [SHA256]. Exit status 0 when the continuation ran.

#include "ModalResponder.h"
#include "TestMain.h"
#include "TestWindow.h"
#include "app/KavraVodavi.h"
#include "app/Reporting.h"

#include <QStatusBar>
#include <QTemporaryFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    TestIsolation isolation;
    QApplication application(argc, argv);
    setApplicationIdentity();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: vodavi-download-harness URL [SHA256]\n", stderr);
        return 2;
    }

    TestGameDirectory game;
    ModalResponder responder;
    const auto window = startTestWindow(responder, game);

    auto *target = new QTemporaryFile;
    if (!target->open())
        return 1;
    bool downloaded = false;
    enterBusyState(window.get());
    window->download(QUrl(arguments.at(1)), arguments.value(2), target, [&downloaded, target] {
        downloaded = true;
        target->close();
        delete target;
    });
    // A failure box is closed by the responder; either way the window ends idle.
    const bool ended = QTest::qWaitFor([&window] { return window->ui.progressBar->maximum() == 1; },
                                       60 * 60 * 1000);
    if (!ended || !downloaded) {
        std::fprintf(stderr, "download failed: %s\n",
                     qPrintable(window->statusBar()->currentMessage()));
        return 1;
    }
    return 0;
}
