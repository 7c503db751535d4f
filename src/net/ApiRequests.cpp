/*
 * Builds GET requests for the two API documents. Each carries the application version as a query
 * parameter.
 */
#include "ApiRequests.h"

#include "net/ApiEndpoint.h"

#include <QCoreApplication>

namespace {

QNetworkRequest apiDocumentRequest(const QString &path)
{
    QNetworkRequest request(
        apiUrl(path + QStringLiteral("?vodavi-version=") + QCoreApplication::applicationVersion()));
    // Redirects are followed except those from HTTPS to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
}

} // namespace

QNetworkRequest versionCheckRequest()
{
    return apiDocumentRequest(QStringLiteral("/api/core-versions"));
}

QNetworkRequest catalogueRequest()
{
    return apiDocumentRequest(QStringLiteral("/api/modlist"));
}
