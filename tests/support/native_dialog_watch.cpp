/*
 * Watches the native GTK dialogs that the code under test opens modally. A wxModalDialogHook
 * notices each dialog of the watched class as it enters its modal loop and starts a 20 ms timer
 * that fires inside that loop. On each tick the timer calls a look function, until the function
 * reports that it has read and ended the dialog or a deadline passes. Each Watch function wraps a
 * call that opens dialogs and collects what every dialog showed, reading GTK widgets through the
 * dialog's handle. ScopedDesktopFolders points the documents folder and the working directory at
 * temporary folders while it lives.
 */
#include "tests/support/native_dialog_watch.h"

#include "tests/support/test_environment.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace riz::test {

namespace {

// Looks at each modal dialog of class T from a timer in the dialog's own
// event loop until `look` answers true (it ends the dialog then), or until a
// generous deadline, when it fails the test and cancels the dialog.
template <class T> class ModalDialogWatch : public wxModalDialogHook, public wxTimer {
public:
    explicit ModalDialogWatch(std::function<bool(T&)> look) : m_look(std::move(look)) {
        Register();
    }
    ~ModalDialogWatch() override { Unregister(); }

private:
    int Enter(wxDialog* dialog) override {
        // wxDynamicCast gives null for other classes, so those dialogs pass unwatched. Returning
        // wxID_NONE lets every dialog show normally. Each new dialog of the class replaces
        // m_dialog, so only one is watched at a time.
        if ((m_dialog = wxDynamicCast(dialog, T))) {
            m_deadline = std::chrono::steady_clock::now() + kGenerousWait;
            Start(20);
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
    void Notify() override {
        // The look answers false while the dialog is not ready yet, and the timer keeps firing
        // every 20 ms.
        if (m_look(*m_dialog))
            Stop();
        else if (std::chrono::steady_clock::now() >= m_deadline) {
            Stop();
            ADD_FAILURE() << "the dialog never showed what the test waited for";
            // A cancel response through GTK ends the modal loop, so a failed test does not hang on
            // the dialog.
            gtk_dialog_response(GTK_DIALOG(m_dialog->GetHandle()), GTK_RESPONSE_CANCEL);
        }
    }

    std::function<bool(T&)> m_look;
    T* m_dialog = nullptr;
    std::chrono::steady_clock::time_point m_deadline;
};

std::string Text(const char* text) {
    return text ? text : "";
}

// gtk_container_forall also visits internal children, such as a chooser's inner widgets. The
// widget comes before its children.
void CollectWidgets(GtkWidget* widget, std::vector<GtkWidget*>& widgets) {
    widgets.push_back(widget);
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer list) {
                CollectWidgets(child, *static_cast<std::vector<GtkWidget*>*>(list));
            },
            &widgets);
}

ShownFontChooser ReadFontChooser(GtkWidget* chooser) {
    ShownFontChooser shown;
    if (PangoFontDescription* font = gtk_font_chooser_get_font_desc(GTK_FONT_CHOOSER(chooser))) {
        shown.family = Text(pango_font_description_get_family(font));
        // Pango sizes are in PANGO_SCALE units, 1024 per point, so 12288 reads as 12 pt.
        shown.points = pango_font_description_get_size(font) / double(PANGO_SCALE);
        pango_font_description_free(font);
    }
    GtkWidget* select = gtk_dialog_get_widget_for_response(GTK_DIALOG(chooser), GTK_RESPONSE_OK);
    // canSelect is false when the dialog has no OK button or the button is greyed.
    shown.canSelect = select && gtk_widget_is_sensitive(select);
    return shown;
}

// The family as a click into the chooser's list picks it.
void PickFamily(GtkWidget* chooser, const char* family) {
    // The getter returns a copy. Setting the family on the copy and handing it back is what
    // changes the chooser; the copy is freed afterwards.
    PangoFontDescription* font = gtk_font_chooser_get_font_desc(GTK_FONT_CHOOSER(chooser));
    // On failure, ASSERT_NE returns from this function and leaves the chooser as it was.
    ASSERT_NE(font, nullptr) << "no font selected to pick another family for";
    pango_font_description_set_family(font, family);
    gtk_font_chooser_set_font_desc(GTK_FONT_CHOOSER(chooser), font);
    pango_font_description_free(font);
}

// The size as the user enters it in the chooser's size field.
void EnterSize(GtkWidget* chooser, double points) {
    // The first spin button in pre-order is taken as the size field.
    const std::vector<GtkWidget*> widgets = WidgetsInside(chooser);
    const auto field = std::find_if(widgets.begin(), widgets.end(),
                                    [](GtkWidget* widget) { return GTK_IS_SPIN_BUTTON(widget); });
    ASSERT_NE(field, widgets.end()) << "the chooser has no size field";
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(*field), points);
}

} // namespace

