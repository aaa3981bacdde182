#include "CRepeatParentDlg.h"

#include "RepeatEditGrid.h"
#include "TarrowModule.h"

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/XmlEditSchema.h>

#include <brume/BrumeException.h>
#include <brume/MsgLoader.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/MacroCommand.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <axiomet/IRepeatParentElement.h>
#include <moldo/RoleAccess.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/XmlDOMDocument.h>
#include <tholm/DmRorozXmlData.h>

#include <grid/grid.h>
#include <mfc/winapp.h>
#include <win32/input.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <set>

namespace rp = tarrow::repeat;

BEGIN_MESSAGE_MAP(CRepeatParentDlg, CRepeatEditDlg)
ON_BN_CLICKED(IDC_ADD, &CRepeatParentDlg::OnBtnAdd)
ON_BN_CLICKED(IDC_DELETE, &CRepeatParentDlg::OnBtnDel)
END_MESSAGE_MAP()

namespace {

const COLORREF kValueItem = 0xE9FFFF;
const COLORREF kValueData = 0xFFFFFF;
const COLORREF kTopNode = 0xCCFFCC;
const COLORREF kInnerNode = 0xFFFFCC;
const COLORREF kRequiredColours[] = {0x010101, 0x0101FF, 0xFF0101};

bool whitespace(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// A value element: its first child is text, unless that is only the layout between element
// children of a document read from a file.
bool isValueElement(const Xcs270XmlNode& node) {
    const Xcs270XmlNode first = node.getFirstChild();
    if (first.getNodeType() != Xcs270XmlNode::TEXT_NODE) return false;
    if (!whitespace(first.getValue())) return true;
    for (Xcs270XmlNode next = first.getNextSibling(); !next.isNull(); next = next.getNextSibling())
        if (next.getNodeType() == Xcs270XmlNode::ELEMENT_NODE) return false;
    return true;
}

DmRorozXmlData* xmlData(IRoroz* object) { return getRole<DmRorozXmlData>(object, ROLE_XMLDATA); }

}  // namespace

CRepeatParentDlg::CRepeatParentDlg(IRoroz* object, std::string elementName, std::string groupName,
                                   unsigned int occurrenceIndex, CWnd* pParent)
    : CRepeatEditDlg(IDD, object, pParent),
      m_elementName(std::move(elementName)),
      m_groupName(std::move(groupName)),
      m_occurrenceIndex(occurrenceIndex) {}

CRepeatParentDlg::~CRepeatParentDlg() { delete m_schemaOperator; }

void CRepeatParentDlg::PostNcDestroy() {
    delete m_schemaOperator;
    m_schemaOperator = nullptr;
    CDialog::PostNcDestroy();
}

BOOL CRepeatParentDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    DmRorozXmlData* data = xmlData(m_object);
    SchemaMaster* master = data != nullptr ? data->getSchemaMaster() : nullptr;
    if (master != nullptr) {
        try {
            m_schemaOperator = new SchemaMasterOperator(master, false);
            if (!m_schemaOperator->initData()) {
                delete m_schemaOperator;
                m_schemaOperator = nullptr;
            }
        } catch (const BrumeException&) {
            m_schemaOperator = nullptr;
        }
    }
    return initFormat() ? TRUE : FALSE;
}

const std::vector<MasterData>& CRepeatParentDlg::records() {
    if (!m_recordsRead && m_schemaOperator != nullptr) {
        m_recordsRead = true;
        DmRorozXmlData* data = xmlData(m_object);
        if (data != nullptr) m_schemaOperator->getSection(data->getSectionType(), m_records);
    }
    return m_records;
}

MasterData CRepeatParentDlg::record(const std::string& name) {
    return m_schemaOperator != nullptr ? m_schemaOperator->getElement(name) : MasterData();
}

unsigned int CRepeatParentDlg::number(const std::string& name, const char* field) {
    return XmlEditSchema::number(record(name), field);
}

bool CRepeatParentDlg::occurrences(Xcs270XmlNodeList& list) {
    DmRorozXmlData* data = xmlData(m_object);
    if (data == nullptr) return false;
    list = data->getXmlDocument().getDocument().getDocumentElement().getElementsByTagName(m_groupName);
    return true;
}

