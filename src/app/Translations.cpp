#include "Translations.h"

#include <QCoreApplication>
#include <QTranslator>

// The resource is in a static library, so nothing would pull it in otherwise; outside any
// namespace, as the macro asks.
static void loadTranslationResources()
{
    Q_INIT_RESOURCE(translations);
}

namespace {

bool install(const QLocale &language, const QString &name)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(language, name, QStringLiteral("_"), QStringLiteral(":/translations"))
        && QCoreApplication::installTranslator(translator)) {
        return true;
    }
    delete translator;
    return false;
}

} // namespace

void installTranslations(const QLocale &language)
{
    loadTranslationResources();
    const QString program = QStringLiteral("kavra-vodavi");
    install(QLocale(QLocale::English), program);
    // The last installed is asked first.
    if (install(language, program))
        install(language, QStringLiteral("qtbase"));
}
