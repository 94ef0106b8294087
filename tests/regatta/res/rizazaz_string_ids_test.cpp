// Every string id of Rizazaz names one text. The ids are declared in blocks
// beside the code that loads them (IDS_ enumerators, kIds constants), and a
// text loaded under an id another block uses shows the other block's text.
// So the test reads every declaration from the sources, where a new block is
// found without being listed anywhere.
#include "regatta/data/hms_mms_dialog_model.h"
#include "regatta/database/sailor_database_model.h"
#include "regatta/print/certificates.h"
#include "regatta/res/rizazaz_strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The declared ids by value, each with the names declared for it.
using StringIds = std::map<unsigned long, std::vector<std::string>>;

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string WithoutLineComments(const std::string& text) {
    return std::regex_replace(text, std::regex("//[^\n]*"), "");
}

std::optional<unsigned long> IntegerLiteral(const std::string& text) {
    static const std::regex literal(R"(\s*(0[xX][0-9a-fA-F]+|[0-9]+)[uU]?\s*)");
    std::smatch match;
    if (!std::regex_match(text, match, literal))
        return std::nullopt;
    return std::stoul(match[1].str(), nullptr, 0);
}

void AddId(StringIds& ids, unsigned long value, const std::string& name) {
    std::vector<std::string>& names = ids[value];
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

// The IDS_ enumerators of one enum body: a value is a literal or follows the
// one before it. Any other value fails the test, so that it is never skipped.
void AddEnumerators(StringIds& ids, const std::string& body, const std::string& file) {
    static const std::regex enumerator(R"(^\s*(\w+)\s*(?:=\s*([\s\S]*))?$)");
    std::stringstream items(WithoutLineComments(body));
    std::optional<unsigned long> next;
    for (std::string item; std::getline(items, item, ',');) {
        std::smatch match;
        if (item.find_first_not_of(" \t\r\n") == std::string::npos)
            continue;
        if (!std::regex_match(item, match, enumerator)) {
            ADD_FAILURE() << file << ": cannot read the enumerator \"" << item << '"';
            return;
        }
        const std::string name = match[1].str();
        std::optional<unsigned long> value =
            match[2].matched ? IntegerLiteral(match[2].str()) : next;
        if (!value) {
            ADD_FAILURE() << file << ": cannot read the value of " << name;
            return;
        }
        if (name.starts_with("IDS_"))
            AddId(ids, *value, name);
        next = *value + 1;
    }
}

// Every string id declared in the sources under `folder`.
StringIds DeclaredStringIds(const fs::path& folder) {
    static const std::regex enumBlock(
        R"(\benum\s+(?:class\s+)?\w*\s*(?::\s*[\w:]+\s*)?\{([^}]*)\})");
    static const std::regex constant(R"(\bconstexpr\s+unsigned\s+(kIds\w*)\s*=\s*(\w+)\s*;)");
    StringIds ids;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        const std::string text = ReadText(entry.path());
        const std::string file = entry.path().lexically_relative(folder).string();
        for (std::sregex_iterator it(text.begin(), text.end(), enumBlock), end; it != end; ++it)
            if ((*it)[1].str().find("IDS_") != std::string::npos)
                AddEnumerators(ids, (*it)[1].str(), file);
        for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it) {
            const std::optional<unsigned long> value = IntegerLiteral((*it)[2].str());
            if (value)
                AddId(ids, *value, (*it)[1].str());
            else
                ADD_FAILURE() << file << ": cannot read the value of " << (*it)[1].str();
        }
    }
    return ids;
}

const StringIds& RizazazStringIds() {
    static const StringIds ids = DeclaredStringIds(fs::path(RIZ_SOURCE_FOLDER) / "regatta");
    return ids;
}

bool IsDeclaredAs(unsigned long id, const std::string& name) {
    const auto found = RizazazStringIds().find(id);
    return found != RizazazStringIds().end() &&
           std::find(found->second.begin(), found->second.end(), name) != found->second.end();
}

} // namespace

// The reading itself: explicit values, values that follow the one before,
// values on the next line, in blocks of four libraries, as the compiler sees them.
TEST(RizazazStringIdsTest, ReadsTheDeclaredValues) {
    const std::pair<unsigned long, const char*> declared[] = {
        {IDS_APP_NAME, "IDS_APP_NAME"},
        {IDS_NEWER_FILE_VERSION, "IDS_NEWER_FILE_VERSION"},
        {IDS_HMS_TOO_MANY_SAILORS, "IDS_HMS_TOO_MANY_SAILORS"},
        {IDS_SAILDB_SAVE_FAILED, "IDS_SAILDB_SAVE_FAILED"},
        {IDS_SAILDB_COLUMN_CLUB, "IDS_SAILDB_COLUMN_CLUB"},
        {IDS_CERTIFICATE_ALL, "IDS_CERTIFICATE_ALL"},
        {IDS_CERTIFICATE_COMPLETE, "IDS_CERTIFICATE_COMPLETE"},
    };
    for (const auto& [id, name] : declared)
        EXPECT_TRUE(IsDeclaredAs(id, name)) << name << " = " << id;
}

TEST(RizazazStringIdsTest, EveryIdNamesOneText) {
    for (const auto& [id, names] : RizazazStringIds()) {
        std::string joined;
        for (const std::string& name : names)
            joined += " " + name;
        EXPECT_EQ(names.size(), 1u) << "string id " << id << " is declared as" << joined;
    }
}