bool CRepeatParentDlg::initFormat() {
    if (!m_groupName.empty()) {
        char title[128] = {};
        ::GetWindowText(GetSafeHwnd(), title, sizeof title);
        SetWindowText((m_groupName + title).c_str());
    }
    rp::initSummary(m_summary, 420);

    m_grid.SetCols(2);
    m_grid.SetRows(1);
    m_grid.SetFixedRows(1);
    m_grid.SetFixedCols(0);
    m_grid.SetEditable(rp::kNoEdit);
    m_grid.SetFormatString((rp::message(20001) + " |<" + rp::message(20006)).c_str());
    m_grid.SetColWidth(0, 2250);
    m_grid.SetColWidth(1, 5020);

    Xcs270XmlNodeList found;
    if (!occurrences(found) || found.getLength() == 0) {
        CommonFunction::generalLogging("繰り返し項目のグループがデータにありません。[" + m_groupName + "]", 400,
                                       nullptr);
        PostMessage(WM_COMMAND, IDCANCEL, 0);
        return true;
    }
    m_startRow = 1;
    m_occurrenceCount = 0;
    for (int i = 0; i < found.getLength(); ++i) ReadXMLNode(found.item(i), 1);
    m_grid.SetCol(1);
    if (m_startRow < m_grid.GetRows()) m_grid.SetRow(m_startRow);
    setListString(m_elementName);
    EnableButtonState(m_elementName);
    return true;
}

void CRepeatParentDlg::ReadXMLNode(Xcs270XmlNode node, int level) {
    if (node.getFirstChild().isNull()) return;
    const std::string name = node.getValue();
    m_grid.AddItem(name.c_str());
    const long row = m_grid.GetRows() - 1;
    if (isValueElement(node)) {
        if (name == m_elementName && m_occurrenceCount <= m_occurrenceIndex) {
            if (m_occurrenceCount == m_occurrenceIndex) m_startRow = row;
            ++m_occurrenceCount;
        }
        createItem(name, node.getFirstChild().getValue(), row, level, true);
        return;
    }
    Xcs270XmlNode first = node.getFirstChild();
    while (!first.isNull() && first.getNodeType() != Xcs270XmlNode::ELEMENT_NODE) first = first.getNextSibling();
    createItem(name, first.getValue(), row, level, false);
    for (Xcs270XmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getNodeType() == Xcs270XmlNode::ELEMENT_NODE) ReadXMLNode(child, level + 1);
}

void CRepeatParentDlg::createItem(std::string name, std::string value, long row, int level, bool isValue) {
    if (isValue) {
        if (!value.empty()) m_grid.SetTextMatrix(row, 1, value.c_str());
        m_grid.SetCell(rz::grid::kCellBackColor, row, 0, row, 0, COleVariant::i4(static_cast<long>(kValueItem)));
        m_grid.SetCell(rz::grid::kCellBackColor, row, 1, row, 1, COleVariant::i4(static_cast<long>(kValueData)));
        setRequiredColor(number(name, SchemaMasterOperator::SCM_REQUIRED), row);
    } else {
        const COLORREF colour = level == 1 ? kTopNode : kInnerNode;
        m_grid.SetCell(rz::grid::kCellBackColor, row, 0, row, 1, COleVariant::i4(static_cast<long>(colour)));
    }
    m_grid.SetIsSubtotal(row, TRUE);
    m_grid.SetRowOutlineLevel(row, level);
}

bool CRepeatParentDlg::setRequiredColor(unsigned int required, long row) {
    if (required > 2) return false;
    m_grid.SetCell(rz::grid::kCellForeColor, row, 0, row, 0,
                   COleVariant::i4(static_cast<long>(kRequiredColours[required])));
    return true;
}

void CRepeatParentDlg::setListString(std::string element) {
    rp::fillSummary(m_summary, m_object, m_schemaOperator, element);
}

std::string CRepeatParentDlg::getCurElement() { return getCellData(m_grid.GetRowSel(), 0); }

std::string CRepeatParentDlg::getCellData(long row, long col) { return rp::cellText(m_grid, row, col); }

