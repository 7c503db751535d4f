#pragma once

#include <QCoreApplication>

// Box texts that more than one job shows; marked here, translated where shown.
namespace BoxText {
inline const char *const downloadingDataFailed =
    QT_TRANSLATE_NOOP("BoxText",
                      "An error occurred downloading data. See the status bar for more "
                      "information and try again later.");
inline const char *const downloadingModFailed =
    QT_TRANSLATE_NOOP("BoxText",
                      "An error occurred downloading the mod. See the status bar for "
                      "more information and try again later.");
inline const char *const downloadingUpdateFailed = QT_TRANSLATE_NOOP(
    "BoxText",
    "An error occurred downloading the update. See the status bar for more "
    "information. Please try again later or update by redownloading the installer from "
    "the website.");

inline QString translated(const char *text)
{
    return QCoreApplication::translate("BoxText", text);
}
} // namespace BoxText
