// Rizazaz's settings: every key of its profile (sections "Rizazaz", "Online",
// "Layout", "Database", "PrintFinal", "MainBar" and the scoring systems'
// defaults) written once here, with its default, a
// getter and a setter. The program-wide settings (automatic save, print and
// upload, group filling, ranking-list names, view font, FTP access) are read
// into the object by Load() and kept there; every setter writes through to
// the profile, so the profile always holds what the object holds. All other
// keys are read from the profile on every call. Window-free.
#pragma once

#include "regatta/data/regatta_settings.h"
#include "regatta/settings/layout_choice.h"
#include "regatta/settings/print_layout.h"

#include <optional>
#include <string>
#include <string_view>

class PasswordStore;

// The key of section "Layout" for a print kind.
std::string_view GetLayoutKey(PrintLayout kind);

// The age classes that the prints and the export take.
struct PrintClasses {
    bool all = true;
    bool senior = false;
    bool junior = false;
};

class RizazazSettings : public RegattaSettings {
public:
    // `passwords` keeps the FTP password (not owned; must outlive this).
    explicit RizazazSettings(PasswordStore& passwords);

    // Reads the program-wide settings from the profile and the password store.
    void Load();

    // Section "Rizazaz".
    bool GetAutoSave() const { return m_bAutoSave; }
    void SetAutoSave(bool value);
    bool GetAutoPrintAll() const { return m_bAutoPrintAll; }
    void SetAutoPrintAll(bool value);
    bool GetFillA() const override { return m_bFillA; }
    void SetFillA(bool value);
    const std::string& GetRank1Text() const { return m_strRank1Text; }
    void SetRank1Text(const std::string& value);
    const std::string& GetRank2Text() const { return m_strRank2Text; }
    void SetRank2Text(const std::string& value);
    const std::string& GetViewFontName() const { return m_strViewFontName; }
    // Tenths of a point; a stored height outside 1 to 1,000 points reads as
    // the default, 11 points.
    int GetViewFontHeight() const;
    void SetViewFont(const std::string& name, int height);
    // Folder of the last opened or saved regatta or export, ending with '/'.
    std::string GetLastDir() const;
    void SetLastDir(const std::string& folder);
    bool GetAutoPrint() const;
    void SetAutoPrint(bool value);
    // "SimpleScore".
    int GetPointScheme() const override;
    void SetPointScheme(int scheme) override;

    // Key "Discard" of the scoring system's section ("FLEET_SYSTEM",
    // "MMS_SYSTEM", "HMS_SYSTEM"); nothing for other types.
    std::optional<std::string> GetDiscardTable(int systemType) const override;
    void SetDiscardTable(int systemType, const std::string& text) override;

    // Section "Online". The password never reaches the profile.
    const std::string& GetServer() const { return m_strServer; }
    const std::string& GetUserName() const { return m_strUserName; }
    const std::string& GetPassword() const { return m_strPassword; }
    void SetFtpAccess(const std::string& server, const std::string& user,
                      const std::string& password);
    bool GetAutoUpdate() const { return m_bAutoUpdate; }
    void SetAutoUpdate(bool value);

    // Section "Layout": file names (absolute, or relative to the layout
    // folder) and the age classes printed.
    std::string GetLayoutName(PrintLayout kind) const;
    void SetLayoutName(PrintLayout kind, const std::string& name);
    bool GetPrintAll() const;
    void SetPrintAll(bool value);
    bool GetPrintSenior() const;
    void SetPrintSenior(bool value);
    bool GetPrintJunior() const;
    void SetPrintJunior(bool value);
    PrintClasses GetPrintClasses() const;

    // The values of the layouts dialog; setting writes all twelve: the eight
    // layout names in the order of kAllPrintLayouts, "PrintAll",
    // "PrintSenior", "PrintJunior", then the database file.
    LayoutChoice GetLayoutChoice() const;
    void SetLayoutChoice(const LayoutChoice& choice);

    // Section "Database": the sailor database file as stored ("SailDB.DAT"
    // when unset).
    std::string GetDatabaseFile() const;
    void SetDatabaseFile(const std::string& name);

    // Section "PrintFinal": choices of the final-standings print.
    bool GetPrintFinalComplete() const;
    void SetPrintFinalComplete(bool value);
    bool GetPrintFinalRanking1() const;
    void SetPrintFinalRanking1(bool value);
    bool GetPrintFinalRanking2() const;
    void SetPrintFinalRanking2(bool value);

    // Section "MainBar": whether the tool bar ("ToolBar") and the status bar
    // ("StatusBar") are shown, both by default.
    bool GetToolBarShown() const;
    void SetToolBarShown(bool value);
    bool GetStatusBarShown() const;
    void SetStatusBarShown(bool value);

    // For each print kind whose layout name is empty while `layoutFolder`
    // holds the bundled layout of that kind, names that file (a name the
    // user has set is never changed).
    void ApplyBundledLayouts(const std::string& layoutFolder);
    // The file name of the bundled layout of a print kind ("<key>.rep").
    static std::string GetBundledLayoutName(PrintLayout kind);

private:
    static constexpr int kDefaultViewFontHeight = 110;

    PasswordStore& m_passwords;
    bool m_bAutoSave = true;
    bool m_bAutoPrintAll = true;
    bool m_bFillA = false;
    std::string m_strRank1Text = "Rangliste 1";
    std::string m_strRank2Text = "Rangliste 2";
    std::string m_strViewFontName = "Arial";
    int m_nViewFontHeight = kDefaultViewFontHeight;
    std::string m_strServer;
    std::string m_strUserName;
    std::string m_strPassword;
    bool m_bAutoUpdate = false;
};