bool CRepeatParentDlg::isNodeRow(long row) {
    return m_grid.GetCell(rz::grid::kCellBackColor, row, 1, row, 1).asLong() != static_cast<long>(kValueData);
}

long CRepeatParentDlg::levelOf(long row) { return m_grid.GetRowOutlineLevel(row); }

void CRepeatParentDlg::EnableButtonState(std::string element) {
    const long row = m_grid.GetRow();
    const bool repeatable =
        SchemaMasterOperator::isRepeatAppearance(number(element, SchemaMasterOperator::SCM_APPEARANCE));
    if (row < 1 || !repeatable || !IsEditable(element)) {
        m_addButton.EnableWindow(FALSE);
        m_deleteButton.EnableWindow(FALSE);
        return;
    }
    m_addButton.EnableWindow(TRUE);
    const long level = levelOf(row);
    long parent = row - 1;
    while (parent >= 1 && levelOf(parent) >= level) --parent;
    long count = 0;
    const long rows = m_grid.GetRows();
    for (long at = std::max(1L, parent + 1); at < rows && levelOf(at) >= level; ++at)
        if (levelOf(at) == level && getCellData(at, 0) == element) ++count;
    m_deleteButton.EnableWindow(count != 1 ? TRUE : FALSE);
}

bool CRepeatParentDlg::IsEditable(std::string element) {
    const std::vector<MasterData>& all = records();
    if (all.empty()) return false;
    bool inChildren = false;
    for (const MasterData& item : all) {
        const bool child = item.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString() == element;
        if (child) {
            inChildren = true;
            if (XmlEditSchema::number(item, SchemaMasterOperator::SCM_INPUTFORM) != rp::kNotEdited) return true;
        } else if (inChildren) {
            return false;
        }
    }
    return !inChildren;
}

void CRepeatParentDlg::addNode() {
    const long current = m_grid.GetRow();
    const std::string element = getCurElement();
    const std::vector<MasterData>& all = records();
    auto position = std::find_if(all.begin(), all.end(), [&](const MasterData& item) {
        return item.getParam(SchemaMasterOperator::SCM_NAME).toString() == element;
    });
    long depth = 1;
    if (element != m_groupName) {
        std::vector<MasterData> chain;
        if (m_schemaOperator == nullptr || !XmlEditSchema::ancestors(*m_schemaOperator, element, chain)) return;
        long steps = 0;
        bool reached = false;
        for (const MasterData& parent : chain) {
            ++steps;
            if (parent.getParam(SchemaMasterOperator::SCM_NAME).toString() == m_groupName) {
                reached = true;
                break;
            }
        }
        if (!reached) return;
        depth = steps + 1;
    }
    auto namesAsParent = [&](std::vector<MasterData>::const_iterator at, const std::string& name) {
        return at != all.end() && at + 1 != all.end() &&
               (at + 1)->getParam(SchemaMasterOperator::SCM_PARENTNAME).toString() == name;
    };
    const bool node = element == m_groupName || namesAsParent(position, element);
    const long rows = m_grid.GetRows();
    long insertAt = current + 1;
    if (node) {
        while (insertAt < rows && levelOf(insertAt) > depth) ++insertAt;
    }
    m_grid.AddItem(element.c_str(), insertAt);
    createItem(element, "", insertAt, static_cast<int>(depth), !node);
    if (node && position != all.end()) {
        std::map<std::string, long> table{{m_groupName, 1}, {element, depth}};
        long last = insertAt;
        for (auto at = position + 1; at != all.end(); ++at) {
            const auto parent = table.find(at->getParam(SchemaMasterOperator::SCM_PARENTNAME).toString());
            if (parent == table.end() || parent->second < depth) break;
            const std::string name = at->getParam(SchemaMasterOperator::SCM_NAME).toString();
            const long level = parent->second + 1;
            const bool inner = namesAsParent(at, name);
            if (inner) table[name] = level;
            m_grid.AddItem(name.c_str(), ++last);
            createItem(name, "", last, static_cast<int>(level), !inner);
        }
    }
    EnableButtonState(getCurElement());
}

