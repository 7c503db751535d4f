/*
 * Carries out the Help menu's commands: opening the run-log folder in the file manager, and the
 * About box. aboutText builds the box's text from the facts it is given, apart from showing any
 * box.
 */
#include "HelpMenu.h"

#include "base/StatusLine.h"
#include "base/log/HomeAsTilde.h"
#include "base/log/RunLog.h"
#include "jobs/AboutFacts.h"
#include "window/MessageBox.h"

#include <QDesktopServices>
#include <QDir>
#include <QStatusBar>
#include <QUrl>

void HelpMenu::openLogFolder(QStatusBar *statusBar)
{
    const QString folder = RunLog::folder();
    // mkpath runs first so that openUrl has a folder to show; if either fails, an error line names
    // the path with the home folder shortened to a tilde.
    if (!QDir().mkpath(folder) || !QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        statusBar->showMessage(
            errorLine(tr("The log folder could not be opened: %1").arg(withHomeAsTilde(folder))),
            0);
}

void HelpMenu::showAbout(QWidget *parent)
{
    showMessageBox(parent, QMessageBox::Information, tr("About Kavra Vodavi"),
                   aboutText(aboutFacts()));
}

QString HelpMenu::aboutText(const AboutFacts &facts)
{
    const QString log =
        facts.logPath.isEmpty() ? tr("Log: none for this run") : tr("Log: %1").arg(facts.logPath);
    return QStringLiteral("Kavra Vodavi %1").arg(facts.programVersion) + QStringLiteral("\n\n")
        + QStringLiteral("Qt %1").arg(facts.qtVersion) + QLatin1Char('\n') + facts.openSslVersion
        + QLatin1Char('\n') + facts.libarchiveVersion + QStringLiteral("\n\n")
        + tr("Server: %1").arg(facts.apiHost) + QLatin1Char('\n') + log;
}
