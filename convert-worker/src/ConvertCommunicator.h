// The worker's socket side: its listener, on "worker.sock" beside the client's socket in the
// client's run folder, and its sender towards the client's socket.
#pragma once

#include "ConvertListenSocket.h"

#include <net/NotifySender.h>

#include <string>

class ConvertCommunicator : public ConvertListenSocket, public NotifySender {
public:
    static const char* const kSocketName;

    explicit ConvertCommunicator(const std::string& clientSocket);
    ~ConvertCommunicator() override;

    bool startListening() override;
    // The name announced with "#CS#".
    std::string socketName() const { return kSocketName; }
};
