#include "ExternalProgram.h"
#include "InstalledFiles.h"
#include "TestMain.h"
#include "TestTree.h"

#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const QString installer = QStringLiteral(VODAVI_PACKAGES_DIR "/" VODAVI_LINUX_INSTALLER_NAME);

// Runs in private mount and process namespaces, so that a mount breaks the system for the
// installer alone and every process it starts ends with the namespace. A first run installs into
// a fresh HOME on a tmpfs; "breaking" then spoils something and a second run must fail.
// Arguments: the work folder, the installer, the shell commands that break.
const char *const namespaceScript = R"(set -eu
work=$1 installer=$2 breaking=$3
# Room for the program twice, as the sanitizers build it (near 40 MB): a tmpfs takes only what
# is written.
mount -t tmpfs -o size=128m kavra-vodavi-test "$work/mount"
HOME=$work/mount/home
export HOME
mkdir "$HOME"
program=$HOME/.local/bin/kavra-vodavi
# makeself names its folder after the process id, which repeats in every process namespace.
TMPDIR=$work/tmp
export TMPDIR
mkdir "$TMPDIR"

# others <signal>: says whether a process but this one lives, and signals each.
others() {
    found=1
    for process in /proc/[0-9]*; do
        if [ "$process" != /proc/1 ] && [ -e "$process/exe" ]; then
            found=0
            [ "$1" = none ] || kill "-$1" "${process#/proc/}" 2> /dev/null || true
        fi
    done
    return $found
}

if ! sh "$installer" > "$work/first.out" 2> "$work/first.err"; then
    echo "The first installation failed:" >&2
    cat "$work/first.err" >&2
    exit 1
fi
# The first run starts the program, which waits at its prompt; end it before the snapshots.
started=no
for attempt in $(seq 100); do
    for process in /proc/[0-9]*; do
        if [ "$process/exe" -ef "$program" ]; then started=yes; fi
    done
    [ "$started" = no ] || break
    sleep 0.1
done
echo "$started" > "$work/first.started"
for attempt in $(seq 100); do
    others TERM || break
    sleep 0.1
done
if others none; then
    echo "The program that the first run started does not end." >&2
    exit 1
fi
cp -a "$HOME" "$work/installed"
# The earlier copy must differ from the one the second run brings.
find "$HOME" -type f -exec sh -c 'for file; do echo "an earlier copy" >> "$file"; done' sh {} +

eval "$breaking"
cp -a "$HOME" "$work/before"
status=0
sh "$installer" > "$work/second.out" 2> "$work/second.err" || status=$?
echo "$status" > "$work/second.status"
if others none; then echo yes; else echo no; fi > "$work/second.started"
cp -a "$HOME" "$work/after"
)";

