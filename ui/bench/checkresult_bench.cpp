// The check-result window's model on a log of N findings (N/4 per check type):
//   open: the four pages gather their findings from the check log and count their captions,
//         beside a floor that copies the same rows into plain string vectors;
//   sort: two sorts of the largest page by ファイル名 (descending, then ascending), beside a floor
//         that keys the same names with the same collation and stable-sorts the keys.
//   window: the same four pages as the window makes them (dialogs in a tab control, each list
//         filled from the check log with its tab caption), beside the same floor.
// Goals: open <= 3 x floor, sort <= 2 x floor, window <= 3 x floor.
//
//     TarrowCheckResultBench [N]      (100000 by default)
#include <tarrow/CheckResultCompare.h>
#include <tarrow/DataCheckResultObservers.h>
#include <tarrow/DataCheckResultSubjects.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/ResourceManager.h>

#include <DataCheckResultPage.h>
#include <DataCheckResultTabCtrl.h>

#include <brume/CoreMain.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/Evaluation.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>

#include <win32/nls.h>
#include <win32/tab.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const unsigned int kProduct = 4003;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const char* const kKeys[] = {"NO", "済", "評価", "メディア番号", "ファイル名", "項目名", "要素内容", "メッセージ"};

// Names that differ in kana, case and digits, so the collation has work to do.
std::string fileName(size_t i) {
    static const char* const stems[] = {"あ", "カ", "ｻ", "た", "ナ", "は", "ま", "や", "ら", "わ"};
    return std::string(stems[(i * 7) % 10]) + stems[(i / 10) % 10] + (i % 3 == 0 ? "DRAW" : "draw") +
           std::to_string((i * 7919) % 100000) + ".XML";
}

std::string sortKey(const std::string& value) {
    const int needed =
        LCMapStringA(LOCALE_SYSTEM_DEFAULT, LCMAP_SORTKEY, value.data(), static_cast<int>(value.size()), nullptr, 0);
    std::string key(static_cast<size_t>(needed > 0 ? needed : 0), '\0');
    if (needed > 0)
        LCMapStringA(LOCALE_SYSTEM_DEFAULT, LCMAP_SORTKEY, value.data(), static_cast<int>(value.size()), &key[0], needed);
    return key;
}

}  // namespace

