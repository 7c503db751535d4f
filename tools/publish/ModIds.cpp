/*
 * Checks every mod id in catalogue order and throws at the first one that breaks a rule. checkOne
 * tests each id on its own. firstUse then maps the lowercased form of each id to the place where
 * it first appeared, which catches repeats.
 */
#include "ModIds.h"

#include "PublishError.h"

#include <QHash>
#include <QRegularExpression>

namespace {

QString describe(const ModSource &mod)
{
    return QStringLiteral("mod id \"%1\" at %2").arg(mod.id, mod.where);
}

void checkOne(const ModSource &mod)
{
    // The pattern is compiled once; anchoring it makes the whole id match, so "a/b" or an empty id
    // fails.
    static const QRegularExpression safeId(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9._-]+")));
    if (!safeId.match(mod.id).hasMatch())
        throw PublishError(describe(mod)
                           + QStringLiteral(": ids may only hold the letters A-Z and a-z, digits, "
                                            "\".\", \"_\" and \"-\"; at least one of them"));
    // Dots pass the pattern, so these two names need their own test.
    if (mod.id == QLatin1String(".") || mod.id == QLatin1String(".."))
        throw PublishError(describe(mod) + QStringLiteral(": \".\" and \"..\" name folders"));
    // The test ignores case, so "Mod-Loader" is refused too.
    if (mod.id.compare(QLatin1String("mod-loader"), Qt::CaseInsensitive) == 0)
        throw PublishError(describe(mod)
                           + QStringLiteral(": \"mod-loader\" is reserved for the mod loader"));
}

} // namespace

void checkModIds(const QVector<CategorySource> &categories)
{
    QHash<QString, QString> firstUse;
    for (const CategorySource &category : categories) {
        for (const ModSource &mod : category.mods) {
            checkOne(mod);
            // "Foo" at categories[0].mods[0] followed by "foo" at categories[1].mods[2] fails with
            // "already used at categories[0].mods[0]". checkOne runs first, so a badly formed id
            // is reported for its form rather than as a repeat.
            const QString key = mod.id.toLower();
            const auto earlier = firstUse.constFind(key);
            if (earlier != firstUse.constEnd())
                throw PublishError(
                    describe(mod) + QStringLiteral(": already used at ") + *earlier
                    + QStringLiteral(" (ids that differ only in case count as the same)"));
            firstUse.insert(key, mod.where);
        }
    }
}
