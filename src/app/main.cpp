#include "app/ApplicationIdentity.h"
#include "app/KavraVodavi.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setApplicationIdentity();

    KavraVodavi window;
    window.show();
    return application.exec();
}
