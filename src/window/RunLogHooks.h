#pragma once

#include "jobs/Job.h"

class QStatusBar;

// What the window shows, copied into the run's log: every status line whoever showed it, and how
// each job ended.
void logStatusLines(QStatusBar *statusBar);
void logJobOutcome(const Job *job, JobResult result);
