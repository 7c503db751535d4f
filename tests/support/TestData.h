#pragma once

#include <QString>

// A file made at build time for the tests: keys, certificates and fixtures.
QString testDataPath(const QString &name);

// A file of the source tree, such as the product's own resources.
QString sourceTreePath(const QString &relative);

// The application binary built beside the tests.
QString applicationBinaryPath();

// The same program built with the test keys and certificate as its resources.
QString testKeysApplicationBinaryPath();
