#pragma once

#include <QByteArray>

// JSON written with single quotes, so that documents read well inside C++ strings.
inline QByteArray json(const char *text)
{
    return QByteArray(text).replace('\'', '"');
}
