// Reads texts from a library's string table by number, optionally filling up to four text
// arguments (%s) into them, and gives the system's text for a Win32 error code. The static
// forms read the core library's own table.
#pragma once

#include <win32/types.h>

#include <string>

class MsgLoader {
public:
    explicit MsgLoader(HINSTANCE module);
    virtual ~MsgLoader();

    // The entry formatted with the four texts; false (text untouched) when the one-text form
    // answers false.
    virtual bool loadMsg(unsigned int id, std::string& text, const std::string& arg1, const std::string& arg2,
                         const std::string& arg3, const std::string& arg4);
    // The entry itself; an id the table does not hold gives an empty text. Always true.
    virtual bool loadMsg(unsigned int id, std::string& text);

    static bool LoadMsg(unsigned int id, std::string& text, const std::string& arg1, const std::string& arg2,
                        const std::string& arg3, const std::string& arg4);
    static bool LoadMsg(unsigned int id, std::string& text);

    // The system's text for the code, with its closing line break; empty when there is none.
    static std::string getMessageStringFromWinAPI(unsigned long code);

private:
    HINSTANCE m_module;
};