int main(int argc, char** argv) {
    const size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
    CoreMain::getInstance()->setActiveProductID(kProduct);
    auto* logging = new LoggingManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING});
    CoreMain::getInstance()->appendManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING}, logging);
    logging->removeCategory(LoggingManager::CHECK_LOG);
    auto* checkLog = new CheckLogAppender(LoggingManager::CHECK_LOG);
    logging->setAppender(LoggingManager::CHECK_LOG, checkLog);

    CheckLogAppender::ErrList list;
    for (size_t i = 0; i < count; ++i) {
        auto* report = new Properties();
        report->setProperty("CheckType", MasterItem(std::to_string(i % 4)));
        report->setProperty("NO", MasterItem(std::to_string(i / 4 + 1)));
        report->setProperty("済", MasterItem("0"));
        report->setProperty("評価", MasterItem(i % 3 == 0 ? Evaluation::Error : i % 3 == 1 ? Evaluation::Warning : Evaluation::Info));
        report->setProperty("メディア番号", MasterItem(std::to_string(i % 5 + 1)));
        report->setProperty("ファイル名", MasterItem(fileName(i)));
        report->setProperty("項目名", MasterItem("工事名称"));
        report->setProperty("要素内容", MasterItem("内容" + std::to_string(i)));
        report->setProperty("メッセージ", MasterItem("必須の要素がありません。"));
        report->setProperty("ObjectID", MasterItem(std::to_string(i + 1)));
        list.push_back(report);
    }
    checkLog->replaceErrList(std::move(list));

    // open
    auto start = Clock::now();
    std::vector<std::unique_ptr<DataCheckResultPageSubject>> pages;
    unsigned int counted = 0;
    for (uint32_t type = 0; type < checkresult::PAGE_COUNT; ++type) {
        auto page = std::make_unique<DataCheckResultPageSubject>(kProduct);
        page->attachObserver(new DataCheckResultPageObserver());
        page->setCheckType(type);
        page->initUpdate();
        counted += checkresult::countFindings(page->getResultList());
        pages.push_back(std::move(page));
    }
    const double open = msSince(start);

    start = Clock::now();
    std::vector<std::vector<std::vector<std::string>>> rows(checkresult::PAGE_COUNT);
    unsigned int floorCounted = 0;
    for (Properties* report : checkLog->getErrList()) {
        const int type = std::atoi(report->findProperty("CheckType")->toString().c_str());
        std::vector<std::string> row;
        row.reserve(8);
        for (const char* key : kKeys) {
            const MasterItem* value = report->findProperty(key);
            row.push_back(value != nullptr ? value->toString() : std::string());
        }
        if (row[2] == Evaluation::Error || row[2] == Evaluation::Warning) ++floorCounted;
        rows[static_cast<size_t>(type)].push_back(std::move(row));
    }
    const double openFloor = msSince(start);

    // window: the pages made and filled as the window's factory makes them
    auto* resources = new ResourceManager(MANAGER_TYPE{kProduct, MANAGER_RESOURCE});
    CoreMain::getInstance()->appendManager(MANAGER_TYPE{kProduct, MANAGER_RESOURCE}, resources);
    CWnd parent;
    parent.CreateEx(0, nullptr, "bench", WS_POPUP, 0, 0, 900, 500, nullptr, nullptr);
    double window = 0;
    {
        tarrow::ResourceHandleGuard library;
        resources->setImageList(201, 104, 18);
        start = Clock::now();
        DataCheckResultTabCtrl tab;
        tab.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 500), &parent, 1060);
        std::vector<std::unique_ptr<DataCheckResultPage>> dialogs;
        for (uint32_t type = 0; type < checkresult::PAGE_COUNT; ++type) {
            auto dialog = std::make_unique<DataCheckResultPage>();
            dialog->setPageIndex(type);
            const std::string caption = checkresult::pageCaption(type);
            TCITEM item{};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<char*>(caption.c_str());
            tab.InsertItem(static_cast<int>(type), &item);
            tab.addPage(dialog.get());
            dialog->Create(DataCheckResultPage::IDD, &tab);
            dialogs.push_back(std::move(dialog));
        }
        tab.showPage(0);
        window = msSince(start);
        for (auto& dialog : dialogs) dialog->DestroyWindow();
        tab.DestroyWindow();
    }
    parent.DestroyWindow();

    // sort
    std::vector<Properties*>& page = pages[0]->getResultList();
    start = Clock::now();
    sortCheckResults(page, "ファイル名", false);
    sortCheckResults(page, "ファイル名", true);
    const double sort = msSince(start);

    std::vector<std::string> names;
    for (const std::vector<std::string>& row : rows[0]) names.push_back(row[4]);
    start = Clock::now();
    for (bool ascending : {false, true}) {
        std::vector<std::pair<std::string, size_t>> keyed;
        keyed.reserve(names.size());
        for (size_t i = 0; i < names.size(); ++i) keyed.emplace_back(sortKey(names[i]), i);
        std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
            return ascending ? a.first < b.first : b.first < a.first;
        });
        std::vector<std::string> sorted;
        sorted.reserve(names.size());
        for (const auto& k : keyed) sorted.push_back(names[k.second]);
        names.swap(sorted);
    }
    const double sortFloor = msSince(start);

    std::printf("findings %zu (counted %u / floor %u)\n", count, counted, floorCounted);
    std::printf("open  %8.1f ms   floor %8.1f ms   ratio %.2f (goal <= 3)\n", open, openFloor, open / openFloor);
    std::printf("sort  %8.1f ms   floor %8.1f ms   ratio %.2f (goal <= 2)\n", sort, sortFloor, sort / sortFloor);
    std::printf("window %7.1f ms   floor %8.1f ms   ratio %.2f (goal <= 3)\n", window, openFloor, window / openFloor);

    pages.clear();
    CoreMain::getInstance()->appendManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING}, nullptr);
    delete logging;
    CoreMain::getInstance()->appendManager(MANAGER_TYPE{kProduct, MANAGER_RESOURCE}, nullptr);
    delete resources;
    return 0;
}
