// The client's print of the check results after a real reading (support/RealRead.h): the print
// button follows the data check; a print writes the inspection list, without its information
// findings, to KENSA.XML in the master's TEMP folder (made on the first print) and only then asks
// for the print with that file and the view; a second print while the list is written is ignored;
// a list that cannot be written says so and asks for nothing; a window closed while its list is
// written ends the worker first.
#include "support/OutputDialogs.h"
#include "support/RealRead.h"

#include <tarrow/Command.h>
#include <tarrow/DataCheckResultController.h>
#include <tarrow/DataCheckResultViewController.h>
#if TARROW_CLIENT_EDITION
#include <tarrow/DataCheckResultPrintViewController.h>
#endif
#include <tarrow/ChildFrameWndFactory.h>
#include <tarrow/Edition.h>
#include <tarrow/WndType.h>

#include <brume/CoreMain.h>
#include <fennix/CommandParameter.h>
#include <fennix/ControllerManager.h>
#include <fennix/TParameter.h>
#include <garnox/Evaluation.h>

#include <mfc/cmdui.h>
#include <win32/modal.h>
#include <win32/path.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

using namespace tarrow_test;

namespace {

#if TARROW_CLIENT_EDITION

// The printing extension's side of the print request: what each request carried, and whether the list was
// complete when it came.
class PrintRequests : public Controller {
public:
    explicit PrintRequests(unsigned int productID) : Controller(productID) {}
    int OnCommand(unsigned int commandID, void* data) override {
        if (commandID != Command::PrintCheckResult || data == nullptr) return 0;
        auto* parameter = static_cast<CommandParameter*>(data);
        paths.push_back(getTParameter<std::string>(parameter, "GeneralStr")->getValue());
        views.push_back(getTParameter<CWnd*>(parameter, "CWnd")->getValue());
        std::string err;
        listComplete.push_back(xmllint({rz::osPath(paths.back())}, err) == 0);
        return 1;
    }
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }
    std::vector<std::string> paths;
    std::vector<CWnd*> views;
    std::vector<bool> listComplete;
};

class EnableItem : public CCmdUI {
public:
    void Enable(BOOL on) override { enabled = on != FALSE; }
    bool enabled = false;
};

// Serves messages until the condition holds or 30 s have passed.
template <class Condition>
bool pumpUntil(Condition done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string contents(const std::string& path) {
    std::ifstream in(rz::osPath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

#endif

TEST(RealRead, TheClientPrintWritesTheListBeforeItAsksForThePrint) {
    if (!tarrow::kClientEdition) GTEST_SKIP() << "the client edition prints the check results";
    runRealReadChild("RealReadChild.TheClientPrintWritesTheListBeforeItAsksForThePrint", "design_h20_05_findings");
}

TEST(RealReadChild, TheClientPrintWritesTheListBeforeItAsksForThePrint) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
#if TARROW_CLIENT_EDITION
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    auto* requests = new PrintRequests(kProduct);
    brume::activeManager<ControllerManager>(MANAGER_CONTROLLER).appendDefaultController(requests);
    DataCheckResultController command(readcheck::productID());
    ASSERT_TRUE(real.read());
    ASSERT_EQ(command.OnCommand(MenuCommand::DataCheckResult, nullptr), 1);
    auto window = [&] {
        auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(
            real.windows->getWndType(WndType::CheckResult, 0).mvc.controller);
        return frame != nullptr ? frame->getWindowTypes()[0] : WindowManager::WindowType{0, nullptr, 0, MVC_Type()};
    };
    auto* view = dynamic_cast<DataCheckResultPrintViewController*>(window().mvc.controller);
    ASSERT_NE(view, nullptr);
    CWnd* viewWnd = window().wnd;

    EnableItem print;
    print.m_nID = DataCheckResultPrintViewController::ID_CHECKRESULT_PRINT;
    real.reading().setProperty("DataCheck", MasterItem("0"));
    EXPECT_EQ(view->OnUpdateCmdUI(&print), 1);
    EXPECT_FALSE(print.enabled) << "read without the data check";
    real.reading().setProperty("DataCheck", MasterItem("1"));
    EXPECT_EQ(view->OnUpdateCmdUI(&print), 1);
    EXPECT_TRUE(print.enabled);

    const std::string temp = rz::join(CoreMain::getMasterPath(kProduct), "TEMP");
    const std::string list = rz::join(temp, "KENSA.XML");
    std::filesystem::remove_all(rz::osPath(temp));
    EXPECT_EQ(view->OnCommand(DataCheckResultPrintViewController::ID_CHECKRESULT_PRINT, nullptr), 1);
    EXPECT_EQ(view->OnCommand(DataCheckResultPrintViewController::ID_CHECKRESULT_PRINT, nullptr), 0)
        << "a print while the list is written is ignored";
    ASSERT_TRUE(pumpUntil([&] { return !requests->paths.empty(); }));
    EXPECT_TRUE(pumpUntil([&] { return !view->isListRunning(); }));
    EXPECT_EQ(requests->paths, std::vector<std::string>{list});
    EXPECT_EQ(requests->views, std::vector<CWnd*>{viewWnd});
    EXPECT_EQ(requests->listComplete, std::vector<bool>{true});
    const std::string written = contents(list);
    EXPECT_NE(written.find("<評価>"), std::string::npos);
    EXPECT_EQ(written.find(std::string("<評価>") + Evaluation::Info + "</評価>"), std::string::npos);
    // the report's contractor and orderer rows read these, as the index file has them
    EXPECT_NE(written.find("elementName=\"受注者\">株式会社高橋設計<"), std::string::npos);
    EXPECT_NE(written.find("elementName=\"発注者\">国土交通省 北海道開発局 札幌開発建設部<"), std::string::npos);

    // a TEMP that cannot take the list (a file of that name, which even the superuser cannot
    // write into): the message, and no request
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return IDOK;
    });
    std::filesystem::remove_all(rz::osPath(temp));
    std::ofstream(rz::osPath(temp)) << "not a folder";
    EXPECT_EQ(view->OnCommand(DataCheckResultPrintViewController::ID_CHECKRESULT_PRINT, nullptr), 1);
    EXPECT_TRUE(pumpUntil([&] { return !boxes.empty(); }));
    std::filesystem::remove(rz::osPath(temp));
    pump();
    EXPECT_EQ(boxes, std::vector<std::string>{"検査結果リストファイルの作成に失敗しました。"});
    EXPECT_EQ(requests->paths.size(), 1u);

    // closed while the list is written: the worker is ended before its operator goes, and its end
    // asks for nothing
    EXPECT_EQ(view->OnCommand(DataCheckResultPrintViewController::ID_CHECKRESULT_PRINT, nullptr), 1);
    real.windows->destroyWnd(real.windows->getWndType(WndType::CheckResult, 0).wnd);
    pump();
    EXPECT_EQ(real.windows->getWndType(WndType::CheckResult, 0).wnd, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    pump();
    rz::setMessageBoxScript({});
    EXPECT_EQ(requests->paths.size(), 1u);
    EXPECT_EQ(boxes.size(), 1u);
#endif
}

}  // namespace
