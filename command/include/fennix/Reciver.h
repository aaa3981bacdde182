// The receiver of a command: it does the command's work. The base work hands the command's
// parameter bag to the change manager (manager 103) of the active product, which offers it to
// every subject; receivers of the user interface override action and commonly end with it.
#pragma once

class CommandParameter;
class MacroMement;

class Reciver {
public:
    // The command's undo records and bag, not owned. FennixException for a null mement.
    Reciver(MacroMement* mement, CommandParameter* parameter);
    virtual ~Reciver() = 0;
    // BrumeException when the change manager is missing or of another class.
    virtual bool action();

    Reciver(const Reciver&) = delete;
    Reciver& operator=(const Reciver&) = delete;

protected:
    // The product number of the bag's command; FennixException without a bag.
    virtual unsigned int getProductID();

    MacroMement* m_pMement;
    CommandParameter* m_pParameter;
};
