#pragma once

#include "base/records/Mod.h"
#include "base/records/ModDetails.h"

#include <QList>
#include <QString>
#include <QVector>

class QJsonArray;

// One category of the catalogue: its tab's title, and its mods with their details, row for row.
struct CatalogueCategory
{
    QString name;
    QList<Mod> mods;
    QVector<ModDetails> details;
};

bool operator==(const CatalogueCategory &left, const CatalogueCategory &right);

// The category of a "name" and a "mods" array, each text within its bound (CatalogueBounds.h).
CatalogueCategory catalogueCategory(const QString &name, const QJsonArray &mods);

// A catalogue document's categories as the program shows them, read off the window's thread: the
// first ones up to their count, with their mods, in order, up to the count of mods in all; and
// what was left out, for the status line.
struct Catalogue
{
    QVector<CatalogueCategory> categories;
    int categoriesGiven = 0;
    int modsGiven = 0; // in every category, those left out with theirs included
    int modsShown = 0;
    bool modsCut = false; // mods of the categories shown were left out

    bool categoriesCut() const { return categoriesGiven > categories.size(); }
};

// The categories of the document's array. An element that is not an object is a category
// without a name or mods.
Catalogue catalogueFromJson(const QJsonArray &categories);
