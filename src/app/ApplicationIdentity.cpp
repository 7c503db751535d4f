/*
 * Sets the application and organisation names, the version and the domain on QCoreApplication, the
 * version and domain from build-time macros.
 */
#include "ApplicationIdentity.h"

#include "BuildConfig.h"

#include <QCoreApplication>

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Kavra Vodavi"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VODAVI_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Tessvik"));
    QCoreApplication::setOrganizationDomain(QStringLiteral(VODAVI_ORGANIZATION_DOMAIN));
}
