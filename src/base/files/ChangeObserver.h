#pragma once

// Every change that an installation or an uninstall makes on the disk calls noteChange() once it
// is made. The program sets no observer; the crash tests set one that ends the process after a
// given number of changes, so that every instant of the real code path can be tried.
using ChangeObserver = void (*)();

void setChangeObserver(ChangeObserver observer);
void noteChange();
