/*
 * Runs the given initialisation with GDK_GL set to "disable", then removes the variable; a value
 * the user set is left alone.
 */
#include "platform/ui/display_start.h"

#include <cstdlib>

namespace riz {

bool InitializeWithoutGl(const std::function<bool()>& initialize) {
    constexpr char kVariable[] = "GDK_GL";
    if (std::getenv(kVariable))
        return initialize();
    setenv(kVariable, "disable", 1);
    const bool initialized = initialize();
    unsetenv(kVariable);
    return initialized;
}

} // namespace riz
