// Simple mail headless: the message and its attachments recorded, a missing attachment or no
// message refused, the answer a test sets passed back; the argument vector xdg-email would get;
// the library found by its Windows name with its entry by name.
#include <mapi/mapi.h>

#include <testkit/testkit.h>
#include <win32/folders.h>
#include <win32/module.h>

#include <string>
#include <vector>

namespace {

// The recorder outlives each test, so a test starts with an empty list and the success answer, and
// sets the answer back at the end for whatever runs next.
class Mapi : public ::testing::Test {
protected:
    void SetUp() override {
        folder = rz::test::makeTempDir("mapi");
        rz::test::writeFile(folder + "/LIST.XML", "<a/>");
        // A space and Japanese characters in the name show that a path travels whole.
        rz::test::writeFile(folder + "/検査 結果.XSL", "<b/>");
        rz::mapi::clearRecordedMails();
        rz::mapi::setHeadlessAnswer(SUCCESS_SUCCESS);
    }
    void TearDown() override { rz::mapi::setHeadlessAnswer(SUCCESS_SUCCESS); }
    // The paths are taken by value because the descriptors hold pointers to writable characters.
    // The copies belong to this call and live until MAPISendMail returns. A null subject, the
    // default, is recorded as an empty string.
    ULONG send(std::vector<std::string> paths, const char* subject = nullptr, const char* note = " ") {
        std::vector<MapiFileDesc> files;
        // The loop must go by reference: the address of the first character has to lie in the
        // vector's own string, not in a copy that ends with each pass.
        for (std::string& p : paths) files.push_back(MapiFileDesc{0, 0, 0xFFFFFFFFu, &p[0], nullptr, nullptr});
        MapiMessage message{};
        message.lpszSubject = const_cast<LPSTR>(subject);
        message.lpszNoteText = const_cast<LPSTR>(note);
        message.nFileCount = static_cast<ULONG>(files.size());
        message.lpFiles = files.empty() ? nullptr : files.data();
        return MAPISendMail(0, 0, &message, MAPI_LOGON_UI | MAPI_DIALOG, 0);
    }
    std::string folder;
};

TEST_F(Mapi, AMessageWithItsAttachmentsIsRecorded) {
    EXPECT_EQ(send({folder + "/LIST.XML", folder + "/検査 結果.XSL"}), SUCCESS_SUCCESS);
    const std::vector<rz::mapi::Mail> mails = rz::mapi::recordedMails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].subject, "");
    EXPECT_EQ(mails[0].note, " ");
    EXPECT_EQ(mails[0].files, (std::vector<std::string>{folder + "/LIST.XML", folder + "/検査 結果.XSL"}));
}

TEST_F(Mapi, RefusalsAndTheAnswerSet) {
    // The first file exists and the second does not. One missing attachment refuses the whole
    // message, and nothing is recorded for the file that was found.
    EXPECT_EQ(send({folder + "/LIST.XML", folder + "/NONE.XML"}), MAPI_E_ATTACHMENT_NOT_FOUND);
    EXPECT_EQ(send({folder}), MAPI_E_ATTACHMENT_NOT_FOUND) << "a folder is no attachment";
    EXPECT_EQ(MAPISendMail(0, 0, nullptr, 0, 0), MAPI_E_FAILURE);
    EXPECT_TRUE(rz::mapi::recordedMails().empty()) << "nothing refused is handed over";
    rz::mapi::setHeadlessAnswer(MAPI_E_FAILURE);
    EXPECT_EQ(send({folder + "/LIST.XML"}), MAPI_E_FAILURE);
    // The single entry is the last send: it was recorded although its answer was a failure, and
    // the three refusals before it added nothing.
    EXPECT_EQ(rz::mapi::recordedMails().size(), 1u);
}

TEST_F(Mapi, TheEmailProgramGetsOneArgumentPerValue) {
    rz::mapi::Mail mail;
    mail.subject = "検査結果";
    // Characters that a shell would act on must arrive unchanged inside one argument.
    mail.note = "a; rm -rf /";
    mail.files = {"/tmp/a b.xml", "/tmp/c.xsl"};
    // The second recipient begins with a dash and is missing from the expected vector, as
    // xdg-email would read it as an option.
    mail.recipients = {"kensa@example.jp", "--help"};
    EXPECT_EQ(rz::mapi::emailArguments(mail),
              (std::vector<std::string>{"/usr/bin/xdg-email", "--subject", "検査結果", "--body", "a; rm -rf /", "--attach",
                                        "/tmp/a b.xml", "--attach", "/tmp/c.xsl", "kensa@example.jp"}));
    // With nothing filled in, no option appears without a value and only the program's path is
    // left.
    rz::mapi::Mail bare;
    EXPECT_EQ(rz::mapi::emailArguments(bare), (std::vector<std::string>{"/usr/bin/xdg-email"}));
}

TEST_F(Mapi, TheLibraryIsFoundByItsWindowsName) {
    HMODULE module = LoadLibrary("MAPI32.DLL");
    ASSERT_NE(module, nullptr);
    auto entry = reinterpret_cast<LPMAPISENDMAIL>(GetProcAddress(module, "MAPISendMail"));
    ASSERT_NE(entry, nullptr);
    // A name the library does not offer must give null, so that a caller can tell it is absent.
    EXPECT_EQ(GetProcAddress(module, "MAPISendDocuments"), nullptr);
    FreeLibrary(module);
}

}  // namespace
