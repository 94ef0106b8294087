// A system library opened when a command first needs it (dlopen), so that the
// programs' start does not pay for libraries only one command uses. It stays
// loaded until the program ends: it may have registered types or started
// threads that outlive any one use.
#pragma once

#include <string>

namespace riz {

class SharedLibrary {
public:
    // Opens the library by its file name (e.g. "libcurl.so.4"); see IsLoaded.
    explicit SharedLibrary(std::string fileName);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // False when the library could not be opened or lacked a function asked for.
    bool IsLoaded() const { return m_handle != nullptr && m_complete; }

    // The function `name` as the type of its declaration, e.g.
    // `Function<decltype(curl_easy_init)>("curl_easy_init")`; null when the
    // library could not be opened or lacks it.
    template <class F> F* Function(const char* name) { return reinterpret_cast<F*>(Symbol(name)); }

    // German text for the user: the library is missing (or incomplete) and
    // `purpose` (e.g. "das Hochladen") cannot work without it.
    std::string MissingText(const std::string& purpose) const;

private:
    void* Symbol(const char* name);

    std::string m_fileName;
    void* m_handle = nullptr;
    bool m_complete = true;
};

} // namespace riz

// `library`'s function `name`, typed by its declaration in the library's header.
#define RIZ_LIBRARY_FUNCTION(library, name) (library).Function<decltype(name)>(#name)
