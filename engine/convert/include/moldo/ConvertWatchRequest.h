// One message from the worker: the request goes to the client's notify queue; a message longer
// than 4096 bytes is dropped with a log line ("イメージ変換MSGが長すぎるため破棄しました。").
#pragma once

#include <net/request_socket.h>

class FileConvertManager;
class listen_socket;

class ConvertWatchRequest : public request_socket {
public:
    ConvertWatchRequest(FileConvertManager* manager, listen_socket* listener);
    ~ConvertWatchRequest() override;

    void onRequest(Request* request) override;
    void onTooLong() override;

private:
    FileConvertManager* m_manager;
};
