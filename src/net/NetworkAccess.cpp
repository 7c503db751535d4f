#include "NetworkAccess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkConfiguration>
#include <QPointer>
#include <QThread>

QNetworkAccessManager *networkAccess()
{
    thread_local QPointer<QNetworkAccessManager> manager;
    if (manager)
        return manager;
    QCoreApplication *application = QCoreApplication::instance();
    const bool onApplicationThread =
        application && application->thread() == QThread::currentThread();
    manager = new QNetworkAccessManager(onApplicationThread ? application : nullptr);
    if (!onApplicationThread)
        QObject::connect(QThread::currentThread(), &QThread::finished, manager,
                         &QObject::deleteLater, Qt::DirectConnection);
        // Qt 5's bearer management could take the network for down and fail every request at once;
        // an empty configuration keeps it out of the way. Gone in Qt 6.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    manager->setConfiguration(QNetworkConfiguration());
    QT_WARNING_POP
#endif
    return manager;
}
