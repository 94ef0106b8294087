// Runs under several desktop languages (one CTest test each, see
// CMakeLists.txt), with the texts set up as the programs' mains do: after
// the application object is made, before wx and GTK start.
#include "platform/numbers.h"
#include "platform/ui/german_texts.h"
#include "tests/support/gui_test_runner.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/intl.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

class GermanTextsApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void CollectColumnTitles(GtkWidget* widget, gpointer data) {
    auto* titles = static_cast<std::vector<std::string>*>(data);
    if (GTK_IS_TREE_VIEW(widget)) {
        GtkTreeView* view = GTK_TREE_VIEW(widget);
        for (int i = 0; GtkTreeViewColumn* column = gtk_tree_view_get_column(view, i); ++i)
            if (const char* title = gtk_tree_view_column_get_title(column))
                titles->push_back(title);
    }
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), CollectColumnTitles, data);
}

TEST(GermanTextsTest, GtksOwnDialogsSpeakGerman) {
    // The file list of the programs' file chooser: its headings are GTK's.
    wxFileDialog dialog(nullptr, "Öffnen");
    std::vector<std::string> titles;
    CollectColumnTitles(GTK_WIDGET(dialog.GetHandle()), &titles);
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Name", "Standort", "Größe", "Typ", "Letzte Änderung"}));
    // GTK's stock texts, as the font, colour, page set-up and print dialogs
    // take them.
    EXPECT_STREQ(g_dgettext("gtk30", "_Cancel"), "_Abbrechen");
    EXPECT_STREQ(g_dgettext("gtk30", "Paper Size"), "Papiergröße");
}

TEST(GermanTextsTest, WxAndSystemTextsSpeakGerman) {
    EXPECT_EQ(wxGetTranslation("Cancel"), wxString::FromUTF8("Abbrechen"));
    EXPECT_STREQ(std::strerror(EINVAL), "Das Argument ist ungültig");
}

TEST(GermanTextsTest, NumbersKeepTheirPoint) {
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char text[16];
    std::snprintf(text, sizeof text, "%g", 2.5);
    EXPECT_STREQ(text, "2.5");
    EXPECT_EQ(wxString::Format("%g", 2.5), "2.5");
    EXPECT_EQ(riz::FormatFixed(2.5, 2), "2.50");
}

} // namespace

int main(int argc, char** argv) {
    return riz::test::RunGuiTests(argc, argv, new GermanTextsApp, riz::UseGermanTexts);
}
