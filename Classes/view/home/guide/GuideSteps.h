#pragma once

#include <string>
#include <vector>

/// One row of the home tutorial's table: what some guide ids show, and whether they store the progress.
struct GuideStep {
    enum class Checkpoint {
        kNone,
        kAdvancing,  ///< the player and the server both go on to `storedId`
        kLookAhead,  ///< only the server does: a restart resumes after this step
        kResume,     ///< the server stores the step itself, and the main menu rewinds from it after a restart
    };

    std::vector<int> ids;
    const char* layout;
    Checkpoint checkpoint = Checkpoint::kNone;
    int storedId = 0;

    static const std::vector<GuideStep>& all();
    /// Null for an id that shows nothing.
    static const GuideStep* find(int guideId, int oldGuideId);
};
