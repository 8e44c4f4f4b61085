#pragma once

struct RunReport;

/// What the result screens of a stage and of an endless climb read alike from the battle controller.
namespace finished_run {

/// The report for the server, less the fields that depend on the kind of run.
RunReport report();

/// Calls the task hook for what every run counts for. `reach` is a climb's height or the HP left after a stage.
void countForTasks(int reach);

}  // namespace finished_run
