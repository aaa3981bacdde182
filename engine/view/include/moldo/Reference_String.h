// The key-word condition of a file search: whether it is on, what the words are matched against
// and the key-word text ("a b+c": a and b, or c).
#pragma once

#include <string>

class Reference_String {
public:
    // What the words are matched against.
    enum CHR_OPT : unsigned int { CHR_FILENAME = 0, CHR_XMLDATA = 1, CHR_FILEINFO = 2, CHR_TAGINFO = 3 };

    virtual ~Reference_String();

    bool m_enabled = false;
    unsigned int m_target = CHR_FILENAME;
    std::string m_text;
};
