#pragma once

#include <string>

/// Lets the record store, which knows no engine, find resources, log and show message boxes through the game's.
/// Whoever reads a script calls this first; only the first call does anything.
void connectRecordStoreToEngine();

/// The record store's own error boxes do not say which file is at fault.
void reportUnusableScript(const std::string& file);
