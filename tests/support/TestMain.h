#pragma once

#include "app/ApplicationIdentity.h"
#include "app/Translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

// Gives the test process its own HOME and XDG directories, so that settings and the cache never
// touch the developer's own, and trusts the test CA.
class TestIsolation
{
public:
    TestIsolation();

    QString root() const { return directory.path(); }

private:
    QTemporaryDir directory;
};

// Like QTEST_MAIN, with the isolation in place before the application object exists, and the
// application's identity and its English texts (their plural forms too) as a player whose language
// is not shipped has them.
#define VODAVI_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TestIsolation isolation;                                                                   \
        QApplication application(argc, argv);                                                      \
        setApplicationIdentity();                                                                  \
        installTranslations(QLocale::c());                                                         \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// The same without a GUI: for the tests of what runs without a display or a window.
#define VODAVI_CORE_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TestIsolation isolation;                                                                   \
        QCoreApplication application(argc, argv);                                                  \
        setApplicationIdentity();                                                                  \
        installTranslations(QLocale::c());                                                         \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
