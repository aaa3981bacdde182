// Simple mail (library MAPI32): MAPISendMail hands a message with its attachments to the desktop's
// mail program. On screen it runs xdg-email with an argument vector (the subject, the note, one
// --attach per file, the recipients' addresses), never through a shell; headless the message is
// recorded and the answer is the one a test set (SUCCESS_SUCCESS unless it set another). Every
// attachment must exist. Answers SUCCESS_SUCCESS, MAPI_E_ATTACHMENT_NOT_FOUND, or MAPI_E_FAILURE
// (no message, xdg-email missing, or xdg-email failing).
#pragma once

#include <win32/types.h>

#include <string>
#include <vector>

typedef ULONG_PTR LHANDLE;
typedef ULONG FLAGS;

#define SUCCESS_SUCCESS 0u
#define MAPI_USER_ABORT 1u
#define MAPI_E_FAILURE 2u
#define MAPI_E_ATTACHMENT_NOT_FOUND 11u

#define MAPI_ORIG 0u
#define MAPI_TO 1u
#define MAPI_CC 2u
#define MAPI_BCC 3u

#define MAPI_LOGON_UI 0x00000001u
#define MAPI_DIALOG 0x00000008u

struct MapiRecipDesc {
    ULONG ulReserved;
    ULONG ulRecipClass;
    LPSTR lpszName;
    LPSTR lpszAddress;  // "SMTP:name@host" or a plain address
    ULONG ulEIDSize;
    void* lpEntryID;
};
typedef MapiRecipDesc* lpMapiRecipDesc;

struct MapiFileDesc {
    ULONG ulReserved;
    ULONG flFlags;
    ULONG nPosition;
    LPSTR lpszPathName;  // CP932
    LPSTR lpszFileName;
    void* lpFileType;
};
typedef MapiFileDesc* lpMapiFileDesc;

struct MapiMessage {
    ULONG ulReserved;
    LPSTR lpszSubject;
    LPSTR lpszNoteText;
    LPSTR lpszMessageType;
    LPSTR lpszDateReceived;
    LPSTR lpszConversationID;
    FLAGS flFlags;
    lpMapiRecipDesc lpOriginator;
    ULONG nRecipCount;
    lpMapiRecipDesc lpRecips;
    ULONG nFileCount;
    lpMapiFileDesc lpFiles;
};
typedef MapiMessage* lpMapiMessage;

extern "C" ULONG MAPISendMail(LHANDLE session, ULONG_PTR uiParam, lpMapiMessage message, FLAGS flags, ULONG reserved);
typedef ULONG (*LPMAPISENDMAIL)(LHANDLE, ULONG_PTR, lpMapiMessage, FLAGS, ULONG);

namespace rz::mapi {

// A message as it was handed over (CP932).
struct Mail {
    std::string subject;
    std::string note;
    std::vector<std::string> recipients;
    std::vector<std::string> files;
};
// What headless runs were asked, oldest first.
std::vector<Mail> recordedMails();
void clearRecordedMails();
// The answer of the next headless sends (SUCCESS_SUCCESS until set).
void setHeadlessAnswer(ULONG answer);
// The argument vector that xdg-email gets for the message.
std::vector<std::string> emailArguments(const Mail& mail);

}  // namespace rz::mapi
