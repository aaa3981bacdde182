#include <tarrow/InputModeReceiver.h>
#include <tarrow/XmlEditSchema.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/SchemaDefsType.h>

#include <mfc/wnd.h>
#include <win32/imm.h>
#include <win32/mbstring.h>

InputModeReceiver::InputModeReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

InputModeReceiver::~InputModeReceiver() = default;

bool InputModeReceiver::action() {
    const std::string name = getTParameter<std::string>(m_pParameter, "GeneralStr")->getValue();
    CWnd* wnd = getTParameter<CWnd*>(m_pParameter, "CWnd")->getValue();
    IRoroz* object = getTParameter<IRoroz*>(m_pParameter, "IRoroz")->getValue();
    XmlEditSchema xml(object);
    if (!xml.isOpen()) return false;

    bool open = false;
    MasterData record = xml.element(name);
    // only the schema's own type numbers have a name
    if (!record.isNull() && XmlEditSchema::number(record, SchemaMasterOperator::SCM_INPUTTYPE) <=
                                SchemaDefsType::INPUTTYPE_HALF_DIGIT_HYPHEN) {
        const unsigned int type = XmlEditSchema::number(record, SchemaMasterOperator::SCM_INPUTTYPE);
        // the type's own name says whether it is typed in full-width characters
        const std::string typeName = SchemaDefsType::getInputTypeString(static_cast<SchemaDefsType::INPUTTYPE>(type));
        open = _mbsstr(typeName.c_str(), "全角") != nullptr;
    }
    HWND hWnd = wnd != nullptr ? wnd->GetSafeHwnd() : nullptr;
    if (HIMC context = ImmGetContext(hWnd)) {
        ImmSetOpenStatus(context, open ? TRUE : FALSE);
        ImmReleaseContext(hWnd, context);
    }
    Reciver::action();
    return true;
}