void CRepeatParentDlg::delNode() {
    const long row = m_grid.GetRow();
    if (row < 1 || row >= m_grid.GetRows()) return;
    if (AfxMessageBox(rp::message(61260).c_str(), MB_YESNO | MB_ICONWARNING) == IDYES) AutoDelete(row);
    EnableButtonState(getCurElement());
}

void CRepeatParentDlg::AutoDelete(long row) {
    const long level = levelOf(row);
    long last = row;
    while (last + 1 < m_grid.GetRows() && levelOf(last + 1) > level) ++last;
    for (long at = last; at >= row; --at) m_grid.RemoveItem(at);
}

bool CRepeatParentDlg::EmptyNode(long row, long level) {
    const long rows = m_grid.GetRows();
    for (long at = row + 1; at < rows && levelOf(at) > level; ++at) {
        if (isNodeRow(at)) continue;
        const std::string text = getCellData(at, 1);
        if (!text.empty() && text != " ") return true;
    }
    return false;
}

bool CRepeatParentDlg::IsMessageBox(bool& asked, std::string name, long row, std::list<long>& rows) {
    if (asked) return true;
    if (AfxMessageBox(rp::message(61297, name).c_str(), MB_OKCANCEL | MB_ICONWARNING) == IDOK) {
        asked = true;
        return true;
    }
    rows.push_back(row + 1 < m_grid.GetRows() ? row + 1 : row);
    return false;
}

bool CRepeatParentDlg::EmptyNodeCheck(std::list<long>& rows) {
    rows.clear();
    bool asked = false;
    const long count = m_grid.GetRows();
    std::vector<long> tops;
    for (long row = 1; row < count; ++row)
        if (levelOf(row) == 1) tops.push_back(row);
    std::set<long> marked;
    std::set<long> markedTops;
    for (size_t i = 0; i < tops.size(); ++i) {
        const long top = tops[i];
        if (tops.size() >= 2 && !EmptyNode(top, 1)) {
            if (!IsMessageBox(asked, getCellData(top, 0), top, rows)) return false;
            marked.insert(top);
            markedTops.insert(top);
            continue;
        }
        long end = top;
        while (end + 1 < count && levelOf(end + 1) > 1) ++end;
        // runs of same-named second-level groups, from the bottom up
        std::vector<long> run;
        auto closeRun = [&]() -> bool {
            if (run.size() >= 2) {
                std::vector<long> candidates;
                for (long member : run)
                    if (!EmptyNode(member, 2)) candidates.push_back(member);
                if (!candidates.empty()) {
                    const long topmost = *std::min_element(candidates.begin(), candidates.end());
                    if (!IsMessageBox(asked, getCellData(run.front(), 0), topmost, rows)) return false;
                    const long keep = candidates.size() == run.size() ? *std::min_element(run.begin(), run.end()) : -1;
                    for (long candidate : candidates)
                        if (candidate != keep) marked.insert(candidate);
                }
            }
            run.clear();
            return true;
        };
        for (long row = end; row > top; --row) {
            const bool groupRow =
                levelOf(row) == 2 &&
                m_grid.GetCell(rz::grid::kCellBackColor, row, 1, row, 1).asLong() == static_cast<long>(kInnerNode);
            if (!groupRow) continue;
            if (!run.empty() && getCellData(run.front(), 0) != getCellData(row, 0) && !closeRun()) return false;
            run.push_back(row);
        }
        if (!closeRun()) return false;
    }
    if (!tops.empty() && markedTops.size() == tops.size()) marked.erase(tops.back());
    rows.assign(marked.begin(), marked.end());
    return true;
}

