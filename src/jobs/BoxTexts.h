#pragma once

// Box texts that more than one job shows.
namespace BoxText {
inline const char *const downloadingDataFailed = "An error occurred downloading data. See the "
                                                 "status bar for more information and try again "
                                                 "later.";
inline const char *const downloadingModFailed = "An error occurred downloading the mod. See the "
                                                "status bar for more information and try again "
                                                "later.";
inline const char *const downloadingUpdateFailed =
    "An error occurred downloading the update. See the status bar for more information. "
    "Please try again later or update by redownloading the installer from the website.";
} // namespace BoxText
