#pragma once

/// The hand-over from the home screens to the battle controller: the hero and its bonuses, the buddy cards, the items,
/// the controls and the starting HP. Call one of the `for` functions before a battle scene is created, since the scene
/// reads these values while it is built.
namespace battlesetup {

inline constexpr int kNoHelpCard = 0;

/// A stage has no items and begins at score 0.
void forStage(int helpCard = kNoHelpCard);
/// A climb begins at the chapter's score and uses up the best item of each kind that the player holds.
void forChapter(int chapter, int helpCard);
/// A PvP race has neither items nor a friend's buddy.
void forRace();

/// The score that a climb from this chapter begins with.
int beginScore(int chapter);

/// These two set the kind of run and replace the running scene with its battle.
void enterStage(int stageNumber);
void enterChapter(int chapter);

}  // namespace battlesetup
