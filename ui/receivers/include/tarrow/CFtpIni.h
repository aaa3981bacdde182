// The online storage's FTP settings, read from the storage add-in's settings file (lines
// "Key=value", keys "Server", "ID", "PW", "FtpPath", "PcPath", case-sensitive). "PW" may be
// "{secret}<id>", a password of the secret store; a plain password is moved into the store and
// its line rewritten to the reference. A file that others may read is refused while it holds a
// plain password. A value longer than its field or a line over 127 bytes fails the load.
#pragma once

#include <string>

class CFtpIni {
public:
    CFtpIni();

    // 0 when read; -1 when the file cannot be opened or is refused (`message`, when given, says
    // why and names the key; never the password). The fields keep what they held on failure.
    int load(const char* path, std::string* message = nullptr);

    char m_server[64];
    char m_id[64];
    char m_pw[64];
    char m_ftpPath[256];
    char m_pcPath[256];
};
