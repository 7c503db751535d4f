/*
 * Turns a JSON array of categories into a Catalogue. Names are cut to their bound, and mods are
 * taken from the start of each category until the total shared by all categories runs out.
 * Everything given is counted, so the status line can say what was left out.
 */
#include "Catalogue.h"

#include "base/records/CatalogueBounds.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

bool operator==(const CatalogueCategory &left, const CatalogueCategory &right)
{
    return left.name == right.name && left.mods == right.mods && left.details == right.details;
}

namespace {

CatalogueCategory firstModsOf(const QString &name, const QJsonArray &mods, int count)
{
    CatalogueCategory category;
    category.name = cutToBound(name, CatalogueBounds::nameLength);
    // Mods and details grow together, so row i of each comes from the same JSON element.
    category.mods.reserve(count);
    category.details.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QJsonValue mod = mods.at(i);
        category.mods.append(modFromJson(mod));
        category.details.append(modDetailsFromJson(mod));
    }
    return category;
}

} // namespace

CatalogueCategory catalogueCategory(const QString &name, const QJsonArray &mods)
{
    return firstModsOf(name, mods, mods.size());
}

Catalogue catalogueFromJson(const QJsonArray &categories)
{
    Catalogue catalogue;
    catalogue.categoriesGiven = categories.size();
    for (int i = 0; i < categories.size(); ++i) {
        const QJsonObject category = categories.at(i).toObject();
        const QJsonArray mods = category.value(QLatin1String("mods")).toArray();
        catalogue.modsGiven += mods.size();
        // Categories past the bound still add their mods to modsGiven before they are skipped.
        if (i >= CatalogueBounds::categories)
            continue;
        // With 199,990 mods already shown, a category of 30 shows 10 and sets modsCut; each later
        // category shows 0 and still gets its tab.
        const int shown = qMin(mods.size(), CatalogueBounds::mods - catalogue.modsShown);
        catalogue.modsCut = catalogue.modsCut || shown < mods.size();
        catalogue.modsShown += shown;
        catalogue.categories.append(
            firstModsOf(category.value(QLatin1String("name")).toString(), mods, shown));
    }
    return catalogue;
}
