#pragma once

#include "jobs/Job.h"

#include <QFile>
#include <QUrl>

#include <memory>

// The self-update: the installer downloaded into the cache, its signature checked against the
// built-in key off the window's thread, the installer started detached without arguments, and
// the program asked to exit with status 0, whatever happens once the download is done. An installer
// that failed, or was not verified, is removed at once.
class SelfUpdateJob : public Job
{
    Q_OBJECT

public:
    SelfUpdateJob(QObject *parent, const QUrl &installerUrl, std::unique_ptr<QFile> installer,
                  const QString &version, const QString &signature);

    void start() override;

private:
    void install();

    QUrl installerUrl;
    std::unique_ptr<QFile> installer;
    QString version;
    QString signature;
};
