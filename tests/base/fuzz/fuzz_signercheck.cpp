// Feeds arbitrary files to the patcher trust check and the check of its imports: first their
// verdicts on libFuzzer's own buffer, whose exact size lets AddressSanitizer see a read one byte
// too far (the check reads files into a QByteArray, which ends in a NUL of its own), then the whole
// trust check through a file on disk, as the installation calls it.
#include "base/trust/PatcherImageTrust.h"
#include "base/trust/PatcherImports.h"
#include "base/trust/SignerCertificateCheck.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

const QString pinnedCertificatePath = QStringLiteral(VODAVI_FUZZ_PINNED_CERTIFICATE);

void discardMessage(QtMsgType, const QMessageLogContext &, const QString &) { }

QByteArray readPinnedCertificate()
{
    QFile file(pinnedCertificatePath);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QTemporaryDir directory;
    static const QString library = directory.filePath(QStringLiteral("patcher.dll"));
    static const QByteArray pinned = readPinnedCertificate();
    static const bool quiet = (qInstallMessageHandler(discardMessage), true);
    Q_UNUSED(quiet);

    QString failure;
    isTrustedPatcherImage(ByteRange(data, size), pinned, &failure);
    checkPatcherImports(ByteRange(data, size), &failure);

    QFile file(library);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();
    verifySignerCertificate(pinnedCertificatePath, library);
    return 0;
}