bool CRepeatParentDlg::EmptyCheck(std::list<long>& rows) {
    rows.clear();
    bool agreed = false;
    std::vector<long> run;  // bottom up
    std::string runName;
    std::set<long> marked;
    auto closeRun = [&]() -> bool {
        if (run.size() >= 2) {
            std::vector<long> candidates;
            for (auto at = run.rbegin(); at != run.rend(); ++at)
                if (getCellData(*at, 1).empty()) candidates.push_back(*at);
            if (!candidates.empty()) {
                if (!agreed) {
                    if (AfxMessageBox(rp::message(61298).c_str(), MB_OKCANCEL | MB_ICONWARNING) != IDOK) {
                        rows.assign(1, candidates.front());
                        return false;
                    }
                    agreed = true;
                }
                // with every member empty the bottom one stays
                const long keep = candidates.size() == run.size() ? run.front() : -1;
                for (long candidate : candidates)
                    if (candidate != keep) marked.insert(candidate);
            }
        }
        run.clear();
        return true;
    };
    for (long row = m_grid.GetRows() - 1; row >= 1; --row) {
        const std::string name = getCellData(row, 0);
        if (name != runName) {
            if (!closeRun()) return false;
            runName = name;
        }
        if (!isNodeRow(row)) run.push_back(row);
    }
    if (!closeRun()) return false;
    rows.assign(marked.begin(), marked.end());
    return true;
}

void CRepeatParentDlg::removeRows(std::list<long> rows) {
    rows.sort();
    for (auto at = rows.rbegin(); at != rows.rend(); ++at) AutoDelete(*at);
}

void CRepeatParentDlg::ErrorPosition(long row) {
    rp::showCell(*this, m_grid, row);
    for (long at = row; at >= 1; --at) {
        if (!isNodeRow(at)) continue;
        m_grid.SetTopRow(at);
        return;
    }
}

bool CRepeatParentDlg::ruleVisitor(long& row) {
    rp::RepeatRole role(m_object);
    if (role.get() == nullptr) return true;
    const long rows = m_grid.GetRows();
    for (long node = 1; node < rows; ++node) {
        if (!isNodeRow(node)) continue;
        std::vector<std::string> names, values;
        for (long at = node + 1; at < rows && !isNodeRow(at); ++at) {
            names.push_back(getCellData(at, 0));
            values.push_back(getCellData(at, 1));
        }
        if (names.empty()) continue;
        long errorIndex = 0;
        std::string refusal;
        std::string name = getCellData(node, 0);
        if (role.get()->checkEndDialog(m_object, name, node, rows, names, values, errorIndex, refusal)) continue;
        AfxMessageBox(refusal.c_str(), MB_OK);
        row = errorIndex + node + 1;
        return false;
    }
    return true;
}

void CRepeatParentDlg::OnOK() {
    try {
        std::list<long> rows;
        if (!EmptyNodeCheck(rows)) {
            ErrorPosition(rows.empty() ? 1 : rows.front());
            return;
        }
        removeRows(rows);
        if (!EmptyCheck(rows)) {
            ErrorPosition(rows.empty() ? 1 : rows.front());
            return;
        }
        removeRows(rows);
        long errorRow = 1;
        if (!ruleVisitor(errorRow)) {
            ErrorPosition(errorRow);
            return;
        }
        settingOKList();
        createMacroCommand();
    } catch (...) {
        // a grid call or a manager failed: the caller discards what the macro holds, nothing is written
        CommonFunction::errorLogging("繰り返し項目の設定を反映できませんでした。[" + m_groupName + "]");
        EndDialog(IDCANCEL);
        return;
    }
    EndDialog(IDOK);
}

void CRepeatParentDlg::settingOKList() {
    m_okList.clear();
    const long rows = m_grid.GetRows();
    for (long row = 1; row < rows; ++row)
        m_okList.push_back(OkListEntry{levelOf(row), isNodeRow(row), getCellData(row, 0), getCellData(row, 1)});
}

void CRepeatParentDlg::createMacroCommand() {
    Xcs270XmlNodeList found;
    if (!occurrences(found)) throw BrumeException();
    const int documentCount = found.getLength();
    int gridCount = 0;
    for (const OkListEntry& entry : m_okList) gridCount += entry.isGroup && entry.level == 1 ? 1 : 0;
    level2Update(found, true);
    xmlDataUpdate(std::min(gridCount, documentCount), true);
    level1Update(m_groupName, documentCount);
    level2Update(found, false);
    xmlDataUpdate(documentCount, false);
}

bool CRepeatParentDlg::level1Update(std::string group, int documentCount) {
    int gridCount = 0;
    for (const OkListEntry& entry : m_okList) gridCount += entry.isGroup && entry.level == 1 ? 1 : 0;
    return action_level_item(group, gridCount, documentCount, -1);
}

