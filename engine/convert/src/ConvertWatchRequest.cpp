#include <moldo/ConvertRun.h>
#include <moldo/ConvertWatchRequest.h>
#include <moldo/FileConvertManager.h>

#include <net/listen_socket.h>
#include <net/Request.h>

#include <garnox/CommonFunction.h>

ConvertWatchRequest::ConvertWatchRequest(FileConvertManager* manager, listen_socket* listener,
                                         std::shared_ptr<ConvertRun> run)
    : request_socket(listener), m_manager(manager), m_run(std::move(run)) {}

ConvertWatchRequest::~ConvertWatchRequest() { close(); }

void ConvertWatchRequest::onRequest(Request* request) {
    if (m_run)
        m_run->deliver(request);
    else
        m_manager->appendNotify(request);
}

void ConvertWatchRequest::onTooLong() {
    CommonFunction::errorLogging("イメージ変換MSGが長すぎるため破棄しました。");
}
