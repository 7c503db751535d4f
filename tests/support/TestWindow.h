#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class KavraVodavi;
class ModalResponder;
class QJsonArray;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QWidget;
struct TestResponse;

// A game directory with "Velmora.exe" in it, removed at the end of the test. Its folder's name
// starts with the given name (the program's name when none is given); it is made in the given
// folder, the temporary folder when none is given.
class TestGameDirectory
{
public:
    explicit TestGameDirectory(const QString &name = QString(), const QString &parent = QString());
    QString path() const { return directory.path(); }
    QString filePath(const QString &name) const { return directory.filePath(name); }

private:
    QTemporaryDir directory;
};

// The real main window as the program builds it: the settings remember the game directory, the
// responder accepts the prompt, and the API host is the process's TLS test server.
std::unique_ptr<KavraVodavi> startTestWindow(ModalResponder &responder,
                                             const TestGameDirectory &gameDirectory);

// Answers the start-up exchange on the process's TLS test server: the current version, a mod-loader
// archive digest, and the catalogue as given.
void routeStartupExchange(const TestResponse &catalogue,
                          const QString &modLoaderArchiveSha256 = QString(64, QLatin1Char('0')));

// The same window once the start-up exchange has shown the catalogue ("Ready."): the server
// reports the current version, a mod-loader archive digest and the given catalogue document.
std::unique_ptr<KavraVodavi>
startReadyTestWindow(ModalResponder &responder, const TestGameDirectory &gameDirectory,
                     const QByteArray &catalogue = "[]",
                     const QString &modLoaderArchiveSha256 = QString(64, QLatin1Char('0')));

// A catalogue of one category holding one mod at version 1.0, with the archive's digest; the
// process's TLS test server serves the archive. The document for startReadyTestWindow.
QByteArray servedOneModCatalogue(const QString &category, const QString &id,
                                 const QString &displayName, const QByteArray &archive);

// Selects the first row of the current tab and presses Install.
void installFirstRow(KavraVodavi &window);

// Ends a test function's window: fails the test on any box that came without an answer, then
// releases the window, the responder and the game directory, in that order.
void closeTestWindow(std::unique_ptr<KavraVodavi> &window,
                     std::unique_ptr<ModalResponder> &responder,
                     std::unique_ptr<TestGameDirectory> &gameDirectory);

// The window's widgets, found by their object names as a player's tools find them.
QProgressBar *progressBarOf(const KavraVodavi &window);
QTabWidget *tabsOf(const KavraVodavi &window);
QPushButton *installButtonOf(const KavraVodavi &window);
QWidget *modLoaderBannerOf(const KavraVodavi &window);
QPushButton *modLoaderUpdateButtonOf(const KavraVodavi &window);
QWidget *launchOptionsBannerOf(const KavraVodavi &window);
QLabel *launchOptionsLineOf(const KavraVodavi &window);
QPushButton *copyLaunchOptionsButtonOf(const KavraVodavi &window);
QPushButton *dismissLaunchOptionsButtonOf(const KavraVodavi &window);

// A catalogue page on the window's tabs, as the start-up adds one; its menu offers no Uninstall.
void addTestCatalogueTab(KavraVodavi &window, const QString &title, const QJsonArray &mods);
