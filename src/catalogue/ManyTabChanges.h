#pragma once

#include <QPointer>

class QTabWidget;
class QWidget;

// While it lives, tabs added, removed or retitled are laid out once, when it ends. Tabs on screen
// are all measured again at each change, so that a catalogue of thousands of categories took
// minutes, and a search that retitles them all seconds a keystroke; hidden ones wait until they
// are shown. The focus inside them comes back. Nested, the outermost one shows them again.
class ManyTabChanges
{
public:
    explicit ManyTabChanges(QTabWidget *tabs);
    ~ManyTabChanges();
    Q_DISABLE_COPY(ManyTabChanges)

private:
    QPointer<QTabWidget> tabs;
    QPointer<QWidget> focused;
    bool hidHere;
};
