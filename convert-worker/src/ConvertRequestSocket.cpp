#include "ConvertRequestSocket.h"

#include "ConvertController.h"
#include "ConvertMain.h"

#include <net/Request.h>

ConvertRequestSocket::ConvertRequestSocket(listen_socket* listener) : request_socket(listener) {}

ConvertRequestSocket::~ConvertRequestSocket() { close(); }

void ConvertRequestSocket::onRequest(Request* request) {
    ConvertMain* main = ConvertMain::getInstance();
    if (main && main->m_controller)
        main->m_controller->addRequest(request);
    else
        delete request;
}

void ConvertRequestSocket::onTooLong() {
    ConvertMain* main = ConvertMain::getInstance();
    if (main && main->m_controller) main->m_controller->log("＝＝＝ 受信MSG破棄(4096バイト超) ＝＝＝");
}
