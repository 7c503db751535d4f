/*
 * Renames a file over its target through std::filesystem, refusing when the source has more than
 * one link or cannot be inspected.
 */
#include "FileMove.h"

#include "base/files/NativePath.h"

#include <QString>

#include <system_error>

bool renameIntoPlace(const QString &sourcePath, const QString &targetPath)
{
    const std::filesystem::path source = nativePath(sourcePath);
    std::error_code error;
    if (std::filesystem::hard_link_count(source, error) != 1 || error)
        return false;
    std::filesystem::rename(source, nativePath(targetPath), error);
    return !error;
}
