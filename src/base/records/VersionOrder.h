#pragma once

#include <QString>

#include <optional>

// Orders versions as Semantic Versioning does: dot-separated numbers ("1.1.10") compared as
// numbers from the left, a missing one counting as 0; a pre-release ("1.2.0-beta.2") before its
// release, its dot-separated parts compared as numbers when both are digits and as text
// otherwise, a number before a text; build details after "+" ignored. Negative when a is older,
// 0 when the same, positive when newer; nullopt when either is not a version of that form.
std::optional<int> compareVersions(const QString &a, const QString &b);
