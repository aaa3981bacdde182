// Fuzz target: messages the worker receives and the lists they name. The input is two parts: a
// message (its first four bytes the code; a payload "@" stands for the list file) and the list
// file's content. The message is analysed as the sockets do and handed to a controller whose
// thread never runs: list files are read into requests, every other message queued; nothing may
// crash, and the list file must be gone exactly when it was read.
#include "ConvertController.h"
#include "ListFile.h"

#include <net/Request.h>
#include <net/RequestAnalyser.h>

#include <testkit/fuzzkit.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sends nothing: the thread that would send never starts.
class SilentController : public ConvertController {
public:
    bool send(const Request&) override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = rz::fuzz::split(data, size, 2);
    rz::fuzz::folder("message");
    const std::string list = rz::join(rz::tempFolder(), "DPRmessage.tmp");
    rz::fuzz::writeFile(list, parts[1]);
    std::string text = parts[0].substr(0, 4096);
    if (text.size() == 5 && text[4] == '@') text = text.substr(0, 4) + list;
    SilentController controller;
    Request* request = RequestAnalyser().analyse(text);
    if (text.size() < 4 && request) rz::fuzz::fail("a message shorter than a code was taken");
    const bool named = request && (request->code == "#FS#" || request->code == "#FI#") && request->body == list;
    controller.addRequest(request);
    if (named && rz::fileExists(list)) rz::fuzz::fail("a list in its place was read but not deleted");
    if (!named && !rz::fileExists(list) && ListFile::isInPlace(list)) rz::fuzz::fail("a list not named was deleted");
    DeleteFileA(list.c_str());
    return 0;
}
