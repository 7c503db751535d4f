#include "CatalogueSearch.h"

#include "catalogue/CatalogueTab.h"
#include "catalogue/ManyTabChanges.h"
#include "catalogue/ModlistFilter.h"
#include "catalogue/ModlistTableLookup.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

// The window's Cancel has Esc as its shortcut while a job runs. Taking the key from the shortcut
// only while the field holds a search leaves Esc to Cancel everywhere else, an empty field too.
class ClearOnEscape : public QObject
{
public:
    explicit ClearOnEscape(QLineEdit *field) : QObject(field), field(field) { }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier
            || field->text().isEmpty())
            return false;
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        else
            field->clear();
        return true;
    }

private:
    QLineEdit *field;
};

} // namespace

void offerCatalogueSearch(QLineEdit *field, QTabWidget *tabs, QPushButton *installButton)
{
    field->installEventFilter(new ClearOnEscape(field));
    QObject::connect(
        field, &QLineEdit::textChanged, tabs,
        [tabs, installButton](const QString &text) { searchCatalogue(tabs, installButton, text); });
}

void searchCatalogue(QTabWidget *tabs, QPushButton *installButton, const QString &text)
{
    const ManyTabChanges retitling(tabs);
    for (int page = 0; page < tabs->count(); ++page) {
        // A page never searched needs no filter to show all its rows.
        QWidget *category = tabs->widget(page);
        ModlistFilter *rows =
            text.isEmpty() ? madeRowsOfPage(category) : catalogueRowsOfPage(category);
        if (!rows)
            continue;
        rows->setSearchText(text);
        showCatalogueTabTitle(
            tabs, page, rows->searching() ? std::optional<int>(rows->rowCount()) : std::nullopt);
    }
    const QTableView *shown = currentModlistTable(tabs);
    if (shown && shown->selectionModel() && !shown->selectionModel()->hasSelection())
        installButton->setEnabled(false);
}
