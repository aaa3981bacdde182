// The client check messages: the text of a check name and error key in the client error-message
// master "conf/Vesk_ERRORMSG.XML" (master 402) of the active product's master folder, with the
// engine's statuses (a master that cannot be read told apart from a key it lacks). Texts are
// formatted with CheckMessage::format, as users may edit them. Look-ups are cached as the engine's
// messages are: until the rules factory re-initialises or the product changes.
#pragma once

#include <moldo/CheckMessage.h>

#include <string>

class VeskCheckMessage {
public:
    // The master below the product's master folder.
    static const char* const MASTER_FILE;
    static const unsigned int MASTER_NUMBER;

    static CheckMessage::Text find(const std::string& checkName, const std::string& errorKey);
    // The text a report carries: false when the master cannot be read (no report is made); a
    // master without the message gives an empty text, with one warning per message and run.
    static bool reportText(const std::string& checkName, const std::string& errorKey, std::string& text);
    static void clearCache();
};
