/*
 * Reads and edits the WINEDLLOVERRIDES setting in Steam launch options. lastAssignment finds the
 * setting that takes effect and its span in the text, and overrideOf splits each ';'-separated
 * entry into DLL names and a load order. overridesDllToNative reads the order given to one DLL,
 * and launchOptionsWithNativeDll rewrites that span or adds a new setting.
 */
#include "WineDllOverrides.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

const QString command = QStringLiteral("%command%");

struct Assignment
{
    int start = -1; // of the value, quotes included
    int length = 0;
    QString value;
};

QString dllName(QString name)
{
    // So " DInput8.DLL " and "dinput8" compare equal.
    name = name.trimmed().toLower();
    if (name.endsWith(QLatin1String(".dll")))
        name.chop(4);
    return name;
}

// The last WINEDLLOVERRIDES set before "%command%": the one the game's environment gets. Without
// "%command%" Steam passes the whole line to the game as arguments, and nothing is set.
Assignment lastAssignment(const QString &launchOptions)
{
    static const QRegularExpression assignment(
        QStringLiteral("(?:^|\\s)WINEDLLOVERRIDES=(\"([^\"]*)\"|'([^']*)'|(\\S*))"));
    Assignment found;
    const int commandAt = launchOptions.indexOf(command);
    if (commandAt < 0)
        return found;
    // Only the text before %command% is searched, so the offsets hold in the whole line; each
    // later match replaces the earlier one.
    QRegularExpressionMatchIterator matches = assignment.globalMatch(launchOptions.left(commandAt));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        found.start = match.capturedStart(1);
        found.length = match.capturedLength(1);
        found.value = match.captured(2) + match.captured(3) + match.captured(4);
    }
    return found;
}

// One entry of the list: DLLs separated by commas, then "=" and the load order ("n,b").
struct Override
{
    QStringList names;
    QString order; // with its "=", empty when the entry has none
};

Override overrideOf(const QString &entry)
{
    const int equals = entry.indexOf(QLatin1Char('='));
    // "d3d9,dinput8=n,b" gives the names d3d9 and dinput8 with the order "=n,b".
    if (equals < 0)
        return {entry.split(QLatin1Char(',')), QString()};
    return {entry.left(equals).split(QLatin1Char(',')), entry.mid(equals)};
}

bool listsDll(const Override &entry, const QString &dll)
{
    return std::any_of(entry.names.cbegin(), entry.names.cend(),
                       [&dll](const QString &name) { return dllName(name) == dll; });
}

} // namespace

bool overridesDllToNative(const QString &launchOptions, const QString &dll)
{
    const QString wanted = dllName(dll);
    bool native = false;
    for (const QString &text : lastAssignment(launchOptions).value.split(QLatin1Char(';'))) {
        const Override entry = overrideOf(text);
        // The last entry naming the DLL decides: "dinput8=b;dinput8=n,b" is native, and
        // "dinput8=b,n" is not.
        if (listsDll(entry, wanted))
            native = entry.order.mid(1).trimmed().startsWith(QLatin1Char('n'), Qt::CaseInsensitive);
    }
    return native;
}

QString launchOptionsWithNativeDll(const QString &launchOptions, const QString &dll)
{
    const QString wanted = dllName(dll);
    const QString nativeEntry = wanted + QStringLiteral("=n,b");
    const QString options = launchOptions.trimmed();
    const Assignment assignment = lastAssignment(options);
    if (assignment.start < 0) {
        const QString setting = QStringLiteral("WINEDLLOVERRIDES=\"%1\" ").arg(nativeEntry);
        if (options.contains(command))
            return setting + options;
        // The existing options follow %command% as game arguments; trimmed() drops the trailing
        // space when there were none.
        return (setting + command + QLatin1Char(' ') + options).trimmed();
    }
    QStringList entries;
    for (const QString &text : assignment.value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        Override entry = overrideOf(text);
        // Takes the DLL out of every group, and a group left naming nothing is dropped.
        entry.names.erase(
            std::remove_if(entry.names.begin(), entry.names.end(),
                           [&wanted](const QString &name) { return dllName(name) == wanted; }),
            entry.names.end());
        if (!entry.names.isEmpty())
            entries << entry.names.join(QLatin1Char(',')) + entry.order;
    }
    // Appended last so it outranks any remaining entry.
    entries << nativeEntry;
    QString changed = options;
    // The value is rewritten in double quotes whatever its quoting was. Example:
    // WINEDLLOVERRIDES=d3d9,dinput8=b %command% with "dinput8.dll" becomes
    // WINEDLLOVERRIDES="d3d9=b;dinput8=n,b" %command%.
    changed.replace(assignment.start, assignment.length,
                    QLatin1Char('"') + entries.join(QLatin1Char(';')) + QLatin1Char('"'));
    return changed;
}
