/*
 * Builds HTTPS addresses on the API host and tells whether a URL is on that host and port. The
 * host and any extra CA file are read from the environment once, on first use.
 */
#include "ApiEndpoint.h"

#include "BuildConfig.h"

#include <QSslConfiguration>

namespace {

struct ApiEndpoint
{
    QString host;

    ApiEndpoint()
    {
        const QString hostOverride = qEnvironmentVariable("KAVRA_VODAVI_API_HOST");
        // An empty variable counts as unset.
        host = hostOverride.isEmpty() ? QStringLiteral(VODAVI_API_HOST) : hostOverride;

        const QString caFile = qEnvironmentVariable("KAVRA_VODAVI_CA_CERTS");
        if (!caFile.isEmpty()) {
            // The overloads taking certificate lists would drop the system CAs.
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            // Reading the file adds its CAs to the default configuration's list rather than
            // replacing it.
            if (!configuration.addCaCertificates(caFile))
                qWarning("No CA certificates could be read from %s", qPrintable(caFile));
            QSslConfiguration::setDefaultConfiguration(configuration);
        }
    }
};

const ApiEndpoint &endpoint()
{
    // A function-local static is built only once, on the first call, so the environment is read
    // only once.
    static const ApiEndpoint instance;
    return instance;
}

} // namespace

QUrl apiUrl(const QString &pathAndQuery)
{
    return QUrl(QStringLiteral("https://") + endpoint().host + pathAndQuery, QUrl::TolerantMode);
}

bool isOnApiHost(const QUrl &url)
{
    constexpr int httpsPort = 443;
    const QUrl api = apiUrl(QStringLiteral("/"));
    return url.isValid() && url.scheme() == QLatin1String("https")
        && url.host().compare(api.host(), Qt::CaseInsensitive) == 0
        && url.port(httpsPort) == api.port(httpsPort);
}
