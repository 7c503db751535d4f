/*
 * Holds the texts of the job-failure boxes as untranslated constants under one translation
 * context. QT_TRANSLATE_NOOP only marks each string for extraction. translated() looks it up at
 * run time under the same "BoxText" context, which must match for a translation to be found.
 */
#pragma once

#include <QCoreApplication>

// The texts of the boxes that say a job failed and point to its status line: one home for the
// words they share. Marked here, translated where shown.
namespace BoxText {
// Each constant points to the source text; passed to a box without translated(), it appears
// untranslated.
inline const char *const downloadingDataFailed =
    QT_TRANSLATE_NOOP("BoxText",
                      "An error occurred downloading data. See the status bar for more "
                      "information and try again later.");
inline const char *const downloadingModFailed =
    QT_TRANSLATE_NOOP("BoxText",
                      "An error occurred downloading the mod. See the status bar for "
                      "more information and try again later.");
// This text also points to the installer as a second way to update.
inline const char *const downloadingUpdateFailed = QT_TRANSLATE_NOOP(
    "BoxText",
    "An error occurred downloading the update. See the status bar for more "
    "information. Please try again later or update by redownloading the installer from "
    "the website.");

inline const char *const installingModFailed =
    QT_TRANSLATE_NOOP("BoxText",
                      "An error occurred installing the mod. See the status bar for more "
                      "information and try again later.");
inline const char *const installingModLoaderFailed =
    QT_TRANSLATE_NOOP("BoxText",
                      "An error occurred installing the mod loader. See the status bar for more "
                      "information and try again later.");
inline const char *const uninstallingModFailed =
    QT_TRANSLATE_NOOP("BoxText",
                      "An error occurred uninstalling the mod. See the status bar for more "
                      "information and try again later.");
inline const char *const connectingFailed =
    QT_TRANSLATE_NOOP("BoxText",
                      "Could not connect to the server. See the status bar for more information "
                      "and try again later.");

// Returns the text as given when no translation for it is loaded.
inline QString translated(const char *text)
{
    return QCoreApplication::translate("BoxText", text);
}
} // namespace BoxText
