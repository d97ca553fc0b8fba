// The shipped command help file: one section per list entry, each with one help text.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// messages is a list so that a second message in one section is seen instead of overwriting the
// first.
struct Section {
    std::string name;
    std::vector<std::string> messages;
};

// Takes off spaces and tabs only, as the caller has already removed the CR. For " a " the first
// and last positions are both 1, which gives a length of 1; text made up of blanks alone becomes
// empty.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool isMessageKey(const std::string& key) {
    static const std::string message = "message";
    if (key.size() != message.size())
        return false;
    // The equal length checked above keeps message[i] in range. tolower is undefined for negative
    // values, hence the cast for bytes above 0x7F.
    for (size_t i = 0; i < key.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(key[i])) != message[i])
            return false;
    return true;
}

// Splits at CR LF; a line that ends in a bare LF is reported through missingCr.
std::vector<Section> readSections(const std::string& bytes, int& missingCr) {
    std::vector<Section> sections;
    std::istringstream in(bytes);
    std::string line;
    missingCr = 0;
    // getline removes the LF. Text after the last LF ends at the end of the file instead, so its
    // missing CR is not counted.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        else if (!in.eof())
            ++missingCr;
        const std::string text = trim(line);
        if (text.empty() || text[0] == ';')
            continue;
        if (text[0] == '[' && text.back() == ']') {
            // Everything between the brackets is the name, inner blanks included; "[7]" gives "7".
            sections.push_back({text.substr(1, text.size() - 2), {}});
            continue;
        }
        // The first '=' ends the key, so a help text may contain others. Keys before the first
        // section and keys other than message are passed over.
        const auto equals = text.find('=');
        if (equals != std::string::npos && !sections.empty() && isMessageKey(trim(text.substr(0, equals))))
            sections.back().messages.push_back(trim(text.substr(equals + 1)));
    }
    return sections;
}

TEST(BefehlDat, HasOneMessagePerEntryInListOrder) {
    const char* sourceDir = std::getenv("KODRANE_SOURCE_DIR");
    ASSERT_NE(sourceDir, nullptr);
    const std::string path = std::string(sourceDir) + "/data/befehl.Dat";
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string content = bytes.str();
    // Has to stop the test here: with fewer than two bytes, size() - 2 below would wrap round to a
    // huge position.
    ASSERT_GE(content.size(), 2u);
    EXPECT_EQ(content.substr(content.size() - 2), "\r\n");

    int missingCr = 0;
    const auto sections = readSections(content, missingCr);
    EXPECT_EQ(missingCr, 0);
    // Sections are numbered from 0, so 94 of them end with "93"; a gap, a duplicate or a swap
    // shifts some name away from its position in the loop.
    ASSERT_EQ(sections.size(), 94u);
    for (size_t i = 0; i < sections.size(); ++i) {
        const Section& section = sections[i];
        EXPECT_EQ(section.name, std::to_string(i));
        // Exactly one message is needed before messages[0] is read, and a second would leave open
        // which text counts.
        ASSERT_EQ(section.messages.size(), 1u) << "section " << section.name;
        const std::string& text = section.messages[0];
        EXPECT_GE(text.size(), 1u) << "section " << section.name;
        EXPECT_LE(text.size(), 255u) << "section " << section.name;
        // The profile reader would strip one pair of enclosing quotation marks.
        const bool quoted = text.size() > 1 && text.front() == text.back()
                            && (text.front() == '"' || text.front() == '\'');
        EXPECT_FALSE(quoted) << "section " << section.name;
    }
}

}  // namespace
