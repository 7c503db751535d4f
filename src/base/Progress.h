#pragma once

#include <QtGlobal>

#include <functional>

// Told how far long work has come, in the unit its caller knows the whole of (bytes, files).
using ProgressSink = std::function<void(qint64 done)>;
