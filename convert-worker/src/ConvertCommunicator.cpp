#include "ConvertCommunicator.h"

#include <win32/path.h>

const char* const ConvertCommunicator::kSocketName = "worker.sock";

ConvertCommunicator::ConvertCommunicator(const std::string& clientSocket)
    : ConvertListenSocket(network::socket_address::inFolder(rz::parentPath(clientSocket), kSocketName)) {
    setDestination(network::socket_address::parse(clientSocket));
}

ConvertCommunicator::~ConvertCommunicator() { close(); }

bool ConvertCommunicator::startListening() { return listen_socket::startListening(); }
