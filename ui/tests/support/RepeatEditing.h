// Objects for the dialogs of repeated values: a small index schema with repeating values of every
// input form (free, list, list or typed, not edited), a repeating group 場所 whose members carry
// the group mark and hold a nested repeating group 路線, a role 13 that refuses the value "NG", and
// helpers that drive a modal dialog and read the document as one line.
#pragma once

#include "OutputDialogs.h"
#include "ScriptedBoxes.h"
#include "XmlEditing.h"

#include <moldo/RepeatParentElementImpl.h>

#include <quenta/XmlDOMDocument.h>

#include <testkit/uidriver.h>

#include <deque>

namespace tarrow_test {

inline const char* repeatSchemaXml() {
    return R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <VERSIONDATA>第1.0版</VERSIONDATA>
  <example><項目><項目名/><親項目名/><セクション/><データ型/><属性/><基準項目/><入力必須/><データ長/><表現/><出現回数/><入力方式/><記入例/><スペシャル/><デフォルト値/></項目></example>
  <項目><項目名>工事</項目名><セクション>1</セクション><データ型>0</データ型></項目>
  <項目><項目名>施設名称</項目名><親項目名>工事</親項目名><セクション>1</セクション><データ型>1</データ型><入力必須>1</入力必須><データ長>127</データ長><表現>4</表現><出現回数>2</出現回数><入力方式>0</入力方式><記入例>○○橋</記入例></項目>
  <項目><項目名>工種</項目名><親項目名>工事</親項目名><セクション>1</セクション><データ型>1</データ型><出現回数>2</出現回数><入力方式>1</入力方式><スペシャル>koshu</スペシャル></項目>
  <項目><項目名>キーワード</項目名><親項目名>工事</親項目名><セクション>1</セクション><データ型>1</データ型><出現回数>2</出現回数><入力方式>3</入力方式><スペシャル>koshu</スペシャル></項目>
  <項目><項目名>備考</項目名><親項目名>工事</親項目名><セクション>1</セクション><データ型>1</データ型><出現回数>2</出現回数><入力方式>2</入力方式></項目>
  <項目><項目名>場所</項目名><親項目名>工事</親項目名><セクション>1</セクション><データ型>0</データ型><出現回数>3</出現回数><スペシャル>23</スペシャル></項目>
  <項目><項目名>地区名</項目名><親項目名>場所</親項目名><セクション>1</セクション><データ型>1</データ型><入力必須>1</入力必須><表現>4</表現><スペシャル>23</スペシャル></項目>
  <項目><項目名>測点</項目名><親項目名>場所</親項目名><セクション>1</セクション><データ型>1</データ型><出現回数>2</出現回数><スペシャル>23</スペシャル></項目>
  <項目><項目名>路線</項目名><親項目名>場所</親項目名><セクション>1</セクション><データ型>0</データ型><出現回数>3</出現回数><スペシャル>23</スペシャル></項目>
  <項目><項目名>路線名</項目名><親項目名>路線</親項目名><セクション>1</セクション><データ型>1</データ型><入力必須>2</入力必須><スペシャル>23</スペシャル></項目>
  <項目><項目名>区間</項目名><親項目名>路線</親項目名><セクション>1</セクション><データ型>1</データ型><出現回数>2</出現回数><スペシャル>23</スペシャル></項目>
  <項目><項目名>区分</項目名><親項目名>場所</親項目名><セクション>1</セクション><データ型>1</データ型><スペシャル>23</スペシャル></項目>
</SCHEMAMST>
)";
}

// Role 13 of a pack that refuses the value "NG" with its own message.
class RefusingRepeatRole : public RepeatParentElementImpl {
public:
    using RepeatParentElementImpl::RepeatParentElementImpl;
    bool checkEndDialog(IRoroz*, std::string&, std::vector<std::string>& values, long& errorIndex,
                        std::string& message) override {
        return refuse(values, errorIndex, message);
    }
    bool checkEndDialog(IRoroz*, std::string&, long, long, std::vector<std::string>&, std::vector<std::string>& values,
                        long& errorIndex, std::string& message) override {
        return refuse(values, errorIndex, message);
    }

private:
    static bool refuse(const std::vector<std::string>& values, long& errorIndex, std::string& message) {
        for (size_t i = 0; i < values.size(); ++i) {
            if (values[i] != "NG") continue;
            errorIndex = static_cast<long>(i);
            message = "この値は使えません。";
            return false;
        }
        return true;
    }
};

class RepeatEditingFixture : public XmlEditingFixture {
protected:
    const char* schemaXml() const override { return repeatSchemaXml(); }

    void SetUp() override {
        XmlEditingFixture::SetUp();
        rz::setMessageBoxScript(answeringInTurn(boxes, answers));
    }
    void TearDown() override {
        rz::setMessageBoxScript(nullptr);
        XmlEditingFixture::TearDown();
    }

    Xcs270XmlNode root() { return indexData->getXmlDocument().getDocument().getDocumentElement(); }

    // The element tree below the root as one line: name(children) for an element with element
    // children, name=text for a value.
    static std::string outline(const Xcs270XmlNode& node) {
        std::string out = node.getValue();
        const Xcs270XmlNode first = node.getFirstChild();
        if (first.isNull()) return out;
        if (first.getNodeType() == Xcs270XmlNode::TEXT_NODE) return out + "=" + first.getValue();
        out += "(";
        bool more = false;
        for (Xcs270XmlNode child = first; !child.isNull(); child = child.getNextSibling()) {
            if (child.getNodeType() != Xcs270XmlNode::ELEMENT_NODE) continue;
            out += (more ? "," : "") + outline(child);
            more = true;
        }
        return out + ")";
    }
    std::string outline(const std::string& name) {
        std::string out;
        for (const Xcs270XmlNode& node : root().elementsNamed(name)) out += (out.empty() ? "" : " ") + outline(node);
        return out;
    }

    // Every element of the name taken out of the document.
    void dropAll(const std::string& name) {
        for (Xcs270XmlNode node : root().elementsNamed(name)) node.getParentNode().removeChild(node);
    }

    // The group 場所 holding `occurrences`, each as a list of (member, value) with "路線" opening a
    // nested group whose members follow as "路線名"/"区間" until "/路線".
    void setPlaces(const std::vector<std::vector<std::pair<std::string, std::string>>>& occurrences) {
        dropAll("場所");
        Xcs270XmlDocument& dom = indexData->getXmlDocument().getDocument();
        for (const auto& members : occurrences) {
            Xcs270XmlNode place = root().appendChild(dom.createElement("場所"));
            Xcs270XmlNode into = place;
            for (const auto& member : members) {
                if (member.first == "路線") {
                    into = place.appendChild(dom.createElement("路線"));
                    continue;
                }
                if (member.first == "/路線") {
                    into = place;
                    continue;
                }
                Xcs270XmlNode element = into.appendChild(dom.createElement(member.first));
                element.appendChild(dom.createTextNode(member.second));
            }
        }
    }

    void refuseNG() {
        rules->rule.repeatRole = [](IRule* rule) -> IRuleOperator* { return new RefusingRepeatRole(rule); };
    }

    std::vector<std::string> boxes;
    std::deque<int> answers;
};

}  // namespace tarrow_test
