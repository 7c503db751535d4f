#pragma once

#include <QString>

// The game installer's record of its directory ("Install Dir" under Drennick\Velmora in the
// 32-bit view of HKEY_LOCAL_MACHINE). Empty when absent. Windows only.
QString readInstallerRegistryPath();
