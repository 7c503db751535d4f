#pragma once

#include <QByteArray>

// Whether a validator (an ETag or a Last-Modified date) may go back to the server in a request
// header: printable ASCII on one line, no longer than any server sends. Anything else, from the
// server or read back from a file of ours, could add a header of its own to the request.
bool isUsableValidator(const QByteArray &validator);
