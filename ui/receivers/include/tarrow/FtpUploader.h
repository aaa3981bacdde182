// Sends files below a local root to the same place below a remote root of the online storage:
// the local path's folders after the root become remote folders, created when missing.
#pragma once

#include <tarrow/FtpClient.h>

#include <string>

class FtpUploader {
public:
    // -1 when either root is longer than 256 bytes, else 0.
    int setRoots(const char* localRoot, const char* remoteRoot);
    // The remote folder and file for a local path below the local root (compared by path
    // components). -1 when it is not below the root or holds a ".." component.
    int mapPath(const char* localPath);
    // -1 not mappable, -2 the remote folders cannot be made, -3 sending failed, 0 sent. The
    // connection stays open in every case.
    int upload(const char* localFile, const char* localPath);

    const std::string& remoteFolder() const { return m_remoteFolder; }
    const std::string& remoteFile() const { return m_remoteFile; }
    FtpClient& client() { return m_client; }

private:
    std::string m_localRoot;
    std::string m_remoteRoot;
    std::string m_remoteFolder;
    std::string m_remoteFile;
    FtpClient m_client;
};
