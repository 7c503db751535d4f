#include "AboutFacts.h"

#include "BuildConfig.h"
#include "base/log/HomeAsTilde.h"
#include "base/log/RunLog.h"
#include "net/ApiEndpoint.h"

#include <archive.h>
#include <openssl/crypto.h>

AboutFacts aboutFacts()
{
    AboutFacts facts;
    facts.programVersion = QStringLiteral(VODAVI_VERSION);
    // The libraries loaded, which may be newer than those the program was built with.
    facts.qtVersion = QString::fromLatin1(qVersion());
    facts.openSslVersion = QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION));
    facts.libarchiveVersion = QString::fromLatin1(archive_version_string());
    facts.apiHost = apiUrl(QString()).authority();
    facts.logPath = withHomeAsTilde(RunLog::path());
    return facts;
}
