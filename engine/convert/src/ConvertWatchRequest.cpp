#include <moldo/ConvertWatchRequest.h>
#include <moldo/FileConvertManager.h>

#include <net/listen_socket.h>
#include <net/Request.h>

#include <garnox/CommonFunction.h>

ConvertWatchRequest::ConvertWatchRequest(FileConvertManager* manager, listen_socket* listener)
    : request_socket(listener), m_manager(manager) {}

ConvertWatchRequest::~ConvertWatchRequest() { close(); }

void ConvertWatchRequest::onRequest(Request* request) { m_manager->appendNotify(request); }

void ConvertWatchRequest::onTooLong() {
    CommonFunction::errorLogging("イメージ変換MSGが長すぎるため破棄しました。");
}
