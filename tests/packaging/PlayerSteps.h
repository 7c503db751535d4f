#pragma once

#include "AccessibilityBus.h"
#include "XvfbSession.h"

// Accepts the program's directory prompt (pre-filled from the settings) with Return and waits
// until its status bar shows "Ready.". Returns what went wrong, or "".
QString acceptPromptUntilReady(const XvfbSession &x, const AccessibilityBus &bus);
