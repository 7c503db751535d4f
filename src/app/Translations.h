#pragma once

#include <QLocale>

// The program's texts and Qt's own (the buttons of standard boxes) in the language given, the
// system's by default. English is the source, and stays wherever a language or one of its texts
// is missing; its own translation holds only its plural forms.
void installTranslations(const QLocale &language = QLocale::system());