bool CRepeatParentDlg::action_level_item(std::string name, int gridCount, int documentCount, int index) {
    if (m_macroCommand == nullptr) throw BrumeException();
    const unsigned int id = gridCount < documentCount ? Command::XmlParentNodeDelete : Command::XmlParentNodeAppend;
    const int times = std::abs(gridCount - documentCount);
    for (int i = 0; i < times; ++i) {
        auto* bag = new CommandParameter(COMMAND_TYPE{m_macroCommand->getType().productID, id, 0});
        bag->setParameter("IRoroz", new TParameter<IRoroz*>(m_object));
        bag->setParameter("RepeatParent", new TParameter<std::string>(name));
        if (index != -1)
            bag->setParameter("ParentRepeatIndex", new TParameter<unsigned int>(static_cast<unsigned int>(index)));
        append(id, bag);
    }
    return true;
}

void CRepeatParentDlg::append(unsigned int id, CommandParameter* bag) {
    ICommand* command = createCommandWithParameter(id, bag);
    if (command == nullptr) {
        delete bag;
        throw BrumeException();
    }
    m_macroCommand->appendCommand(command);
}

bool CRepeatParentDlg::level2Update(Xcs270XmlNodeList& found, bool existing) {
    int top = -1;
    const int occurrencesCount = found.getLength();
    const size_t count = m_okList.size();
    size_t k = 0;
    while (k < count) {
        const OkListEntry& entry = m_okList[k];
        if (entry.isGroup && entry.level == 1) {
            ++top;
            ++k;
            continue;
        }
        if (!entry.isGroup || entry.level != 2) {
            ++k;
            continue;
        }
        int run = 1;
        size_t next = k + 1;
        for (; next < count; ++next) {
            const OkListEntry& other = m_okList[next];
            // values and the groups nested deeper belong to the occurrence being counted
            if (!other.isGroup || other.level > 2) continue;
            if (other.level == 2 && other.name == entry.name) {
                ++run;
                continue;
            }
            break;
        }
        if (existing && top >= 0 && top < occurrencesCount) {
            const int inDocument = static_cast<int>(found.item(top).elementsNamed(entry.name).size());
            action_level_item(entry.name, run, inDocument, top);
        } else if (!existing && top >= occurrencesCount) {
            action_level_item(entry.name, run, 1, top);
        }
        k = next;
    }
    return true;
}

bool CRepeatParentDlg::xmlDataUpdate(int count, bool existing) {
    if (m_macroCommand == nullptr) throw BrumeException();
    Xcs270XmlNodeList found;
    if (!occurrences(found)) throw BrumeException();
    const int occurrencesCount = found.getLength();
    // the elements named like a second-level group inside the top-level occurrences 0 to k
    auto upTo = [&](const std::string& name, int k) {
        int sum = 0;
        for (int at = 0; at <= k && at < occurrencesCount; ++at)
            sum += static_cast<int>(found.item(at).elementsNamed(name).size());
        return sum;
    };
    int top = -1;
    std::string topName, innerName;
    std::vector<std::string> innerSeen;
    for (int k = 0; k < static_cast<int>(m_okList.size()); ++k) {
        const OkListEntry& entry = m_okList[static_cast<size_t>(k)];
        if (entry.isGroup) {
            if (entry.level == 1) {
                ++top;
                topName = entry.name;
                innerName.clear();
            } else if (entry.level == 2) {
                innerName = entry.name;
                innerSeen.push_back(entry.name);
            }
            continue;
        }
        if (existing ? !(top < count) : !(top >= count)) continue;
        // a value at the second level is the top-level occurrence's own, also after a nested group
        const bool inner = !innerName.empty() && entry.level > 2;
        const std::string group = inner ? innerName : topName;
        int repeatIndex = top, documentIndex = top;
        if (inner) {
            repeatIndex = static_cast<int>(std::count(innerSeen.begin(), innerSeen.end(), innerName)) - 1;
            documentIndex = repeatIndex;
            if (top < occurrencesCount) {
                documentIndex = std::max(documentIndex, top > 0 ? upTo(innerName, top - 1) : 0);
                if (documentIndex >= upTo(innerName, top)) documentIndex = -1;
            } else {
                documentIndex = -1;
            }
        } else if (top >= occurrencesCount) {
            documentIndex = -1;
        }
        unsigned int id = XmlEditSchema::repeats(record(entry.name)) ? Command::XmlDataRepeatEdit : Command::XmlUpdate;
        auto* bag = new CommandParameter(COMMAND_TYPE{m_macroCommand->getType().productID, id, 0});
        bag->setParameter("IRoroz", new TParameter<IRoroz*>(m_object));
        bag->setParameter("ElementName", new TParameter<std::string>(entry.name));
        if (setElementData(bag, id, k, group, repeatIndex, documentIndex) == -1) {
            delete bag;
            continue;
        }
        bag->setParameter("RepeatParent", new TParameter<std::string>(group));
        if (repeatIndex != -1)
            bag->setParameter("ParentRepeatIndex",
                              new TParameter<unsigned int>(static_cast<unsigned int>(repeatIndex)));
        append(id, bag);
    }
    return true;
}

