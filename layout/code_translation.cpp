/*
 * Keeps the single installed translation table in a file-local pointer that is not owned. Setting
 * swaps it in and returns the previous one.
 */
#include "layout/code_translation.h"

#if RIZ_LAYOUT_EDITOR

namespace {
const CodeTranslation* g_installedTranslation = nullptr;
} // namespace

const CodeTranslation* SetCodeTranslation(const CodeTranslation* table) {
    const CodeTranslation* previous = g_installedTranslation;
    g_installedTranslation = table;
    return previous;
}

const CodeTranslation* GetCodeTranslation() {
    return g_installedTranslation;
}

#endif
