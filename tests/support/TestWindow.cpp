#include "TestWindow.h"

#include "ModalResponder.h"
#include "TlsTestServer.h"
#include "app/KavraVodavi.h"
#include "gamedir/InstallPathSettings.h"

#include <QFile>

TestGameDirectory::TestGameDirectory()
{
    QFile executable(directory.filePath(QStringLiteral("Velmora.exe")));
    executable.open(QIODevice::WriteOnly);
}

std::unique_ptr<KavraVodavi> startTestWindow(ModalResponder &responder,
                                             const TestGameDirectory &gameDirectory)
{
    apiTestServer();
    rememberInstallPath(gameDirectory.path());
    responder.expect(ModalResponder::accept());
    auto window = std::make_unique<KavraVodavi>();
    window->show();
    return window;
}
