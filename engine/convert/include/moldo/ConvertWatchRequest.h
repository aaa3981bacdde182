// One message from the worker: the request goes to the notify queue of the run whose listener
// took it (without a run, the client's current one); a message longer than 4096 bytes is dropped
// with a log line ("イメージ変換MSGが長すぎるため破棄しました。").
#pragma once

#include <net/request_socket.h>

#include <memory>

class ConvertRun;
class FileConvertManager;
class listen_socket;

class ConvertWatchRequest : public request_socket {
public:
    ConvertWatchRequest(FileConvertManager* manager, listen_socket* listener, std::shared_ptr<ConvertRun> run = nullptr);
    ~ConvertWatchRequest() override;

    void onRequest(Request* request) override;
    void onTooLong() override;

private:
    FileConvertManager* m_manager;
    std::shared_ptr<ConvertRun> m_run;
};
