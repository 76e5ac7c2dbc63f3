#pragma once

#include "data/DefinitionTable.h"

/// The tables that are loaded before login, each after those that it looks things up in while loading: texts, items,
/// the saved accounts' servers, and the gear crafts' tier count.
std::vector<DefinitionFile*> startupTables();
