#pragma once

// Needs no Qt: shared by the tool, the in-process loader on Windows and the patcher host for Wine.

enum class PatcherResult { NotLoaded, NoPatchExport, Succeeded, Failed };

// The words the patcher host prints for each result.
inline const char *patcherResultWord(PatcherResult result)
{
    switch (result) {
    case PatcherResult::NotLoaded:
        return "not-loaded";
    case PatcherResult::NoPatchExport:
        return "no-patch-export";
    case PatcherResult::Succeeded:
        return "succeeded";
    case PatcherResult::Failed:
        return "failed";
    }
    return "";
}
