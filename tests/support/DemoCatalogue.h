#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The demo catalogue of scripts/demo-catalogue in a folder of the test's: its sources, the game
// directory that goes with it, and the tree that vodavi-publish writes from its manifest.
class DemoCatalogue
{
public:
    explicit DemoCatalogue(const QString &folder) : folder(folder) { }

    QString sources() const { return folder + QStringLiteral("/sources"); }
    QString game() const { return folder + QStringLiteral("/Kavra Game"); }
    QString tree() const { return folder + QStringLiteral("/tree"); }

    // Makes the sources and the game directory. Returns what failed, or "".
    QString make() const;

    // Publishes the manifest into tree(), with the release given (none when empty) and the
    // options given to vodavi-publish. Returns what failed, or "".
    QString publish(const QJsonObject &release = QJsonObject(),
                    const QStringList &options = QStringList()) const;

    // Changes one bit in the middle of a file of the published tree, as a tampered mirror would.
    bool tamperWith(const QString &relativePath) const;

private:
    QString folder;
};
