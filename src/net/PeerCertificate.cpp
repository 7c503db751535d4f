/*
 * Decides whether a peer certificate names the host. An IP host is compared as an address; any
 * other host is compared, in lower-case ACE form, against the DNS names. Common names count only
 * when the certificate has no alternative names. Also turns Qt's certificate errors into the text
 * shown for a refused certificate.
 */
#include "PeerCertificate.h"

#include <QHostAddress>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

// host is in its ASCII (ACE) form and lower case, as certificates carry names.
bool dnsNameMatches(const QString &certificateName, const QString &host)
{
    const QString name = certificateName.toLower();
    // Outside a leading "*." label, a name holding '*' never matches.
    if (!name.startsWith(QLatin1String("*.")))
        return !name.contains(QLatin1Char('*')) && name == host;
    // For *.example.com the parent is example.com: a.example.com matches, while example.com and
    // a.b.example.com do not.
    const QString parent = name.mid(2);
    const int firstDot = host.indexOf(QLatin1Char('.'));
    // A parent without a dot ("*.com") is refused, and firstDot > 0 refuses a host with no dot or
    // one that starts with a dot.
    return parent.contains(QLatin1Char('.')) && !parent.contains(QLatin1Char('*')) && firstDot > 0
        && host.midRef(firstDot + 1) == parent;
}

template<typename Predicate> bool anyOf(const QStringList &names, Predicate matches)
{
    return std::any_of(names.cbegin(), names.cend(), matches);
}

} // namespace

bool certificateNamesHost(const QSslCertificate &certificate, const QString &host)
{
    const auto alternativeNames = certificate.subjectAlternativeNames();
    const QStringList dnsNames = alternativeNames.values(QSsl::DnsEntry);
    const QStringList addresses = alternativeNames.values(QSsl::IpAddressEntry);
    const bool hasAlternativeNames = !dnsNames.isEmpty() || !addresses.isEmpty();
    const QStringList commonNames = certificate.subjectInfo(QSslCertificate::CommonName);

    // Only an IP literal parses; a DNS name leaves the address null.
    const QHostAddress address(host);
    if (!address.isNull())
        return anyOf(hasAlternativeNames ? addresses : commonNames,
                     [&address](const QString &name) { return QHostAddress(name) == address; });

    // toAce gives the ASCII form of an internationalised name. An invalid name gives an empty
    // string, which is refused.
    const QString asciiHost = QString::fromLatin1(QUrl::toAce(host)).toLower();
    return !asciiHost.isEmpty()
        && anyOf(hasAlternativeNames ? dnsNames : commonNames,
                 [&asciiHost](const QString &name) { return dnsNameMatches(name, asciiHost); });
}

QString certificateProblemText(const QList<QSslError> &errors)
{
    QStringList texts;
    for (const QSslError &error : errors)
        texts << error.errorString();
    // Several certificates in the chain can share one problem, which is then named once.
    texts.removeDuplicates();
    return texts.join(QStringLiteral("; "));
}

QString hostNameMismatchText()
{
    return QSslError(QSslError::HostNameMismatch).errorString();
}
