/*
 * Opens a library with dlopen on construction and looks up its functions. It remembers whether
 * every lookup succeeded, so IsLoaded reports both a failed open and a missing symbol.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>
#include <utility>

namespace riz {

SharedLibrary::SharedLibrary(std::string fileName) : m_fileName(std::move(fileName)) {
    m_handle = dlopen(m_fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* SharedLibrary::Symbol(const char* name) {
    void* symbol = m_handle ? dlsym(m_handle, name) : nullptr;
    // Once a lookup fails, m_complete stays false even if later lookups succeed.
    m_complete = m_complete && symbol;
    return symbol;
}

std::string SharedLibrary::MissingText(const std::string& purpose) const {
    return "Die Systembibliothek \"" + m_fileName +
           "\" fehlt oder ist unvollständig; ohne sie ist " + purpose + " nicht möglich.";
}

} // namespace riz
