#include "regatta/data/score_system_editor.h"

namespace {
ScoreSystemEditor* g_editor = nullptr;
}

void SetScoreSystemEditor(ScoreSystemEditor* editor) {
    g_editor = editor;
}

ScoreSystemEditor* GetScoreSystemEditor() {
    return g_editor;
}
