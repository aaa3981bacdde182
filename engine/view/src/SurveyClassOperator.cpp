#include <moldo/SurveyClassOperator.h>

#include <garnox/SurveyClassMasterOperator.h>

#include <brume/MasterData.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const char* const kSurveyRoot = "/SURVEY";

// The text before the last '/' and the text after it.
std::pair<std::string, std::string> splitLast(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {std::string(), path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// "/R/A/..." gives "/R" and "A".
std::pair<std::string, std::string> firstTwo(const std::string& path) {
    const size_t second = path.find('/', 1);
    const size_t third = path.find('/', second + 1);
    return {path.substr(0, second), path.substr(second + 1, third == std::string::npos ? std::string::npos
                                                                                        : third - second - 1)};
}

}  // namespace

SurveyClassOperator::SurveyClassOperator(IMaster* master)
    : m_pMaster(master), m_pOperator(nullptr), m_pRows(new std::list<SURVEY_EXTMST_INFO*>()) {
    try {
        m_pOperator = new SurveyClassMasterOperator(master, false);
        m_pOperator->initData();
    } catch (...) {
        // an unreadable master makes the build fail, not the construction
    }
}

SurveyClassOperator::~SurveyClassOperator() { deleteData(); }

bool SurveyClassOperator::deleteData() {
    if (m_pRows != nullptr) {
        for (SURVEY_EXTMST_INFO* row : *m_pRows) delete row;
        delete m_pRows;
        m_pRows = nullptr;
    }
    delete m_pOperator;
    m_pOperator = nullptr;
    return true;
}

bool SurveyClassOperator::createSurveyExtDataList() {
    try {
        return createDataList();
    } catch (...) {
        return false;
    }
}

std::list<SURVEY_EXTMST_INFO*>* SurveyClassOperator::getSurveyExtDataList() { return m_pRows; }

bool SurveyClassOperator::createDataList() {
    if (m_pMaster == nullptr || m_pOperator == nullptr) return false;
    std::vector<MasterData> products;
    m_pOperator->getMasterData(kSurveyRoot, SurveyClassMasterOperator::SVY_LEVEL_4, products);
    for (const MasterData& product : products) {
        const std::string name = product.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString();
        const std::string path = product.getParam(SurveyClassMasterOperator::SVY_PARENTPATH).toString();
        std::list<MasterItem> exts;
        std::list<MasterItem> notes;
        product.getParam(SurveyClassMasterOperator::SVY_EXT, exts);
        product.getParamAttribute(SurveyClassMasterOperator::SVY_EXT, SurveyClassMasterOperator::SVY_NOTE, notes);
        auto note = notes.begin();
        for (const MasterItem& ext : exts) {
            auto row = std::make_unique<SURVEY_EXTMST_INFO>();
            row->productName = name;
            row->extension = ext.toString();
            row->note = note == notes.end() ? std::string() : note->toString();
            if (note != notes.end()) ++note;
            row->path = path;
            const size_t parts = path.empty() ? 1 : 1 + std::count(path.begin() + 1, path.end(), '/');
            switch (parts) {
                case 2: createData_SeparatorTwoType(path, row.get()); break;
                case 3: createData_SeparatorThreeType(path, row.get()); break;
                case 4: createData_SeparatorFourType(path, row.get()); break;
                default: return false;
            }
            m_pRows->push_back(row.release());
        }
    }
    return true;
}

bool SurveyClassOperator::createData_SeparatorTwoType(std::string path, SURVEY_EXTMST_INFO* row) {
    row->surveySubClass.clear();
    row->surveyClass = levelOneClass(path);
    return true;
}

bool SurveyClassOperator::createData_SeparatorThreeType(std::string path, SURVEY_EXTMST_INFO* row) {
    const auto last = splitLast(path);
    row->surveySubClass = lookUp(m_lastPart, last.second, last.first, SurveyClassMasterOperator::SVY_LEVEL_2);
    row->surveyClass = levelOneClass(path);
    return true;
}

bool SurveyClassOperator::createData_SeparatorFourType(std::string path, SURVEY_EXTMST_INFO* row) {
    const auto last = splitLast(path);
    row->surveySubClass = lookUp(m_lastPart, last.second, last.first, SurveyClassMasterOperator::SVY_LEVEL_3);
    row->surveyClass = levelOneClass(path);
    return true;
}

const std::string& SurveyClassOperator::levelOneClass(const std::string& path) {
    const auto head = firstTwo(path);
    return lookUp(m_levelOne, head.second, head.first, SurveyClassMasterOperator::SVY_LEVEL_1);
}

const std::string& SurveyClassOperator::lookUp(Memory& memory, const std::string& regulation, const std::string& under,
                                               const char* level) {
    if (regulation == memory.regulation && !memory.regulation.empty()) return memory.className;
    memory.regulation = regulation;
    memory.className.clear();
    std::vector<MasterData> records;
    m_pOperator->getMasterData(under, level, records);
    for (const MasterData& record : records) {
        if (record.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString() == regulation) {
            memory.className = record.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString();
        }
    }
    return memory.className;
}
