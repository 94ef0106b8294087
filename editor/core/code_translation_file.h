// "Report.trn", the user's translations and explanations of the placeholder
// codes: an archive of the magic 1234, the record count and per record the
// code, translation and explanation as archive strings and the flags as an
// unsigned 32-bit number. The file is outside input: a damaged one loads
// nothing. It is written whole and atomically.
#pragma once

#include "editor/core/code_table.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Merges the records of a translation file's bytes into the table as they
// are read, in file order, so the last record of a code wins; false, with
// the table unchanged, when the bytes are damaged or cut short. Bytes behind
// the counted records are ignored.
bool MergeTranslationRecords(CCodeTable& table, std::span<const std::uint8_t> bytes);
// The bytes of a translation file holding every row of the table.
std::vector<std::uint8_t> TranslationFileBytes(const CCodeTable& table);

// $XDG_DATA_HOME/Vorlund/Plandor/Report.trn
std::string GetTranslationsPath();

// Reads a translation file and merges it into the table; false, with the
// table unchanged, when the file cannot be read or is damaged.
bool LoadTranslations(CCodeTable& table, const std::string& path);
// At start-up: the user's file, or when that does not load completely the
// "Report.trn" beside the program.
void LoadTranslationsAtStart(CCodeTable& table);
// Writes the whole table to `path` (atomically: a failed write leaves the
// old file whole); false with the German error text when that fails.
bool WriteTranslations(const CCodeTable& table, const std::string& path, std::string& error);
// Writes the table to GetTranslationsPath, creating its folders first.
bool SaveTranslations(const CCodeTable& table, std::string& error);
