#include <tarrow/MediaReadDataCheckPageObserver.h>

#include <tarrow/Command.h>
#include <tarrow/MediaReadDataCheckPageSubject.h>
#include <tarrow/WIZ_PARAM.h>

#include "CMediaReadWizardPages.h"

#include <brume/IMaster.h>
#include <brume/MasterData.h>
#include <brume/StringUtil.h>

#include <fennix/CommandParameter.h>

#include <garnox/CheckListMasterOperator.h>
#include <garnox/CommonFunction.h>

#include <win32/path.h>

#include <cstdlib>
#include <exception>
#include <map>
#include <vector>

namespace {

IMaster* pageMaster(Subject* subject) {
    auto* page = dynamic_cast<MediaReadCheckPageBaseSubject*>(subject);
    IMaster* master = page != nullptr ? page->getMaster() : nullptr;
    return master != nullptr && master->isLoad() ? master : nullptr;
}

std::vector<std::string> splitTarget(const std::string& target) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : target) {
        if (c == '/') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

// The tree being built and, for every text, its items with their places (the child numbers
// from the top): a text is found as the tree finds it, the first item of that text from the
// top, without walking the tree for every lookup.
class TreeIndex {
public:
    explicit TreeIndex(CCheckBoxTreeView& tree) : m_tree(tree) {}

    HTREEITEM find(const std::string& text) const {
        auto it = m_byText.find(text);
        if (it == m_byText.end()) return nullptr;
        const Entry* first = nullptr;
        for (const Entry& entry : it->second) {
            if (first == nullptr || entry.place < first->place) first = &entry;
        }
        return first->item;
    }

    HTREEITEM insert(const std::string& text, HTREEITEM parent, DWORD state, bool fixed, DWORD_PTR data) {
        HTREEITEM item = m_tree.insertItem(text.c_str(), parent, TVI_LAST, state, fixed, false);
        if (item == nullptr) return nullptr;
        m_tree.SetItemData(item, data);
        std::vector<unsigned int> place;
        auto parentPlace = m_places.find(parent);
        if (parentPlace != m_places.end()) place = parentPlace->second;
        place.push_back(m_children[parent]++);
        m_places[item] = place;
        m_byText[text].push_back(Entry{item, place});
        return item;
    }

private:
    struct Entry {
        HTREEITEM item;
        std::vector<unsigned int> place;
    };
    CCheckBoxTreeView& m_tree;
    std::map<std::string, std::vector<Entry>> m_byText;
    std::map<HTREEITEM, std::vector<unsigned int>> m_places;
    std::map<HTREEITEM, unsigned int> m_children;
};

}  // namespace

MediaReadDataCheckPageObserver::MediaReadDataCheckPageObserver() = default;

MediaReadDataCheckPageObserver::~MediaReadDataCheckPageObserver() = default;

bool MediaReadDataCheckPageObserver::initUpdate() {
    return initData();
}

bool MediaReadDataCheckPageObserver::onInit(CommandParameter*) { return initData(); }

bool MediaReadDataCheckPageObserver::onPageCommand(unsigned int commandID, CommandParameter*) {
    switch (commandID) {
    case Command::CheckItemSelected: return onSelChanged();
    default: return false;
    }
}

bool MediaReadDataCheckPageObserver::isCheck(unsigned int checkID) const {
    IMaster* master = pageMaster(const_cast<MediaReadDataCheckPageObserver*>(this)->getSubject());
    if (master == nullptr) return false;
    try {
        CheckListMasterOperator checks(master, false);
        if (!checks.initData()) return false;
        return checks.isCheck(checkID);
    } catch (const std::exception& e) {
        CommonFunction::generalLogging(formatString("チェック設定を読めませんでした。:%s", e.what()), 300, nullptr);
        return false;
    }
}

bool MediaReadDataCheckPageObserver::isPDFCheck() const {
    return isCheck(201);
}

bool MediaReadDataCheckPageObserver::isDSelect() const {
    return isCheck(202);
}

bool MediaReadDataCheckPageObserver::getNextPageIndex(CommandParameter* parameter) {
    if (dynamic_cast<MediaReadDataCheckPageSubject*>(getSubject()) == nullptr) return false;
    const uint32_t next = isPDFCheck() ? 7 : isDSelect() ? 8 : 3;
    tarrow::setNextPage(parameter, next);
    return true;
}

bool MediaReadDataCheckPageObserver::initData() {
    if (dynamic_cast<MediaReadDataCheckPageSubject*>(getSubject()) == nullptr) return false;
    auto* page = dynamic_cast<CMediaReadSetDataCheck*>(getTargetWindow());
    if (page == nullptr) return false;
    if (!::IsWindow(page->GetSafeHwnd())) return true;
    CCheckBoxTreeView* tree = page->getTreeView();
    if (tree == nullptr || !::IsWindow(tree->GetSafeHwnd())) return false;
    IMaster* master = pageMaster(getSubject());
    if (master == nullptr) return false;
    try {
        CheckListMasterOperator checks(master, false);
        if (!checks.initData()) return false;
        tree->deleteAllItemData();
        TreeIndex index(*tree);
        const unsigned int count = checks.getCount();
        // the groups first, so that every check finds its group whatever the record order
        for (unsigned int i = 1; i <= count; ++i) {
            MasterData record = checks.indexOf(i);
            const DWORD state = static_cast<DWORD>(std::atoi(record.getParam(CheckListMasterOperator::CHL_DATA).toString().c_str()));
            const bool fixed = state == 2 || state == 3;
            HTREEITEM parent = TVI_ROOT;
            for (const std::string& part : splitTarget(record.getParam(CheckListMasterOperator::CHL_TARGET).toString())) {
                HTREEITEM found = index.find(part);
                if (found == nullptr) {
                    found = index.insert(part, parent, state, fixed, 0);
                    if (found == nullptr) break;
                }
                parent = found;
            }
        }
        for (unsigned int i = 1; i <= count; ++i) {
            MasterData record = checks.indexOf(i);
            const std::vector<std::string> parts =
                splitTarget(record.getParam(CheckListMasterOperator::CHL_TARGET).toString());
            HTREEITEM group = index.find(parts.back());
            if (group == nullptr) continue;
            const DWORD state = static_cast<DWORD>(std::atoi(record.getParam(CheckListMasterOperator::CHL_DATA).toString().c_str()));
            index.insert(record.getParam(CheckListMasterOperator::CHL_DISP).toString(), group, state, state == 2 || state == 3,
                         record.getParam(CheckListMasterOperator::CHL_CHECKID).toUInt());
        }
        tree->recomputeStates();
        tree->Invalidate();
        return true;
    } catch (const std::exception& e) {
        CommonFunction::generalLogging(formatString("チェック設定を読めませんでした。:%s", e.what()), 300, nullptr);
        return false;
    }
}

bool MediaReadDataCheckPageObserver::onSelChanged() {
    auto* subject = dynamic_cast<MediaReadDataCheckPageSubject*>(getSubject());
    auto* page = dynamic_cast<CMediaReadSetDataCheck*>(getTargetWindow());
    if (subject == nullptr || page == nullptr) return false;
    std::string text = subject->getExplain();
    // a backslash that is the second byte of a double-byte character is no escape
    // lint-separators: double-byte aware
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (rz::isLeadByte(c) && i + 1 < text.size()) {
            shown += text.substr(i, 2);
            ++i;
        } else if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            shown += '\n';
            ++i;
        } else {
            shown += text[i];
        }
    }
    text = shown;
    if (CWnd* explanation = page->GetDlgItem(1039)) explanation->SetWindowText(text.c_str());
    return true;
}
