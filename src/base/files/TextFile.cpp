#include "TextFile.h"

#include <QFile>
#include <QTextStream>

bool readTextFile(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    *text = QTextStream(&file).readAll();
    return true;
}
