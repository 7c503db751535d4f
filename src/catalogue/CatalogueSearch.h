#pragma once

class QLineEdit;
class QPushButton;
class QString;
class QTabWidget;

// The search field narrows every page of the catalogue, as the player types, to the mods whose
// name holds its text, ignoring case and accents; each page's title counts them meanwhile. Esc in
// the field clears a search rather than cancelling what is under way.
void offerCatalogueSearch(QLineEdit *field, QTabWidget *tabs, QPushButton *installButton);

// Narrows every page to the text, pages added since the last change included. A selected row that
// the search hides is no longer selected, so Install goes off; it is never turned on here, since
// the window may be busy.
void searchCatalogue(QTabWidget *tabs, QPushButton *installButton, const QString &text);
