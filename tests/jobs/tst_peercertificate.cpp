/*
 * Tests the two helpers from net/PeerCertificate.h: certificateNamesHost, whether a certificate
 * names a host, and certificateProblemText, the text for a list of TLS errors. The naming rules
 * are checked offline on self-signed certificates that certificateFor builds in memory with
 * OpenSSL. The handshake cases go through fetchFrom, which does one GET from a TlsTestServer while
 * trusting the test CA. They check that a refused certificate ends in SslHandshakeFailedError with
 * the expected problem text, and that an accepted one is handed back for the naming check.
 */
#include "TestData.h"
#include "TestMain.h"
#include "TlsTestServer.h"
#include "base/crypto/OpenSslHandles.h"
#include "net/PeerCertificate.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

// Which certificates name the host they are presented for, and what a refused one is said to be.
namespace {

using ExtensionHandle = std::unique_ptr<X509_EXTENSION, ReleaseWith<X509_EXTENSION_free>>;

// A self-signed certificate with the common name and the alternative names given in openssl's
// words ("DNS:mods.example,IP:127.0.0.1"), none when empty.
QSslCertificate certificateFor(const QString &commonName, const QString &alternativeNames)
{
    // The key is Ed25519, so X509_sign below is given no digest: Ed25519 signs the whole
    // certificate itself.
    const KeyHandle key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    const X509Handle certificate(X509_new());
    X509_set_version(certificate.get(), X509_VERSION_3);
    // The certificate is valid from now for one hour (3600 seconds).
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME *subject = X509_get_subject_name(certificate.get());
    const QByteArray name = commonName.toUtf8();
    // A length of -1 takes the UTF-8 bytes up to their terminator; loc -1 appends the entry and
    // set 0 starts a new RDN.
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char *>(name.constData()), -1, -1,
                               0);
    // An issuer equal to the subject makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), subject);
    X509_set_pubkey(certificate.get(), key.get());
    if (!alternativeNames.isEmpty()) {
        // The names are parsed in openssl's config syntax with no config or context. toLatin1 is
        // enough for the ASCII rows this is given.
        const ExtensionHandle extension(X509V3_EXT_conf_nid(
            nullptr, nullptr, NID_subject_alt_name, alternativeNames.toLatin1().constData()));
        X509_add_ext(certificate.get(), extension.get(), -1);
    }
    // Signing comes after every field and the extension, so that the signature covers them.
    X509_sign(certificate.get(), key.get(), nullptr);

    const BioHandle bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), certificate.get());
    char *data = nullptr;
    // BIO_get_mem_data only points into the BIO's buffer. The QByteArray copies it before the BIO
    // is freed on return.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QSslCertificate(QByteArray(data, int(size)));
}

// What a client that trusts the test CA sees of one GET from a server with the certificate given.
struct Fetch
{
    // Stays NoError unless the reply finishes with an error.
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Holds the last list the sslErrors signal gave; it is empty when the signal never fired.
    QList<QSslError> sslErrors;
    // Null when the handshake never completes, since it is set only on encrypted.
    QSslCertificate peerCertificate; // once encrypted
    // The host the request went to, which acceptedCertificates checks the peer certificate
    // against.
    QString host;
};

Fetch fetchFrom(TestCertificate presented)
{
    TlsTestServer server(presented);
    if (!server.start())
        qFatal("The TLS test server could not listen");
    server.route(QStringLiteral("/"), TestResponse::ok("hello"));

    QNetworkRequest request(server.url(QStringLiteral("/")));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // With the test CA trusted, only problems of the presented certificate itself should remain.
    configuration.addCaCertificates(testDataPath(QStringLiteral("ca.pem")));
    request.setSslConfiguration(configuration);

    QNetworkAccessManager manager;
    // Declared after the manager, the reply is destroyed first.
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    Fetch fetch;
    fetch.host = request.url().host();
    // No errors are ignored here, so any SSL error aborts the handshake and the reply ends in
    // SslHandshakeFailedError.
    QObject::connect(reply.get(), &QNetworkReply::sslErrors,
                     [&fetch](const QList<QSslError> &errors) { fetch.sslErrors = errors; });
    QObject::connect(reply.get(), &QNetworkReply::encrypted, [&fetch, &reply] {
        fetch.peerCertificate = reply->sslConfiguration().peerCertificate();
    });
    // qWaitFor runs the event loop until the reply finishes or its default timeout passes.
    if (!QTest::qWaitFor([&reply] { return reply->isFinished(); }))
        qFatal("No answer from the TLS test server");
    fetch.error = reply->error();
    return fetch;
}

} // namespace

// Lets TestCertificate serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(TestCertificate)

class PeerCertificateTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a certificate's common name and alternative names, the host asked about, and
    // whether it should count as named. The common name decides only where no DNS or IP name is
    // given: it counts with none or only an e-mail name, and not beside another host's DNS name.
    void namesHost_data()
    {
        QTest::addColumn<QString>("commonName");
        QTest::addColumn<QString>("alternativeNames");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("names");

        const QString mods = QStringLiteral("mods.example");
        const QString loopback = QStringLiteral("127.0.0.1");
        // Any one of several DNS names is enough.
        QTest::newRow("DNS name") << mods << "DNS:cdn.example,DNS:mods.example" << mods << true;
        QTest::newRow("case") << mods << "DNS:Mods.Example"
                              << "MODS.example" << true;
        QTest::newRow("international name")
            << mods << "DNS:xn--bcher-kva.example" << QStringLiteral("b\u00fccher.example") << true;
        QTest::newRow("another host's, common name ours")
            << mods << "DNS:other.example" << mods << false;
        QTest::newRow("none, common name ours") << mods << "" << mods << true;
        QTest::newRow("none, common name another host's") << "other.example"
                                                          << "" << mods << false;
        QTest::newRow("e-mail only, common name ours")
            << mods << "email:a@mods.example" << mods << true;
        // A wildcard covers exactly one whole leftmost label: not two labels, not the bare parent,
        // not a single-label suffix, not part of a label.
        QTest::newRow("wildcard, one label") << mods << "DNS:*.mods.example"
                                             << "cdn.mods.example" << true;
        QTest::newRow("wildcard, two labels") << mods << "DNS:*.mods.example"
                                              << "a.cdn.mods.example" << false;
        QTest::newRow("wildcard, no label") << mods << "DNS:*.mods.example" << mods << false;
        QTest::newRow("wildcard over a single label") << mods << "DNS:*.example" << mods << false;
        QTest::newRow("wildcard within a label") << mods << "DNS:m*.example" << mods << false;
        QTest::newRow("IP address") << mods << "DNS:mods.example,IP:127.0.0.1" << loopback << true;
        // The host written out in full still matches "::1", so addresses are compared as addresses
        // and not as text.
        QTest::newRow("IPv6 address") << mods << "IP:::1"
                                      << "0:0:0:0:0:0:0:1" << true;
        QTest::newRow("another IP address") << mods << "IP:127.0.0.2" << loopback << false;
        // An IP host is not matched by a DNS entry that spells the same text.
        QTest::newRow("IP address as a DNS name") << mods << "DNS:127.0.0.1" << loopback << false;
        QTest::newRow("DNS host, IP address only") << mods << "IP:127.0.0.1" << mods << false;
        QTest::newRow("IP host, another host's, common name ours")
            << loopback << "DNS:other.example" << loopback << false;
        QTest::newRow("IP host, none, common name ours") << loopback << "" << loopback << true;
    }

    void namesHost()
    {
        QFETCH(QString, commonName);
        QFETCH(QString, alternativeNames);
        QFETCH(QString, host);
        QFETCH(bool, names);

        const QSslCertificate certificate = certificateFor(commonName, alternativeNames);
        QVERIFY(!certificate.isNull());
        // Called directly on the built certificate, with no network involved.
        QCOMPARE(certificateNamesHost(certificate, host), names);
    }

    void problemTextNamesEachProblemOnce()
    {
        // Duplicates go and the first-seen order stays: {expired, mismatch, expired} gives
        // "expired; mismatch". A mismatch is worded by hostNameMismatchText, whose exact text the
        // second comparison pins.
        const QSslError expired(QSslError::CertificateExpired);
        const QSslError mismatch(QSslError::HostNameMismatch);
        QCOMPARE(certificateProblemText({expired, mismatch, expired}),
                 expired.errorString() + QStringLiteral("; ") + hostNameMismatchText());
        QCOMPARE(hostNameMismatchText(),
                 QStringLiteral(
                     "The host name did not match any of the valid hosts for this certificate"));
    }

    void refusedCertificates_data()
    {
        QTest::addColumn<TestCertificate>("presented");
        QTest::addColumn<QList<QSslError::SslError>>("problems");

        // An untrusted certificate yields two errors, and the text lists both in that order.
        QTest::newRow("expired") << TestCertificate::Expired
                                 << QList<QSslError::SslError> {QSslError::CertificateExpired};
        QTest::newRow("another host's") << TestCertificate::OtherHost
                                        << QList<QSslError::SslError> {QSslError::HostNameMismatch};
        QTest::newRow("untrusted")
            << TestCertificate::Untrusted
            << QList<QSslError::SslError> {QSslError::UnableToGetLocalIssuerCertificate,
                                           QSslError::UnableToVerifyFirstCertificate};
    }

    void refusedCertificates()
    {
        QFETCH(TestCertificate, presented);
        QFETCH(QList<QSslError::SslError>, problems);

        const Fetch fetch = fetchFrom(presented);
        // The handshake fails because fetchFrom ignores no SSL error.
        QCOMPARE(fetch.error, QNetworkReply::SslHandshakeFailedError);
        QStringList texts;
        for (const QSslError::SslError problem : problems)
            texts << QSslError(problem).errorString();
        QCOMPARE(certificateProblemText(fetch.sslErrors), texts.join(QStringLiteral("; ")));
    }

    // namesHost is what certificateNamesHost should say of the certificate the server presented,
    // which can differ from Qt accepting it.
    void acceptedCertificates_data()
    {
        QTest::addColumn<TestCertificate>("presented");
        QTest::addColumn<bool>("namesHost");

        QTest::newRow("valid") << TestCertificate::Valid << true;
        // Qt's check lets it through on its common name.
        QTest::newRow("common name only") << TestCertificate::CommonNameOnly << false;
    }

    void acceptedCertificates()
    {
        QFETCH(TestCertificate, presented);
        QFETCH(bool, namesHost);

        const Fetch fetch = fetchFrom(presented);
        QCOMPARE(fetch.error, QNetworkReply::NoError);
        QVERIFY(fetch.sslErrors.isEmpty());
        QVERIFY(!fetch.peerCertificate.isNull());
        // Checks the certificate as actually received against the host of the request.
        QCOMPARE(certificateNamesHost(fetch.peerCertificate, fetch.host), namesHost);
    }
};

VODAVI_CORE_TEST_MAIN(PeerCertificateTest)
#include "tst_peercertificate.moc"