int CRepeatParentDlg::setElementData(CommandParameter* parameter, unsigned int& command, int& entry, std::string group,
                                     int repeatIndex, int documentIndex) {
    (void)repeatIndex;
    DmRorozXmlData* data = xmlData(m_object);
    if (data == nullptr) throw BrumeException();
    const OkListEntry& first = m_okList[static_cast<size_t>(entry)];
    if (XmlEditSchema::repeats(record(first.name))) {
        command = Command::XmlDataRepeatEdit;
        std::list<std::string> current;
        if (documentIndex != -1 && !data->getData(group, static_cast<unsigned int>(documentIndex), first.name, current))
            current.clear();
        std::list<std::string> wanted{first.value};
        while (entry + 1 < static_cast<int>(m_okList.size())) {
            const OkListEntry& next = m_okList[static_cast<size_t>(entry + 1)];
            if (next.isGroup || next.name != first.name) break;
            wanted.push_back(next.value);
            ++entry;
        }
        if (wanted == current) return -1;
        for (const std::string& value : wanted)
            parameter->setParameter("ElementData", new TParameter<std::string>(value));
        return 0;
    }
    command = Command::XmlUpdate;
    if (documentIndex != -1 &&
        data->getData(group, static_cast<unsigned int>(documentIndex), first.name) == first.value)
        return -1;
    parameter->setParameter("ElementData", new TParameter<std::string>(first.value));
    return 0;
}

BOOL CRepeatParentDlg::PreTranslateMessage(MSG* pMsg) {
    if (m_grid.GetSafeHwnd() != nullptr && pMsg != nullptr && pMsg->message == WM_KEYDOWN) {
        if (pMsg->wParam == VK_DELETE && m_grid.GetCol() == 1 && m_grid.GetEditWindow() == nullptr) {
            const long row = m_grid.GetRow();
            rp::InputRule rule;
            if (row >= 1 && rp::askInputRule(m_object, getCellData(row, 0), rule)) {
                if (rule.form == rp::kNotEdited) return TRUE;
                if (!isNodeRow(row)) m_grid.SetTextMatrix(row, 1, "");
            }
        }
    }
    return CRepeatEditDlg::PreTranslateMessage(pMsg);
}

void CRepeatParentDlg::setInputMode() { rp::setInputMode(this, m_object, getCurElement()); }

void CRepeatParentDlg::setCellCondition(unsigned int, long row) {
    // a node row's data cell holds no value of its own
    if (row >= 1 && row < m_grid.GetRows() && isNodeRow(row)) {
        m_grid.SetComboList("");
        m_grid.SetEditable(rp::kNoEdit);
        return;
    }
    rp::setCellCondition(m_grid, m_object, getCurElement(), row);
}

void CRepeatParentDlg::OnSelChangeCommentGrid() {
    if (m_grid.GetRowSel() == 0) return;
    const bool data = m_grid.GetCol() == 1 && m_grid.GetColSel() == 1;
    m_grid.SetEditable(data ? rp::kListEdit : rp::kNoEdit);
    const std::string element = getCurElement();
    if (!element.empty()) {
        setListString(element);
        EnableButtonState(element);
    }
    setInputMode();
}
