#pragma once

/// Lets the record store, which knows no engine, find resources, log and show message boxes through the game's.
/// Whoever reads a script calls this first; only the first call does anything.
void connectRecordStoreToEngine();
