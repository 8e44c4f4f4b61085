#pragma once

#include <string>

class LevelManage;

/// Lets the record store, which knows no engine, find resources, log and show message boxes through the game's.
/// Whoever reads a script calls this first; only the first call does anything.
void connectRecordStoreToEngine();

/// LevelManage::loadScript, with a report that names the file when it is missing, cut or damaged.
bool loadScriptOrReport(LevelManage& store, const std::string& file, bool fromWritable = false);
