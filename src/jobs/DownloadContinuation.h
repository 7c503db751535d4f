#pragma once

#include <functional>

// Called once after an error-free, digest-checked download; owns the downloaded file from then on.
using DownloadContinuation = std::function<void()>;
