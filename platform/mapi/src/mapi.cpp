/*
 * Copies a MAPI message into a Mail of plain strings, checking it on the way, and then either
 * starts xdg-email with it or appends it to a list in memory. MAPISendMail tests every attachment
 * before the display mode picks the route, so a refused message takes neither. The list and the
 * answer for headless sends sit in one recorder behind one mutex, shared with the functions that
 * read, clear and set them. Building the argument vector is separate from starting the program, so
 * it can be examined without sending anything.
 */
#include <mapi/mapi.h>

#include <win32/display.h>
#include <win32/fileapi.h>
#include <win32/handle.h>
#include <win32/module.h>
#include <win32/process.h>
#include <win32/sync.h>

#include <mutex>

RZ_LIBRARY_TRACE("MAPI32")

namespace rz::mapi {

namespace {

const char kEmailProgram[] = "/usr/bin/xdg-email";
// A mail program that stays open keeps xdg-email waiting: it has started by then.
constexpr DWORD kStartWait = 10000;

struct Recorder {
    std::mutex mu;
    std::vector<Mail> mails;
    ULONG answer = SUCCESS_SUCCESS;
};
// A static inside the function is created on first use, and C++ makes that step safe between
// threads.
Recorder& recorder() {
    static Recorder r;
    return r;
}

std::string text(LPCSTR value) { return value != nullptr ? std::string(value) : std::string(); }

// "SMTP:name@host" → "name@host"; a name alone when there is no address.
std::string addressOf(const MapiRecipDesc& recipient) {
    std::string address = text(recipient.lpszAddress);
    if (address.size() > 5 && (address.compare(0, 5, "SMTP:") == 0 || address.compare(0, 5, "smtp:") == 0)) address.erase(0, 5);
    return address.empty() ? text(recipient.lpszName) : address;
}

ULONG sendOnScreen(const Mail& mail) {
    if (GetFileAttributes(kEmailProgram) == INVALID_FILE_ATTRIBUTES) return MAPI_E_FAILURE;
    HANDLE process = rz::startHiddenProgram(emailArguments(mail));
    if (process == nullptr) return MAPI_E_FAILURE;
    ULONG answer = SUCCESS_SUCCESS;
    // There are three outcomes: an exit with code 0 is success, another code is failure, and a
    // program still running after 10 seconds counts as success.
    if (WaitForSingleObject(process, kStartWait) == WAIT_OBJECT_0) {
        DWORD code = 0;
        if (!GetExitCodeProcess(process, &code) || code != 0) answer = MAPI_E_FAILURE;
    }
    // This gives up the handle only; a mail program that is still open keeps running.
    CloseHandle(process);
    return answer;
}

}  // namespace

// Each value is an element of its own, so spaces and quotes need no escaping. Empty values are
// left out together with their option, and the addresses come last.
std::vector<std::string> emailArguments(const Mail& mail) {
    std::vector<std::string> args{kEmailProgram};
    if (!mail.subject.empty()) args.insert(args.end(), {"--subject", mail.subject});
    if (!mail.note.empty()) args.insert(args.end(), {"--body", mail.note});
    for (const std::string& file : mail.files) args.insert(args.end(), {"--attach", file});
    for (const std::string& to : mail.recipients)
        // an address that looks like an option would be taken as one
        if (!to.empty() && to[0] != '-') args.push_back(to);
    return args;
}

std::vector<Mail> recordedMails() {
    // The result is copied while the lock is held, so later sends do not change what the caller
    // has.
    std::lock_guard<std::mutex> guard(recorder().mu);
    return recorder().mails;
}

void clearRecordedMails() {
    std::lock_guard<std::mutex> guard(recorder().mu);
    recorder().mails.clear();
}

void setHeadlessAnswer(ULONG answer) {
    std::lock_guard<std::mutex> guard(recorder().mu);
    recorder().answer = answer;
}

}  // namespace rz::mapi

extern "C" ULONG MAPISendMail(LHANDLE, ULONG_PTR, lpMapiMessage message, FLAGS, ULONG) {
    using namespace rz::mapi;
    if (message == nullptr) return MAPI_E_FAILURE;
    Mail mail;
    mail.subject = text(message->lpszSubject);
    mail.note = text(message->lpszNoteText);
    // A null recipient list counts as no recipients whatever the count says, whereas a file count
    // without a list is refused below.
    for (ULONG i = 0; message->lpRecips != nullptr && i < message->nRecipCount; ++i) {
        const std::string address = addressOf(message->lpRecips[i]);
        if (!address.empty()) mail.recipients.push_back(address);
    }
    if (message->nFileCount > 0 && message->lpFiles == nullptr) return MAPI_E_FAILURE;
    for (ULONG i = 0; i < message->nFileCount; ++i) {
        const char* path = message->lpFiles[i].lpszPathName;
        if (path == nullptr || *path == '\0') return MAPI_E_ATTACHMENT_NOT_FOUND;
        const DWORD attributes = GetFileAttributes(path);
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return MAPI_E_ATTACHMENT_NOT_FOUND;
        mail.files.push_back(path);
    }
    if (rz::display::mode() == rz::display::Mode::Gtk) return sendOnScreen(mail);
    std::lock_guard<std::mutex> guard(recorder().mu);
    // Recorded before the answer is returned, so a send that is told to fail still appears in the
    // list.
    recorder().mails.push_back(mail);
    return recorder().answer;
}
