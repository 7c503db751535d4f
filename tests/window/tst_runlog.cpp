/*
 * Tests RunLog, the log file of each run: how many run files a folder keeps and how they are
 * named, and how each written text becomes log lines. Home is shown as ~, control and direction
 * characters are made visible, address queries are dropped and length is capped. It also checks
 * that lines from several threads stay whole, what a full mod installation through the test window
 * leaves in the log, and the Help menu's About box and log-folder action. Most tests start a log
 * in their own QTemporaryDir, write through RunLog or the window, then read the file back with
 * linesOf and pick lines by kind with textsOf and logLine.
 */
#include "ModalResponder.h"
#include "TestArchive.h"
#include "TestMain.h"
#include "TestWindow.h"
#include "TlsTestServer.h"
#include "base/log/QtMessageLog.h"
#include "base/log/RunLog.h"
#include "window/KavraVodavi.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QThread>

#include <algorithm>
#include <archive.h>
#include <memory>
#include <openssl/crypto.h>
#include <vector>

// The run's log: the files it keeps, what its lines hold, what a real installation leaves in it,
// and the About box that names the log and what the program runs with.
namespace {

// Reads the whole file as UTF-8 and splits it at each newline. A file that cannot be opened gives
// an empty list, and blank lines are dropped, so a trailing newline adds no empty entry.
QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A line of the log: its time, its kind, its text.
const QRegularExpression logLine(
    QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\S* (\\S+) +(.*)$"));

// The text of each line of the given kind, without its time.
QStringList textsOf(const QString &kind, const QStringList &lines)
{
    QStringList texts;
    for (const QString &text : lines) {
        // Continuation lines of a multi-line text carry no time, so they fail logLine and are
        // skipped. For "2030-01-01T00:00:00.000+00:00 status   Ready." the zone after the
        // milliseconds falls into \S*, group 1 is "status" and group 2, after the run of spaces,
        // is "Ready.".
        const QRegularExpressionMatch match = logLine.match(text);
        if (match.hasMatch() && match.captured(1) == kind)
            texts << match.captured(2);
    }
    return texts;
}

// Looks through the menu bar for the top-level entry titled exactly "Help" that has a menu, and
// returns the first of its actions whose text matches. It returns nullptr when there is none,
// which the caller checks before triggering.
QAction *helpAction(const KavraVodavi &window, const QString &text)
{
    for (QAction *menu : window.menuBar()->actions()) {
        if (menu->text() != QLatin1String("Help") || !menu->menu())
            continue;
        for (QAction *action : menu->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

// Takes the addresses that the program hands to the desktop, instead of a file manager.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    // While this object exists, QDesktopServices calls the slot named "open" for every file: URL.
    // An openUrl from the window therefore lands in urls instead of starting a file manager.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Unsetting the handler on destruction returns file: URLs to the desktop's default for the
    // rest of the process.
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class RunLogTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheLastRuns()
    {
        QTemporaryDir folder;
        QStringList started;
        // With keptRuns k, k + 2 starts in one folder must give k + 2 distinct paths, of which
        // only the last k still exist. The two oldest are deleted, and the current run's file is
        // among those kept.
        for (int run = 0; run < RunLog::keptRuns + 2; ++run) {
            QVERIFY(RunLog::start(folder.path()));
            started << RunLog::path();
        }
        QCOMPARE(QSet<QString>(started.begin(), started.end()).size(), started.size());
        QStringList kept;
        for (const QString &path : started) {
            if (QFile::exists(path))
                kept << path;
        }
        QCOMPARE(kept, started.mid(2));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), RunLog::keptRuns);
        // The current file's name must begin with kavra-vodavi- followed by today's date in ISO
        // form. What follows the date is not checked.
        QVERIFY(QFileInfo(RunLog::path())
                    .fileName()
                    .startsWith(QStringLiteral("kavra-vodavi-")
                                + QDate::currentDate().toString(Qt::ISODate)));
    }

    // Tests run as root: only a file system that takes no files refuses the folder.
    void runsOnWithoutALog()
    {
        // A failed start leaves no path, and a later write must simply return; the last call only
        // has to not crash.
        QVERIFY(!RunLog::start(QStringLiteral("/proc/kavra-vodavi-logs")));
        QVERIFY(RunLog::path().isEmpty());
        RunLog::write(QStringLiteral("test"), QStringLiteral("goes nowhere"));
    }

    void writesHomeAsTildeAndQtMessages()
    {
        QTemporaryDir folder;
        QVERIFY(RunLog::start(folder.path()));
        // From here on a qWarning also reaches the log, as a line of kind "warning" with home
        // shown as ~ like any other text.
        copyQtMessagesToRunLog();
        const QString home = QDir::homePath();
        // The home path becomes ~ only where it is a whole folder. The first copy, followed by
        // /Games, becomes ~/Games, while <home>x/elsewhere names another folder and is written
        // unchanged.
        RunLog::write(QStringLiteral("test"),
                      home + QStringLiteral("/Games/Kavra and ") + home
                          + QStringLiteral("x/elsewhere"));
        qWarning("Skipped %s", qPrintable(home + QStringLiteral("/.steam/steam/config.vdf")));

        const QStringList lines = linesOf(RunLog::path());
        // Each start writes exactly one "start" line, and it names the Qt version the program runs
        // with.
        QCOMPARE(textsOf(QStringLiteral("start"), lines).size(), 1);
        QVERIFY(textsOf(QStringLiteral("start"), lines)
                    .constFirst()
                    .contains(QString::fromLatin1(qVersion())));
        QCOMPARE(textsOf(QStringLiteral("test"), lines),
                 QStringList(QStringLiteral("~/Games/Kavra and ") + home
                             + QStringLiteral("x/elsewhere")));
        QCOMPARE(textsOf(QStringLiteral("warning"), lines),
                 QStringList(QStringLiteral("Skipped ~/.steam/steam/config.vdf")));
    }

    // Whatever a server, an archive or a player's folders put in a text, each of its lines is one
    // line of the log, every character visible, no address with its query, at most so long.
    void writesEveryTextVisiblyAndBounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("written"); // the text's line, then the lines after it

        // U+2026, the ellipsis that marks a text cut at the bound.
        const QString mark(QChar(0x2026));
        const int bound = RunLog::maximumTextLength;
        // A carriage return could make the rest look like a line of its own. It is shown as
        // U+240D, so the fake time stays inside this line's text.
        QTest::newRow("carriage return")
            << QStringLiteral("1.0\r2030-01-01T00:00:00.000+00:00 status   Ready.")
            << QStringList(
                   QStringLiteral("1.0\u240d2030-01-01T00:00:00.000+00:00 status   Ready."));
        // ESC is shown as U+241B, so a terminal displaying the log runs no cursor movement or
        // erase sequence.
        QTest::newRow("escape sequences")
            << QStringLiteral("map\x1b[1A\x1b[2Kstatus Ready.")
            << QStringList(QStringLiteral("map\u241b[1A\u241b[2Kstatus Ready."));
        // A real line break is kept: the \r before it is made visible and the next line starts
        // with four spaces, which logLine cannot take for a time.
        QTest::newRow("line breaks stay, indented")
            << QStringLiteral("first\r\nsecond") << QStringList {"first\u240d", "    second"};
        // The line separator and the right-to-left override are written as <U+XXXX> with their
        // code point in hex.
        QTest::newRow("line separator and direction override")
            << QStringLiteral("a\u2028b\u202ec")
            << QStringList(QStringLiteral("a<U+2028>b<U+202E>c"));
        // Each URL loses both its query after ? and its fragment after #, for https and http alike
        // and wherever it stands in the text.
        QTest::newRow("addresses without their query")
            << QStringLiteral("Error transferring https://example.com/api/download-mod?id=m1&"
                              "token=s3cret#part - server replied: Not Found (http://a.example/?k)")
            << QStringList(QStringLiteral("Error transferring https://example.com/api/download-mod"
                                          " - server replied: Not Found (http://a.example/)"));
        // A text exactly maximumTextLength long is kept whole. The row 100 times as long comes out
        // as bound - 1 characters plus the mark, exactly bound characters.
        QTest::newRow("at the bound")
            << QString(bound, QLatin1Char('x')) << QStringList(QString(bound, QLatin1Char('x')));
        QTest::newRow("beyond the bound")
            << QString(100 * bound, QLatin1Char('x'))
            << QStringList(QString(bound - 1, QLatin1Char('x')) + mark);
        // Here the home folder starts 4 characters before the bound and ~/Games needs 7, so it
        // cannot fit. The expected line keeps only the x's and the mark, with no piece of the home
        // path, raw or as ~.
        QTest::newRow("home cut at the bound")
            << QString(bound - 4, QLatin1Char('x')) + QDir::homePath() + QStringLiteral("/Games")
            << QStringList(QString(bound - 4, QLatin1Char('x')) + mark);
    }

    void writesEveryTextVisiblyAndBounded()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, written);
        QTemporaryDir folder;
        QVERIFY(RunLog::start(folder.path()));
        RunLog::write(QStringLiteral("test"), text);