ScopedDesktopFolders::ScopedDesktopFolders()
    : documents(MakeTempFolder() + "/Dokumente"), working(MakeTempFolder()),
      m_strUserDirs(std::string(std::getenv("XDG_CONFIG_HOME")) + "/user-dirs.dirs"),
      m_strOldWorking(std::filesystem::current_path().string()) {
    std::filesystem::create_directories(documents);
    std::filesystem::create_directories(std::filesystem::path(m_strUserDirs).parent_path());
    // Writes a user-dirs.dirs line under XDG_CONFIG_HOME that names `documents` as the documents
    // folder. The destructor removes the file and restores the old working directory; the
    // temporary folders stay.
    std::ofstream(m_strUserDirs) << "XDG_DOCUMENTS_DIR=\"" << documents << "\"\n";
    std::filesystem::current_path(working);
}

ScopedDesktopFolders::~ScopedDesktopFolders() {
    std::filesystem::current_path(m_strOldWorking);
    std::filesystem::remove(m_strUserDirs);
}

// GoogleTest uses these PrintTo overloads to show values in its failure messages.
void PrintTo(const ShownFileDialog& shown, std::ostream* out) {
    *out << "{\"" << shown.title << "\", " << shown.folder << "}";
}

std::vector<ShownFileDialog> WatchFileDialogs(const std::function<void()>& open) {
    std::vector<ShownFileDialog> shown;
    // Waits until the chooser reports a current folder, then records the title and the folder and
    // cancels, so `open` can go on. This gives one entry per dialog opened.
    ModalDialogWatch<wxFileDialog> watch([&](wxFileDialog& dialog) {
        GtkWidget* chooser = static_cast<GtkWidget*>(dialog.GetHandle());
        gchar* folder = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(chooser));
        if (!folder)
            return false;
        shown.push_back({Text(gtk_window_get_title(GTK_WINDOW(chooser))), folder});
        g_free(folder);
        dialog.EndModal(wxID_CANCEL);
        return true;
    });
    open();
    return shown;
}

std::vector<std::string> WatchFontSamples(const std::function<void()>& open) {
    std::vector<std::string> samples;
    // Waits until the chooser is visible, keeps its preview text (empty when there is none) and
    // cancels.
    ModalDialogWatch<wxFontDialog> watch([&](wxFontDialog& dialog) {
        GtkWidget* chooser = static_cast<GtkWidget*>(dialog.GetHandle());
        if (!gtk_widget_get_visible(chooser))
            return false;
        gchar* sample = gtk_font_chooser_get_preview_text(GTK_FONT_CHOOSER(chooser));
        samples.push_back(Text(sample));
        g_free(sample);
        gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
        return true;
    });
    open();
    return samples;
}

std::vector<GtkWidget*> WidgetsInside(GtkWidget* widget) {
    std::vector<GtkWidget*> widgets;
    CollectWidgets(widget, widgets);
    return widgets;
}

void PrintTo(const ShownFontChooser& shown, std::ostream* out) {
    *out << "{\"" << shown.family << "\" " << shown.points << " pt, select button "
         << (shown.canSelect ? "sensitive" : "greyed") << "}";
}

std::vector<ShownFontChooser> ChooseInFontDialogs(const std::function<void()>& open,
                                                  const FontChoice& choice) {
    std::vector<ShownFontChooser> shown;
    // A greyed select button cancels the dialog at once. Otherwise a size above zero is entered, a
    // non-null family is picked, and select is pressed.
    ModalDialogWatch<wxFontDialog> watch([&](wxFontDialog& dialog) {
        GtkWidget* chooser = static_cast<GtkWidget*>(dialog.GetHandle());
        if (!gtk_widget_get_visible(chooser))
            return false;
        shown.push_back(ReadFontChooser(chooser));
        GtkWidget* select =
            gtk_dialog_get_widget_for_response(GTK_DIALOG(chooser), GTK_RESPONSE_OK);
        if (!shown.back().canSelect) {
            gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
            return true;
        }
        if (choice.points > 0)
            EnterSize(chooser, choice.points);
        if (choice.family)
            PickFamily(chooser, choice.family);
        // Sensitivity is read again because the entered values may have greyed the button.
        if (gtk_widget_is_sensitive(select))
            gtk_button_clicked(GTK_BUTTON(select));
        else
            gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
        return true;
    });
    open();
    return shown;
}

MessageDialogWatch::MessageDialogWatch()
    : m_watch(std::make_unique<ModalDialogWatch<wxMessageDialog>>([this](wxMessageDialog& dialog) {
          GtkWidget* box = static_cast<GtkWidget*>(dialog.GetHandle());
          if (!gtk_widget_get_mapped(box))
              return false;
          m_texts.push_back(dialog.GetMessage().utf8_string());
          gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
          return true;
      })) {}

// Defining the destructor here, where ModalDialogWatch is complete, lets the unique_ptr delete it.
MessageDialogWatch::~MessageDialogWatch() = default;

} // namespace riz::test
