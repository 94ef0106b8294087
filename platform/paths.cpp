/*
 * Builds a path beside the program's folder, and splits paths at the last '/' and at the last '.'
 * after it. Each path function takes its piece from SplitPath, whose views point into the caller's
 * text, and copies it into a new string. SplitString trims a list text and cuts it into pieces,
 * which it appends to the caller's vector.
 */
#include "platform/paths.h"

#include "platform/folders.h"

namespace riz {

namespace {

struct PathParts {
    std::string_view folder; // up to and including the last '/'
    std::string_view name;
    std::string_view extension; // from the last point of the name on
};

PathParts SplitPath(std::string_view path) {
    PathParts parts;
    std::size_t lastSeparator = path.rfind('/');
    if (lastSeparator != std::string_view::npos) {
        parts.folder = path.substr(0, lastSeparator + 1);
        path.remove_prefix(lastSeparator + 1);
    }
    // The point is searched only after the folder is cut off, so "dir.v2/file" has no extension.
    // ".bashrc" gives an empty name and the extension ".bashrc".
    std::size_t lastPoint = path.rfind('.');
    if (lastPoint != std::string_view::npos) {
        parts.extension = path.substr(lastPoint);
        path = path.substr(0, lastPoint);
    }
    parts.name = path;
    return parts;
}

} // namespace

std::string GetProgramFilePath(std::string_view fileName, bool nameOnly) {
    std::string result = GetProgramFolder();
    if (nameOnly)
        result += GetFileNameFromPath(fileName);
    else
        result += fileName;
    return result;
}

std::string GetFileNameFromPath(std::string_view path) {
    PathParts parts = SplitPath(path);
    std::string result(parts.name);
    result += parts.extension;
    return result;
}

std::string GetFileTitleFromPath(std::string_view path) {
    return std::string(SplitPath(path).name);
}

std::string GetFolderFromPath(std::string_view path) {
    return std::string(SplitPath(path).folder);
}

int SplitString(char separator, std::string_view text, std::vector<std::string>& pieces) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    std::size_t first = text.find_first_not_of(whiteSpace);
    if (first != std::string_view::npos) {
        // First found a non-space character, so find_last_not_of finds one too. With ',' as
        // separator, "  a,,b " becomes "a,,b" and gives the pieces "a" and "b"; the empty piece
        // between the separators is skipped.
        text = text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
        while (!text.empty()) {
            std::size_t end = text.find(separator);
            std::string_view piece = text.substr(0, end);
            if (!piece.empty())
                pieces.emplace_back(piece);
            // A trailing separator leaves the text empty, which ends the loop without adding an
            // empty piece.
            if (end == std::string_view::npos)
                break;
            text.remove_prefix(end + 1);
        }
    }
    return static_cast<int>(pieces.size());
}

} // namespace riz
