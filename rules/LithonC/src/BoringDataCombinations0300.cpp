// The rock and soil codes of a layer: nine characters that are a valid combination by a combination
// master (the characters allowed at each position, some only after given characters), or a code of
// the lists beside the schema master.
#include <lithonc/BoringDataFileChecker0300.h>

#include <lithona/BoringDataNodes.h>

#include <rulepack/NumberText.h>

#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonMasterOperator.h>

#include <moldo/CheckerSupport.h>

#include <win32/mbstring.h>

namespace mlit_doboku_sekkei_BORING_H20_08 {

namespace {

typedef BoringDataFileChecker0300::BoringVocabulary V;
const char* const kOtherKind = "999999999";
const size_t kCodeLength = 9;
const char* const kMasterMissing = "ボーリング交換用データファイルのチェックに使う組み合わせマスタ[%s]を読めないため、それによるチェックを行いません。";
const char* const kRecordSkipped = "組み合わせマスタ[%s]の記録(条件 %s、表示 %s)は桁の位置に合わないため使いません。";

std::string text(const MasterData& record, const char* key) { return record.getParam(key).toString(); }

}  // namespace

bool BoringDataFileChecker0300::loadCombination(const BoringVocabulary::Combination& combination) const {
    const auto known = m_combinations.find(combination.file);
    if (known != m_combinations.end()) return known->second.readable || !known->second.present;
    Combinations& read = m_combinations[combination.file];
    const std::string path = besideSchemaMaster(combination.file);
    // a master not there holds no combination: the one held before is released
    m_pConbiMasterOperator.reset();
    m_pConbiMaster.reset();
    const bool present = !path.empty() && FileInfoGetter::isExist(path);
    read.present = present;
    if (present) {
        try {
            std::unique_ptr<IMaster> master(new IMaster(MASTER_TYPE{brume::activeProductID(), combination.master}));
            if (master->load(path, true)) {
                std::unique_ptr<CommonMasterOperator> records(new CommonMasterOperator(master.get(), false));
                if (records->initData()) {
                    m_pConbiMaster = std::move(master);
                    m_pConbiMasterOperator = std::move(records);
                }
            }
        } catch (...) {
            m_pConbiMasterOperator.reset();
            m_pConbiMaster.reset();
        }
    }
    if (!m_pConbiMasterOperator) {
        logOnce(path.empty() ? combination.file : path, formatString(kMasterMissing, combination.file.c_str()));
        return !present;
    }
    read.readable = true;
    std::vector<MasterData> records;
    m_pConbiMasterOperator->getData(records, combination.target, std::string());
    for (const MasterData& record : records) {
        const std::string condition = text(record, CommonMasterOperator::DRT_CONDITION);
        const std::string shown = text(record, CommonMasterOperator::DRT_DISP);
        CombinationRecord parsed;
        parsed.position = static_cast<int>(rz::pack::leadingDecimal(condition));
        parsed.characters = moldo::splitText(text(record, CommonMasterOperator::DRT_DATA), ',');
        parsed.always = condition == "1" || shown.empty();
        bool placed = parsed.position >= 1 && parsed.position <= static_cast<int>(kCodeLength);
        if (!parsed.always) {
            for (std::string& prefix : moldo::splitText(shown, ',')) {
                // the characters before the position can hold no longer prefix
                if (static_cast<int>(prefix.size()) >= parsed.position) {
                    placed = false;
                    continue;
                }
                parsed.prefixes.push_back(std::move(prefix));
            }
        }
        if (!placed) {
            logOnce(path + "|" + condition + "|" + shown,
                    formatString(kRecordSkipped, combination.file.c_str(), condition.c_str(), shown.c_str()));
            if (parsed.position < 1 || parsed.position > static_cast<int>(kCodeLength)) continue;
        }
        read.records.push_back(std::move(parsed));
    }
    return true;
}

bool BoringDataFileChecker0300::checkGansekiTuchiConbiInfo(Xcs270XmlNode&, const std::string& code,
                                                           const std::string&, const std::string& target) const {
    if (code.size() != kCodeLength) return false;
    const std::vector<CombinationRecord>* records = nullptr;
    const V& v = vocabulary();
    for (const BoringVocabulary::Combination* combination :
         {&v.sedimentaryFacies, &v.metamorphicFacies, &v.igneousRocks1, &v.igneousRocks2}) {
        if (combination->target != target) continue;
        const auto found = m_combinations.find(combination->file);
        if (found != m_combinations.end() && found->second.readable) records = &found->second.records;
        break;
    }
    // no master read: no finding from it
    if (records == nullptr || records->empty()) return true;
    bool result = true;
    int previous = 0;
    bool lastMatch = true;
    for (const CombinationRecord& record : *records) {
        const int position = record.position;
        if (position == previous) {
            // another alternative for the same position
            if (lastMatch) result = true;
        } else {
            // no record of the previous position matched
            if (!result) return false;
            previous = position;
            result = false;
        }
        if (!record.always) {
            bool applies = false;
            for (const std::string& prefix : record.prefixes) {
                const std::string before = code.substr(position - 1 - prefix.size(), prefix.size());
                applies = applies || rz::mbEqualsNoCase(before, prefix);
            }
            if (!applies) {
                lastMatch = false;
                continue;
            }
        }
        const std::string character = code.substr(position - 1, 1);
        lastMatch = false;
        for (const std::string& allowed : record.characters) lastMatch = lastMatch || rz::mbEqualsNoCase(allowed, character);
        if (lastMatch) result = true;
    }
    return result;
}

bool BoringDataFileChecker0300::getBoringTaisekiGansouConbiCheckMst() const {
    return loadCombination(vocabulary().sedimentaryFacies);
}

bool BoringDataFileChecker0300::getBoringHenseiGansouConbiCheckMst() const {
    return loadCombination(vocabulary().metamorphicFacies);
}

bool BoringDataFileChecker0300::getBoringKaseiGansekiConbi1CheckMst() const {
    return loadCombination(vocabulary().igneousRocks1);
}

bool BoringDataFileChecker0300::getBoringKaseiGansekiConbi2CheckMst() const {
    return loadCombination(vocabulary().igneousRocks2);
}

bool BoringDataFileChecker0300::checkRockCode(Xcs270XmlNode& element, const std::string& name, std::string& message,
                                              const BoringVocabulary::Combination* combination,
                                              bool (BoringDataFileChecker0300::*load)() const,
                                              std::initializer_list<const std::string*> lists) const {
    std::string read;
    const std::string& code = elementText(element, read);
    if (code.empty() || code == kOtherKind) return true;
    bool passes = false;
    if (combination != nullptr) {
        // a master that cannot be read raises no finding
        if (!(this->*load)()) return true;
        passes = checkGansekiTuchiConbiInfo(element, code, combination->file, combination->target);
    }
    // every list is opened, so that each one missing is logged; asked until one holds the code
    for (const std::string* list : lists) {
        if (passes) {
            listBeside(*list);
        } else {
            passes = check_FixedDataInFile(code, *list);
        }
    }
    if (passes) return true;
    message = bedMessage("73", name, code);
    return false;
}

bool BoringDataFileChecker0300::checkGansouTagCode(Xcs270XmlNode& element, const std::string& name,
                                                   std::string& message) const {
    const V& v = vocabulary();
    if (name != v.layer.facies) return true;
    return checkRockCode(element, name, message, &v.sedimentaryFacies,
                         &BoringDataFileChecker0300::getBoringTaisekiGansouConbiCheckMst,
                         {&v.lists.igneousFacies, &v.lists.otherFacies});
}

bool BoringDataFileChecker0300::checkGansekiTagCode(Xcs270XmlNode& element, const std::string& name,
                                                    std::string& message) const {
    const V& v = vocabulary();
    if (name != v.layer.rock) return true;
    return checkRockCode(element, name, message, nullptr, nullptr,
                         {&v.lists.sedimentaryRocks, &v.lists.igneousRocks, &v.lists.soils, &v.lists.otherRocks});
}

bool BoringDataFileChecker0300::checkHenseiGansouTagCode(Xcs270XmlNode& element, const std::string& name,
                                                         std::string& message) const {
    const V& v = vocabulary();
    if (name != v.layer.metamorphicFacies) return true;
    return checkRockCode(element, name, message, &v.metamorphicFacies,
                         &BoringDataFileChecker0300::getBoringHenseiGansouConbiCheckMst, {});
}

bool BoringDataFileChecker0300::checkHenseiGansekiTagCode(Xcs270XmlNode& element, const std::string& name,
                                                          std::string& message) const {
    const V& v = vocabulary();
    if (name != v.layer.metamorphicRock) return true;
    return checkRockCode(element, name, message, nullptr, nullptr, {&v.lists.metamorphicRocks});
}

}  // namespace mlit_doboku_sekkei_BORING_H20_08
