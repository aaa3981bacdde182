#include <tarrow/OutBarSubject.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <tarrow/Command.h>
#include <tarrow/Edition.h>

#include <iterator>

OutBarSubject::OutBarSubject(unsigned int productID) : Subject(productID) {}

OutBarSubject::~OutBarSubject() = default;

SubjectFilter* OutBarSubject::createFilter() {
    return new OutBarSubjectFilter(this);
}

bool OutBarSubject::appendFolder(const std::string& name, DWORD extraData, bool enabled, CWnd* wnd) {
    return insertFolder(static_cast<unsigned int>(m_folders.size()), name, extraData, enabled, wnd);
}

bool OutBarSubject::insertFolder(unsigned int index, const std::string& name, DWORD extraData, bool enabled,
                                 CWnd* wnd) {
    try {
        auto at = index >= m_folders.size() ? m_folders.end() : std::next(m_folders.begin(), index);
        m_folders.insert(at, OutBarFolder{name, extraData, enabled, wnd});
        return true;
    } catch (...) {
        return false;
    }
}

OutBarSubject::FOLDER_LIST& OutBarSubject::getFolderList() {
    return m_folders;
}

bool OutBarSubject::appendItem(int folder, int index, const std::string& text, int image, int command) {
    try {
        m_items.push_back(OutBarItem{folder, index, text, image, command});
        return true;
    } catch (...) {
        return false;
    }
}

OutBarSubject::ITEM_LIST& OutBarSubject::getItemList() {
    return m_items;
}

void OutBarSubject::clearAll() {
    m_folders.clear();
    m_items.clear();
}

bool OutBarSubject::setFolderEnable(int index, bool enabled) {
    if (index < 0 || static_cast<size_t>(index) >= m_folders.size()) return false;
    std::next(m_folders.begin(), index)->enabled = enabled;
    return true;
}

OutBarSubjectFilter::OutBarSubjectFilter(OutBarSubject* subject) : SubjectFilter(subject), m_pOutBar(subject) {}

OutBarSubjectFilter::~OutBarSubjectFilter() = default;

bool OutBarSubjectFilter::isInclude(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case MenuCommand::FileClose:
    case MenuCommand::InspectionMake:
    case Command::MediaReadComplete:
    case Command::InsertOutBarFolder:
    case Command::OpenOutBarFolder:
        return true;
    default:
        return false;
    }
}

bool OutBarSubjectFilter::get(CommandParameter* parameter) {
    if (!isInclude(parameter)) return false;
    switch (parameter->getType().commandID) {
    case MenuCommand::FileClose: return disableFolders();
    case MenuCommand::InspectionMake:
    case Command::MediaReadComplete:
        return enableAllFolders();
    case Command::InsertOutBarFolder:
        return insertFolder(parameter);
    default:
        return true;
    }
}

namespace {

struct OutBarFolderRow {
    const char* title;
    bool enabled;
    tarrow::Editions editions;
};

struct OutBarItemRow {
    int folder;
    int index;
    const char* text;
    int image;
    int command;
    tarrow::Editions editions;
};

// The client edition has no documents folder: its output folder is the second, and its pictures
// are its own three.
const OutBarFolderRow kOutBarFolders[] = {
    {"媒体読込", true, tarrow::BothEditions},
    {"検査資料作成", false, tarrow::General},
    {"出力", false, tarrow::BothEditions},
};

const OutBarItemRow kOutBarItems[] = {
    {0, 0, "媒体読込", 0, MenuCommand::MediaRead, tarrow::BothEditions},
    {0, 1, "チェック結果", 1, MenuCommand::DataCheckResult, tarrow::BothEditions},
    {1, 0, "検査資料作成", 2, MenuCommand::InspectionMake, tarrow::General},
    {2, 0, "目録出力", 3, MenuCommand::Catalogue, tarrow::General},
    {2, 1, "検査結果リスト出力", 4, MenuCommand::InspectionOutput, tarrow::General},
    {1, 0, "検査結果リスト出力", 2, MenuCommand::InspectionOutput, tarrow::Client},
};

}  // namespace

bool OutBarSubjectFilter::initUpdate() {
    m_pOutBar->clearAll();
    for (const OutBarFolderRow& folder : kOutBarFolders) {
        if (tarrow::inThisEdition(folder.editions)) appendFolder(folder.title, 0, folder.enabled, nullptr);
    }
    for (const OutBarItemRow& item : kOutBarItems) {
        if (tarrow::inThisEdition(item.editions))
            appendItem(item.folder, item.index, item.text, item.image, item.command);
    }
    return true;
}

bool OutBarSubjectFilter::insertFolder(CommandParameter* parameter) {
    try {
        const std::string title = getTParameter<std::string>(parameter, "Title")->getValue();
        const DWORD extraData = getTParameter<DWORD>(parameter, "ExtraData")->getValue();
        const bool enabled = getTParameter<bool>(parameter, "Enable")->getValue();
        CWnd* wnd = getTParameter<CWnd*>(parameter, "CWnd")->getValue();
        const unsigned int index = getTParameter<unsigned int>(parameter, "Index")->getValue();
        return m_pOutBar->insertFolder(index, title, extraData, enabled, wnd);
    } catch (...) {
        return false;
    }
}

bool OutBarSubjectFilter::appendFolder(const std::string& name, DWORD extraData, bool enabled, CWnd* wnd) {
    return m_pOutBar->appendFolder(name, extraData, enabled, wnd);
}

bool OutBarSubjectFilter::appendItem(int folder, int index, const std::string& text, int image, int command) {
    return m_pOutBar->appendItem(folder, index, text, image, command);
}

bool OutBarSubjectFilter::enableAllFolders() {
    const int count = static_cast<int>(m_pOutBar->getFolderList().size());
    for (int i = 0; i < count; ++i) m_pOutBar->setFolderEnable(i, true);
    return true;
}

bool OutBarSubjectFilter::disableFolders() {
    const int count = static_cast<int>(m_pOutBar->getFolderList().size());
    for (int i = 1; i < count; ++i) m_pOutBar->setFolderEnable(i, false);
    return true;
}
