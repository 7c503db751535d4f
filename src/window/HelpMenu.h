#pragma once

#include <QCoreApplication>
#include <QString>

class QStatusBar;
class QWidget;
struct AboutFacts;

// The Help menu's commands.
class HelpMenu
{
    Q_DECLARE_TR_FUNCTIONS(HelpMenu)

public:
    // Shows the folder of the run logs in the system's file manager, made first if missing; says
    // on the status line when it cannot.
    static void openLogFolder(QStatusBar *statusBar);
    static void showAbout(QWidget *parent);
    // The About box's text: the versions of the program and its libraries, the server, the log.
    static QString aboutText(const AboutFacts &facts);
};
