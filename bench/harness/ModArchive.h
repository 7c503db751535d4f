#pragma once

#include "TestArchive.h"

// The entries of a mod for the measurements: files of varied sizes around their mean, a hundred to
// a folder, each half random bytes and half repeated text, so that deflate halves it about as it
// would a mod's assets. The same arguments give the same bytes.
TestEntries benchModEntries(int files, qint64 totalBytes);
