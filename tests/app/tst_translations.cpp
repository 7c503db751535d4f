#include "TestData.h"
#include "TestMain.h"
#include "XvfbSession.h"

#include <QProcess>

namespace {

// xdotool may compare a pattern with a title in another encoding than UTF-8, so a letter beyond
// ASCII matches anything; none of these titles has a character special to a pattern.
QString titlePattern(const QString &title)
{
    QString pattern = QStringLiteral("^");
    for (const QChar c : title)
        pattern += c.unicode() < 128 ? QString(c) : QStringLiteral(".*");
    return pattern + QLatin1Char('$');
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    // The real program, as the player's session starts it: the directory prompt's title and the
    // box for an empty path are in the system's language.
    void theSystemsLanguageChoosesTheTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("promptTitle");
        QTest::addColumn<QString>("boxTitle");
        QTest::newRow("German") << "de_DE.UTF-8"
                                << "Kavra-Installationsverzeichnis"
                                << "Ungültige Eingabe";
        QTest::newRow("Brazilian Portuguese") << "pt_BR.UTF-8"
                                              << "Pasta de instalação do Kavra"
                                              << "Entrada inválida";
        QTest::newRow("C") << "C.UTF-8"
                           << "Kavra Installation Directory"
                           << "Invalid input";
        QTest::newRow("a language not shipped") << "ja_JP.UTF-8"
                                                << "Kavra Installation Directory"
                                                << "Invalid input";
    }
    void theSystemsLanguageChoosesTheTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, promptTitle);
        QFETCH(QString, boxTitle);
        XvfbSession x;
        QVERIFY2(x.start(), qPrintable(x.error()));
        QProcessEnvironment environment = x.environment();
        for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(variable));
        environment.insert(QStringLiteral("LANG"), language);

        QProcess app;
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(applicationBinaryPath(), QStringList());
        QVERIFY(app.waitForStarted());
        const QString prompt = x.waitForWindow(titlePattern(promptTitle));
        QVERIFY2(!prompt.isEmpty(), qPrintable(promptTitle + QStringLiteral(" never appeared")));
        QVERIFY(x.focusAndType(prompt, {QStringLiteral("Return")}));
        QVERIFY2(!x.waitForWindow(titlePattern(boxTitle)).isEmpty(),
                 qPrintable(boxTitle + QStringLiteral(" never appeared")));
        app.kill();
        app.waitForFinished();
    }
};

VODAVI_TEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
