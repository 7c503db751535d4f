#pragma once

#include <QString>

#include <stdexcept>

// Stops publishing at the first problem. main() prints the message and exits with status 1; the
// half-written tree goes away with its temporary directory while the stack unwinds.
class PublishError : public std::runtime_error
{
public:
    explicit PublishError(const QString &message) : std::runtime_error(message.toStdString()) { }

    QString message() const { return QString::fromStdString(what()); }
};
