#pragma once

#include <QString>

// A file made at build time for the tests: keys, certificates and fixtures.
QString testDataPath(const QString &name);

// The application binary built beside the tests.
QString applicationBinaryPath();
