// How long a large catalogue takes: parsing a category's "mods", building its model, showing its
// page in the real window until the table has painted once, and one "Last Installed" cell.
// Arguments: mods (10000), installed mods in the settings (30), runs (7).
#include "ModalResponder.h"
#include "TestMain.h"
#include "TestWindow.h"
#include "TlsTestServer.h"
#include "app/KavraVodavi.h"
#include "catalogue/CatalogueTab.h"
#include "catalogue/ModlistModel.h"
#include "catalogue/ModlistTableLookup.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Ids run "mod-0", "mod-1", …, so rememberInstalled's ids match catalogue rows when i * 7 is below
// the mod count.
QString modId(int i)
{
    return QStringLiteral("mod-%1").arg(i);
}

// Each record has an id, a display name, a version "1.<i % 97>" (i = 100 gives "1.3") and a sha256
// field of 64 characters, the length of a hex SHA-256.
QByteArray catalogueJson(int count)
{
    QJsonArray mods;
    for (int i = 0; i < count; ++i)
        mods.append(
            QJsonObject {{QStringLiteral("id"), modId(i)},
                         {QStringLiteral("displayName"), QStringLiteral("Mod number %1").arg(i)},
                         {QStringLiteral("version"), QStringLiteral("1.%1").arg(i % 97)},
                         {QStringLiteral("sha256"), QString(64, QLatin1Char('a'))}});
    return QJsonDocument(mods).toJson(QJsonDocument::Compact);
}

// Marks every seventh mod installed at version "1.0": with 30, ids mod-0, mod-7, …, mod-203.
void rememberInstalled(int count)
{
    QSettings settings;
    for (int i = 0; i < count; ++i)
        settings.setValue(QStringLiteral("installed/") + modId(i * 7), QStringLiteral("1.0"));
}

// Returning false lets the paint event through, so watching does not stop the table from drawing.
class FirstPaint : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Nanoseconds divided by 1e6 keep fractions of a millisecond.
double millisecondsSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Times is taken by value, so sorting does not touch the caller's list. The median is element size
// / 2: index 3 of 7 runs, and the upper middle for an even count.
void report(const char *what, std::vector<double> times, const char *unit = "ms")
{
    std::sort(times.begin(), times.end());
    std::printf("%-30s min %8.3f %s  median %8.3f %s  max %8.3f %s\n", what, times.front(), unit,
                times[times.size() / 2], unit, times.back(), unit);
}

int argument(int argc, char *argv[], int position, int fallback)
{
    // Text that is not a number parses as 0, not as the fallback.
    return argc > position ? QByteArray(argv[position]).toInt() : fallback;
}

} // namespace

int main(int argc, char *argv[])
{
    TestIsolation isolation;
    QApplication application(argc, argv);
    setApplicationIdentity();
    const int count = argument(argc, argv, 1, 10000);
    const int installed = argument(argc, argv, 2, 30);
    const int runs = argument(argc, argv, 3, 7);

    TestResponse stall;
    stall.stall = true;
    apiTestServer().route(QStringLiteral("/api/core-versions"), stall);
    rememberInstalled(installed);

    // The JSON is built once, outside the loop, so only its parsing is timed.
    const QByteArray json = catalogueJson(count);
    std::vector<double> parse, build, show, cell;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QJsonArray mods = QJsonDocument::fromJson(json).array();
        parse.push_back(millisecondsSince(timer));

        timer.start();
        const ModlistModel model(mods);
        build.push_back(millisecondsSince(timer));

        // 200 reads of column 2, the "Last Installed" cell. row % count wraps when there are fewer
        // mods than reads. The total in ms is scaled to µs per cell: 0.4 ms gives 0.4 * 1000 / 200
        // = 2 µs.
        const int reads = 200;
        timer.start();
        for (int row = 0; row < reads; ++row)
            model.data(model.index(row % count, 2));
        cell.push_back(millisecondsSince(timer) * 1000 / reads);

        // A fresh window each run, so the page added is the tab widget's first page, widget(0).
        TestGameDirectory game;
        ModalResponder responder;
        const auto window = startTestWindow(responder, game);
        // Pending start-up events are handled before the clock starts, so they are not counted in
        // the page's time.
        QCoreApplication::processEvents();
        FirstPaint firstPaint;
        timer.start();
        addCatalogueTab(window.get(), QStringLiteral("Mods"), mods);
        window->ui.tabWidget->setEnabled(true);
        QTableView *table = findModlistTable(window->ui.tabWidget->widget(0));
        // The filter is installed after the page is added, and the loop spins events until the
        // viewport's first paint.
        table->viewport()->installEventFilter(&firstPaint);
        while (!firstPaint.painted)
            QCoreApplication::processEvents();
        show.push_back(millisecondsSince(timer));
        // A row count other than the number of mods aborts the benchmark rather than reporting a
        // misleading time.
        if (table->model()->rowCount() != count)
            qFatal("the page shows %d rows instead of %d", table->model()->rowCount(), count);
    }

    // The KiB figure is integer division, so it rounds down.
    std::printf("%d mods (%d KiB of JSON), %d installed, %d runs, platform %s\n", count,
                int(json.size() / 1024), installed, runs,
                qPrintable(QGuiApplication::platformName()));
    report("parse the \"mods\" array", parse);
    report("build the model", build);
    report("add the page until painted", show);
    report("one \"Last Installed\" cell", cell, "us");
    return 0;
}
