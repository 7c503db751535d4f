#pragma once

#include "ui_ModDetailsPane.h"

#include <QPointer>
#include <QWidget>

class QTabWidget;

// Under the catalogue's tabs: the size and the notes of the mod selected on the current page, as
// the catalogue gives them, so that a player can read them before Install. The notes show as the
// installation's notes box shows them: plain text as written. Hidden while no row is selected and
// for a mod of which the catalogue tells neither.
class ModDetailsPane : public QWidget
{
    Q_OBJECT

public:
    explicit ModDetailsPane(QWidget *parent = nullptr);

    // Follows the tabs' current page and the selection of its table. Call it again once pages were
    // added; what it already follows it does not follow twice.
    void follow(QTabWidget *tabs);

private:
    void followCurrentTable();
    void showSelectedMod();

    Ui::ModDetailsPane ui;
    QPointer<QTabWidget> followedTabs;
};