        QStringList lines = linesOf(RunLog::path());
        QCOMPARE(textsOf(QStringLiteral("start"), lines).size(), 1);
        // The first line is the start line. After dropping it, the first remaining line has its
        // time swapped for its bare text, while continuation lines have no time and are compared
        // as written. value(0) yields an empty string if no test line matched, so a missing line
        // fails the comparison instead of crashing.
        lines.removeFirst();
        QVERIFY(!lines.isEmpty());
        lines.first() = textsOf(QStringLiteral("test"), lines).value(0);
        QCOMPARE(lines, written);
    }

    // A home folder given through a link is the same home as the folder it leads to.
    void writesHomeAsTildeThroughALink_data()
    {
        QTest::addColumn<bool>("writtenThroughTheLink");
        QTest::newRow("written as the folder it leads to") << false;
        QTest::newRow("written through the link") << true;
    }

    void writesHomeAsTildeThroughALink()
    {
        QFETCH(bool, writtenThroughTheLink);
        QTemporaryDir folder;
        const QString real = folder.filePath(QStringLiteral("real"));
        const QString link = folder.filePath(QStringLiteral("link"));
        QVERIFY(QDir().mkpath(real));
        QVERIFY(QFile::link(real, link));
        const QByteArray home = qgetenv("HOME");
        // real is a folder and link a symbolic link to it. HOME points at the link from before the
        // start until after the write, and the row chooses whether the written path goes through
        // the link or the real folder's canonical path; both must come out as ~. HOME is put back
        // before reading so later tests see the usual home.
        qputenv("HOME", link.toUtf8());
        QVERIFY(RunLog::start(folder.filePath(QStringLiteral("logs"))));
        RunLog::write(QStringLiteral("test"),
                      (writtenThroughTheLink ? link : QFileInfo(real).canonicalFilePath())
                          + QStringLiteral("/Games/Kavra"));
        qputenv("HOME", home);

        QCOMPARE(textsOf(QStringLiteral("test"), linesOf(RunLog::path())),
                 QStringList(QStringLiteral("~/Games/Kavra")));
    }

    void keepsLinesFromOtherThreadsWhole()
    {
        QTemporaryDir folder;
        QVERIFY(RunLog::start(folder.path()));
        // Four threads write 300 lines each at the same time, each line a few hundred characters
        // long.
        constexpr int threads = 4;
        constexpr int linesEach = 300;
        const QString filler(300, QLatin1Char('x'));
        std::vector<std::unique_ptr<QThread>> writers;
        for (int thread = 0; thread < threads; ++thread) {
            writers.emplace_back(QThread::create([thread, filler] {
                for (int line = 0; line < linesEach; ++line)
                    RunLog::write(QStringLiteral("thread"),
                                  QStringLiteral("%1 %2 %3").arg(thread).arg(line).arg(filler));
            }));
            writers.back()->start();
        }
        for (const auto &writer : writers)
            QVERIFY(writer->wait(30000));

        const QStringList lines = linesOf(RunLog::path());
        // Every line read back must match logLine, so no two writes were mixed within a line.
        for (const QString &line : lines)
            QVERIFY2(logLine.match(line).hasMatch(), qPrintable(line));
        QStringList expected;
        for (int thread = 0; thread < threads; ++thread) {
            for (int line = 0; line < linesEach; ++line)
                expected << QStringLiteral("%1 %2 %3").arg(thread).arg(line).arg(filler);
        }
        // After sorting both lists, each expected text must appear exactly once; the order across
        // threads is not checked.
        QStringList written = textsOf(QStringLiteral("thread"), lines);
        std::sort(written.begin(), written.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(written, expected);
    }

    void logsAnInstallation()
    {
        // The catalogue serves one mod whose zip holds a two-line NOTES file. Installing it, with
        // the box answered by OK, writes status, box, http, job and game lines.
        const QByteArray catalogue = servedOneModCatalogue(
            QStringLiteral("Maps"), QStringLiteral("harbour"), QStringLiteral("Harbour"),
            zipOf({TestEntry::file("NOTES", "Have fun.\nReally.")}));
        QTemporaryDir folder;
        QVERIFY(RunLog::start(folder.path()));
        auto game = std::make_unique<TestGameDirectory>();
        auto responder = std::make_unique<ModalResponder>();
        auto window = startReadyTestWindow(*responder, *game, catalogue);
        responder->expect(ModalResponder::pressOk());
        installFirstRow(*window);
        // The installation is over when the progress bar's maximum is back at 1, the tabs are
        // enabled again and the responder has used its OK.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return progressBarOf(*window)->maximum() == 1 && tabsOf(*window)->isEnabled()
                    && responder->pendingAnswers() == 0;
            },
            30000));
        // Taken before closeTestWindow, which is handed the game's owner, and with native
        // separators, as the game line is written.
        const QString gameDirectory = QDir::toNativeSeparators(QDir(game->path()).path());
        closeTestWindow(window, responder, game);

        const QStringList lines = linesOf(RunLog::path());
        const QStringList statusLines = textsOf(QStringLiteral("status"), lines);
        QVERIFY2(statusLines.contains(QStringLiteral("Downloading \"Harbour\"...")),
                 qPrintable(statusLines.join(QLatin1Char('\n'))));
        QCOMPARE(statusLines.constLast(), QStringLiteral("Done."));
        QCOMPARE(textsOf(QStringLiteral("box"), lines),
                 QStringList(QStringLiteral("Mod information: The mod has successfully installed. "
                                            "It has the following notes:")));
        // The box's further lines follow it, indented.
        QVERIFY(lines.contains(QStringLiteral("    Have fun.")));
        // The address without its query, which may carry what is not ours to keep.
        const QString download = QStringLiteral("https://%1/api/download-mod HTTP 200")
                                     .arg(apiTestServer().hostAndPort());
        // Of the http lines only the download-mod one is compared: the test server's host and
        // port, the path without its query, then the status code.
        QCOMPARE(textsOf(QStringLiteral("http"), lines).filter(QStringLiteral("download-mod")),
                 QStringList(download));
        QVERIFY(textsOf(QStringLiteral("job"), lines)
                    .contains(QStringLiteral("ModInstallJob succeeded")));
        // Exactly one game line, holding the game directory.
        QCOMPARE(textsOf(QStringLiteral("game"), lines), QStringList(gameDirectory));
    }

    void helpMenuShowsAboutAndTheLogFolder()
    {
        QTemporaryDir folder;
        const QString logs = folder.filePath(QStringLiteral("logs"));
        QVERIFY(RunLog::start(logs));
        auto game = std::make_unique<TestGameDirectory>();
        auto responder = std::make_unique<ModalResponder>();
        auto window = startReadyTestWindow(*responder, *game);
        // Both actions are looked up by their text under Help; if either is missing, the QVERIFY
        // below fails before anything is triggered.
        QAction *about = helpAction(*window, QStringLiteral("About Kavra Vodavi"));
        QAction *openLogFolder = helpAction(*window, QStringLiteral("Open Log Folder"));
        QVERIFY(about && openLogFolder);
        // After clearing, the only answer queued is OK for the About box, and that box is the last
        // one seen, whose text is kept.
        responder->clear();
        responder->expect(ModalResponder::pressOk());
        about->trigger();
        QVERIFY(QTest::qWaitFor([&] { return responder->pendingAnswers() == 0; }, 10000));
        const QString text = responder->seen().constLast().text;
        // A folder that a player removed is made again.
        QVERIFY(QDir(logs).removeRecursively());
        // The handler is installed only after the folder was removed, so the one URL it records
        // comes from Open Log Folder.
        OpenedUrls opened;
        openLogFolder->trigger();
        closeTestWindow(window, responder, game);

        // The folder is handed over as a file: URL of the log folder, and it exists again
        // afterwards.
        QCOMPARE(opened.urls, QList<QUrl>({QUrl::fromLocalFile(logs)}));
        QVERIFY(QFileInfo(logs).isDir());

        // The About text must name the program's version, the Qt, OpenSSL and libarchive versions
        // it runs with, the server's host and port, and the current run's log path.
        for (const QString &named :
             {QStringLiteral("Kavra Vodavi ") + QCoreApplication::applicationVersion(),
              QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
              QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION)),
              QString::fromLatin1(archive_version_string()), apiTestServer().hostAndPort(),
              RunLog::path()})
            QVERIFY2(text.contains(named), qPrintable(named + QStringLiteral(" not in:\n") + text));
    }
};

VODAVI_TEST_MAIN(RunLogTest)
#include "tst_runlog.moc"
