#pragma once

class KavraVodavi;
class QJsonArray;
class QString;

// Shows one catalogue category as a new page of the window's tabs, its Install button following
// the page's selection. The model is set only after the page was added: adding the first page
// runs the tab-change rule, which must find no selection model yet.
void addCatalogueTab(KavraVodavi *window, const QString &title, const QJsonArray &mods);
