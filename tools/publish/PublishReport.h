#pragma once

#include "ApiTree.h"

#include <QStringList>

// What a publish changed against the previous tree, a line for each kind that has anything: the
// mods added, updated ("<id> <old version> -> <new version>", or "<id> new archive" when the
// version stayed and the archive changed) and removed, and how many archives were kept from the
// previous tree and how many are new; and always whether the version document changed. Without a
// previous tree, how many mods and archives were published.
QStringList publishReport(const PublishedTree &published);
