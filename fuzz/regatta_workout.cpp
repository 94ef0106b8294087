#include "fuzz/workouts.h"
#include "platform/errors.h"
#include "regatta/document/regatta_file.h"

namespace workout {

void RegattaFile(Input bytes) {
    RegattaFileContent content;
    try {
        content = ::RegattaFile::Load(bytes);
    } catch (const riz::Error&) {
        return; // refused with the archive's error or the program's text
    }
    const std::vector<std::uint8_t> stored =
        ::RegattaFile::Store(content.regatta, content.viewStates);
    RegattaFileContent again;
    try {
        again = ::RegattaFile::Load(stored);
    } catch (const riz::Error&) {
        CheckInputHandling(false, "a stored regatta file does not load");
    }
    CheckInputHandling(::RegattaFile::Store(again.regatta, again.viewStates) == stored,
                       "a regatta loaded again stores other bytes");
}

} // namespace workout
