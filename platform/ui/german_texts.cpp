#include "platform/ui/german_texts.h"

#include <wx/translation.h>

#include <clocale>
#include <cstdlib>
#include <libintl.h>

namespace riz {

namespace {

// gettext translates nothing under the message locale "C" and takes the
// language from LANGUAGE before the locale.
void UseGermanMessageLocale() {
    if (std::setlocale(LC_MESSAGES, "de_DE.UTF-8")) {
        // An English desktop's LANGUAGE list would win over the locale.
        unsetenv("LANGUAGE");
    } else {
        // Without a German locale any locale other than "C" lets LANGUAGE
        // choose; C.UTF-8 is always there.
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        setenv("LANGUAGE", "de", 1);
    }
    // The C library's own texts (strerror) as UTF-8, not cut down to the
    // ASCII of the C locale's character set.
    bind_textdomain_codeset("libc", "UTF-8");
}

} // namespace

void UseGermanTexts() {
    UseGermanMessageLocale();
    auto* translations = new wxTranslations;
    translations->SetLanguage(wxLANGUAGE_GERMAN);
    translations->AddStdCatalog();
    wxTranslations::Set(translations);
}

} // namespace riz
