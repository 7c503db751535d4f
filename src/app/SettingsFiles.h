#pragma once

// QSettings would wait for ever on a FIFO in its file's place, and read a device without end.
// Anything but a regular file (or a link to one) where the settings files go is taken away before
// the first setting is read, with a line in the log: the program then starts as on its first run.
// Nothing to do where the settings live in the registry.
void removeUnreadableSettingsFiles();
