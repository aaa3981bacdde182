// The topographic placing of result files in the agency views (image and inspection): under a
// sub-category node of a result folder only files in 8.3 form whose name begins with the
// two-character prefix of the sub-category's file regulation (survey class master of the survey
// rule) and whose third character is the sub-category's last letter or digit ("A" for a name ending
// in "0", in a double-byte character or in anything else). Other view nodes are the engine's.
#pragma once

#include <tamrika/SurveyCheckSupport.h>

#include <survey/SurveyRule.h>

#include <moldo/CharDataChecker.h>

#include <garnox/IRoroz.h>
#include <garnox/RorozRelate.h>
#include <garnox/SurveyClassMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewNode.h>

#include <win32/path.h>

#include <cctype>
#include <memory>
#include <string>

namespace mlit_doboku_sekkei_survey_chikei_H15_03 {

template <class T>
class ViewCreaterDepend : public T {
public:
    explicit ViewCreaterDepend(IRule* rule) : T(rule) {}
    // The class master is a cache of the builder: a copy reads its own.
    ViewCreaterDepend(const ViewCreaterDepend& other) : T(other) {}
    ViewCreaterDepend& operator=(const ViewCreaterDepend& other) {
        T::operator=(other);
        m_classes.reset();
        return *this;
    }
    ~ViewCreaterDepend() override = default;

protected:
    bool checkTargetNode(TreeNode* node, ViewNode* viewNode) override {
        if (!checkSeikaFolderName(viewNode)) return T::checkTargetNode(node, viewNode);
        const std::string subCategory = getSaikubunName(viewNode);
        const char suffix = suffixOf(subCategory);
        TreeNode* first = node != nullptr ? node->getFirstChild() : nullptr;
        if (first == nullptr) return true;
        IRoroz* file = first->getReference();
        const std::string name = file != nullptr ? file->getName() : std::string();
        if (!CharDataChecker().check83Format(name)) return false;
        SurveyClassMasterOperator* classes = getSurveyClassMasterOperator();
        if (classes == nullptr) return false;
        std::string classRegulation;
        std::string fileRegulation;
        unsigned int i = 1;
        for (; i <= classes->getCount(); ++i) {
            const MasterData record = classes->indexOf(i);
            if (subCategory.find(record.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString()) != std::string::npos) {
                classRegulation = record.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
                break;
            }
        }
        for (++i; !classRegulation.empty() && i <= classes->getCount(); ++i) {
            const MasterData record = classes->indexOf(i);
            if (record.getParam(SurveyClassMasterOperator::SVY_PARENTPATH).toString().find(classRegulation) != std::string::npos) {
                fileRegulation = record.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
                break;
            }
        }
        const std::string prefix = fileRegulation.substr(0, 2);
        if (name.compare(0, prefix.size(), prefix) != 0) return false;
        return name.size() > 2 && std::toupper(static_cast<unsigned char>(name[2])) == std::toupper(static_cast<unsigned char>(suffix));
    }

    // Whether the view node is a sub-category node of a result folder.
    virtual bool checkSeikaFolderName(ViewNode* node) = 0;
    // The sub-category name of such a node.
    virtual std::string getSaikubunName(ViewNode* node) = 0;

    // The survey class master (121) of the survey rule, read once per builder; null without a
    // survey rule, or after logging "初期化に失敗しました。" when it cannot be read (tried again
    // next time).
    virtual SurveyClassMasterOperator* getSurveyClassMasterOperator() {
        if (m_classes) return m_classes.get();
        IRule* surveyRule = survey::getSurveyIRule(this->getIRule());
        if (surveyRule == nullptr) return nullptr;
        m_classes = tamrik::classMasterOf(surveyRule);
        if (!m_classes) tamrik::logInitFailed();
        return m_classes.get();
    }

    // The first object the object relates to; null without a relation role or relation.
    virtual IRoroz* getFirstRelateRoroz(IRoroz* object) {
        if (object == nullptr || !object->hasRole(ROLE_RELATE)) return nullptr;
        auto* relation = dynamic_cast<RorozRelate*>(&object->getRole(ROLE_RELATE));
        if (relation == nullptr || relation->getRelateList().empty()) return nullptr;
        return relation->getRelateList().front();
    }

    // The result label of the rule's wording ("測量成果" in the survey wording).
    std::string resultLabel() { return survey::getSurveyLabel(this->getIRule(), survey::LABEL_RESULT); }

private:
    // The last character of the name when it is a single-byte letter or a digit 1 to 9; "A" otherwise.
    static char suffixOf(const std::string& name) {
        if (name.empty()) return 'A';
        const size_t last = name.size() - 1;
        if (isTrailOfLead(name, last)) return 'A';
        const unsigned char c = static_cast<unsigned char>(name[last]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '1' && c <= '9')) return static_cast<char>(c);
        return 'A';
    }

    // Whether the byte at `position` is the second byte of a double-byte character.
    static bool isTrailOfLead(const std::string& name, size_t position) {
        size_t i = 0;
        while (i < position) i += rz::isLeadByte(static_cast<unsigned char>(name[i])) ? 2 : 1;
        return i > position;
    }

    std::unique_ptr<SurveyClassMasterOperator> m_classes;
};

}  // namespace mlit_doboku_sekkei_survey_chikei_H15_03
