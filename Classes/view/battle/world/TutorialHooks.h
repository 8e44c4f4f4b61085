#pragma once

class LadderLayer;

/// The places in a course at which the tutorial pauses the run and explains something. The panel that it shows
/// resumes the run.
namespace tutorialhook {

/// Acts on the step that the tutorial list's next code carries.
void beforeFetch(LadderLayer& ladders);
/// Acts on the name of the set that the main list gives next.
void afterFetch(LadderLayer& ladders);

}  // namespace tutorialhook
