// Plandor's element dialogs and the translations dialog, installed into a
// layout document as its edit and translations hooks.
#pragma once

class CReportDoc;
class wxWindow;

// From now on the document opens the element dialogs and the translations
// dialog with `parent` as their parent window. `parent` must outlive the
// document's use of the hooks.
void InstallElementDialogs(CReportDoc& doc, wxWindow* parent);
