// The five files of the live upload, built from the copied regatta: each is
// one line of JSON (pretty mode off), UTF-8. Window-free.
#pragma once

#include <array>

class JsonWriter;
struct UploadRegatta;

enum class UploadFile { Regatta, Sailors, Points, Calls, Turns };
inline constexpr std::array<UploadFile, 5> kUploadFiles = {UploadFile::Regatta, UploadFile::Sailors,
                                                           UploadFile::Points, UploadFile::Calls,
                                                           UploadFile::Turns};

// "regatta.json", "sailors.json", "points.json", "calls.json", "turns.json".
const char* GetUploadFileName(UploadFile file);

// Writes the whole content of one file.
void WriteUploadFile(UploadFile file, const UploadRegatta& regatta, JsonWriter& writer);
