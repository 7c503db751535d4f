#pragma once

#include <QMessageBox>
#include <QString>

class KavraVodavi;

// One status line, kept until the next replaces it.
void showStatus(KavraVodavi *window, const QString &line);

// A modal box with a single Ok button; its result is not used.
void showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                    const QString &text);

// Critical "Error" box over the main window.
void showErrorBox(KavraVodavi *window, const QString &text);

// The status line first, so that the detail is on screen while the box is open.
void reportFailure(KavraVodavi *window, const QString &statusLine, const QString &boxText);

// Busy: work under way, nothing more may be started. Idle: the end of a download.
void enterBusyState(KavraVodavi *window);
void restoreIdleState(KavraVodavi *window);

namespace BoxText {
inline const char *const downloadingModFailed = "An error occurred downloading the mod. See the "
                                                "status bar for more information and try again "
                                                "later.";
inline const char *const downloadingUpdateFailed =
    "An error occurred downloading the update. See the status bar for more information. "
    "Please try again later or update by redownloading the installer from the website.";
} // namespace BoxText