QString shellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The Linux installer is all or nothing. Each case installs once into a fresh HOME, then breaks
// something for real and runs the installer again: it must fail with a message, start nothing and
// leave the earlier copy byte for byte as it was, with no temporary name left behind.
class LinuxInstallerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(installer), qPrintable(installer + QStringLiteral(" was not made")));
        // Qt loads the xcb plugin at run time; ldd of the program alone never sees what it needs.
        xcbPlugin = QLibraryInfo::location(QLibraryInfo::PluginsPath)
            + QStringLiteral("/platforms/libqxcb.so");
        const ProgramRun ldd = runProgram(QStringLiteral("ldd"), {xcbPlugin});
        QVERIFY2(ldd.ran && ldd.exitCode == 0, qPrintable(ldd.failure + ldd.errors));
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("\\slibxcb-icccm\\.so\\.4 => (/\\S+)"))
                .match(QString::fromLocal8Bit(ldd.output));
        QVERIFY2(match.hasMatch(), ldd.output);
        xcbLibrary = match.captured(1);
    }

    void failsAndLeavesTheEarlierCopy_data()
    {
        QTest::addColumn<QString>("breaking");
        QTest::addColumn<QStringList>("message");

        QTest::newRow("a library of Qt's xcb plugin is missing")
            << QStringLiteral("mount --bind /dev/null %1\n"
                              "LC_ALL=C ldd %2 > \"$work/ldd\" 2>&1 || true")
                   .arg(shellQuoted(xcbLibrary), shellQuoted(xcbPlugin))
            << QStringList {QStringLiteral("libraries are missing"),
                            QStringLiteral("Qt's xcb platform plugin"),
                            QStringLiteral("libxcb-icccm.so.4")};
        // Room for the program's temporary copy and little more: the disk fills after it.
        const QString fill = QStringLiteral(
            "free=$(( $(stat -f -c %a \"$work/mount\") * $(stat -f -c %S \"$work/mount\") ))\n"
            "fallocate -l $(( free - $(stat -c %s \"$program\") - 16384 )) \"$work/mount/filler\"");
        QTest::newRow("HOME runs out of space")
            << fill
            << QStringList {QStringLiteral("No space left on device"),
                            QStringLiteral("Kavra Vodavi: cannot write")};
        // The icons' folders are made anew, and must go again.
        QTest::newRow("a folder cannot be made")
            << QStringLiteral("rm -r \"$HOME/.local/share/icons\" \"$HOME/.local/share/metainfo\"\n"
                              "echo in the way > \"$HOME/.local/share/metainfo\"")
            << QStringList {QStringLiteral("Kavra Vodavi: cannot create the folder")};
        // A mount point cannot be renamed over. The metainfo comes last: every file before it is
        // in place when its rename fails, and must be taken back.
        const QString metainfo =
            QStringLiteral("\"$HOME/.local/share/metainfo/%1.metainfo.xml\"").arg(appId);
        QTest::newRow("a file cannot be renamed into place")
            << QStringLiteral("mount --bind %1 %1").arg(metainfo)
            << QStringList {QStringLiteral("Device or resource busy"),
                            QStringLiteral("Kavra Vodavi: cannot put")};
    }

    void failsAndLeavesTheEarlierCopy()
    {
        QFETCH(QString, breaking);
        QFETCH(QStringList, message);

        QTemporaryDir work;
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("mount")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Everything the installer writes goes under HOME; the program's own files go elsewhere.
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           work.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                           work.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The tools' own messages, which the cases look for, in English.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        const ProgramRun run = runProgram(
            QStringLiteral("unshare"),
            {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
             QStringLiteral("--pid"), QStringLiteral("--fork"), QStringLiteral("--mount-proc"),
             QStringLiteral("sh"), QStringLiteral("-c"), QString::fromUtf8(namespaceScript),
             QStringLiteral("sh"), work.path(), installer, breaking},
            QString(), environment);
        QVERIFY2(run.ran, qPrintable(run.failure));
        QVERIFY2(run.exitCode == 0, run.errors);
        const auto result = [&work](const char *name) {
            return readFile(work.filePath(QString::fromLatin1(name))).trimmed();
        };

        // The first run installs and starts the program.
        const QString program = work.filePath(QStringLiteral("mount/home/.local/bin/kavra-vodavi"));
        // makeself's own lines come first.
        const QByteArray installed = QStringLiteral("\nKavra Vodavi %1 is installed: %2")
                                         .arg(QCoreApplication::applicationVersion(), program)
                                         .toUtf8();
        QVERIFY2(result("first.out").endsWith(installed), result("first.out"));
        QCOMPARE(result("first.started"), QByteArray("yes"));
        // The program may have written its run's log before it was ended.
        QStringList installedNow = filesUnder(work.filePath(QStringLiteral("installed")));
        QVERIFY(takeRunLogs(installedNow, QStringLiteral(".local/")) <= 1);
        QCOMPARE(installedNow, installedFiles(QStringLiteral(".local/")));

        // Where the case breaks a library, ldd must see it broken.
        const QByteArray ldd = result("ldd");
        if (!ldd.isEmpty())
            QVERIFY2(ldd.contains("libxcb-icccm.so.4")
                         && (ldd.contains("not found") || ldd.contains("file too short")),
                     ldd);

        // The second fails, says why, starts nothing and changes nothing.
        const QByteArray errors = result("second.err");
        QVERIFY2(result("second.status") != "0", errors);
        QVERIFY2(errors.contains("nothing was installed"), errors);
        for (const QString &part : message)
            QVERIFY2(errors.contains(part.toUtf8()), errors);
        QVERIFY2(!result("second.out").contains("is installed"), result("second.out"));
        QCOMPARE(result("second.started"), QByteArray("no"));
        // Where the disk fills, it fills after the program's copy, which must go too.
        QVERIFY2(!errors.contains("cannot write " + QFile::encodeName(program)), errors);
        QCOMPARE(readTree(work.filePath(QStringLiteral("after"))),
                 readTree(work.filePath(QStringLiteral("before"))));
    }

private:
    QString xcbPlugin;
    QString xcbLibrary;
};

VODAVI_TEST_MAIN(LinuxInstallerTest)
#include "tst_linuxinstaller.moc"
