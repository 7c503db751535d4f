#include "TestMain.h"
#include "app/Translations.h"
#include "jobs/ModInstallJob.h"

#include <QDialogButtonBox>
#include <QPushButton>

// The translations built into the program, on Linux and in the Windows build alike.
class TranslationResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    // English is the fallback but has plural forms of its own; Qt's own buttons follow the
    // program's language.
    void pluralsAndQtsOwnTexts()
    {
        installTranslations(QLocale::c());
        QCOMPARE(ModInstallJob::tr("%1: %n file(s)", nullptr, 1).arg('A'),
                 QStringLiteral("A: 1 file"));
        QCOMPARE(ModInstallJob::tr("%1: %n file(s)", nullptr, 2).arg('A'),
                 QStringLiteral("A: 2 files"));

        installTranslations(QLocale(QLocale::Russian, QLocale::Russia));
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
        QVERIFY(ModInstallJob::tr("%1: %n file(s)", nullptr, 5).arg('A')
                != ModInstallJob::tr("%1: %n file(s)", nullptr, 2).arg('A'));
    }
};

VODAVI_TEST_MAIN(TranslationResourcesTest)
#include "tst_translationresources.moc"
