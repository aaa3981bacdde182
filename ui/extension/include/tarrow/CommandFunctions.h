// Shortcuts every part of the user interface uses to make and run commands through the active
// product's command factory (manager 101; BrumeException when it is missing).
#pragma once

#include <fennix/COMMAND_TYPE.h>
#include <tarrow/Command.h>
#include <fennix/TParameter.h>
#include <win32/types.h>

#include <string>
#include <vector>

class CommandParameter;
class ICommand;
class IRoroz;
class MacroCommand;

// The command of the number with the bag attached; null (the bag stays the caller's) when the
// factory has none.
ICommand* createCommandWithParameter(unsigned int id, CommandParameter* parameter);
// AppCommand::Default carrying the given type, then the bag; null (the bag stays the caller's) when
// the factory has none.
ICommand* createDefaultCommand(COMMAND_TYPE type, CommandParameter* parameter);
// An empty macro whose bag carries the macro's own type; null when the factory makes none.
MacroCommand* createMacroCommandWithParameter(unsigned int id, bool flag);
// Appends to the macro the command of the number made with the bag, which the command then owns;
// a bag the factory makes no command of is deleted here, and false comes back.
bool appendCommandWithParameter(MacroCommand& macro, unsigned int id, CommandParameter* parameter);
// Makes, runs and deletes the command of the number; false when there is none (the bag is then
// deleted here). An exception of the command passes to the caller.
bool executeCommand(unsigned int id, CommandParameter* parameter);
inline bool executeCommand(Command::Id id, CommandParameter* parameter) {
    return executeCommand(static_cast<unsigned int>(id), parameter);
}
// The same, run by the factory under the wait cursor.
bool processCommandWithParameter(unsigned int id, CommandParameter* parameter);

// True when the factory makes a command of the number (its receiver is built); a command without
// one shows disabled. False without a factory.
bool hasCommand(unsigned int id);
// True when a controller of the product answers the command's update and leaves it enabled: a
// request that a window hands to the main window is offered only then. False without controllers.
bool isCommandAvailable(unsigned int id);

// Runs the command at once through the factory; the caller keeps it. False for a null command.
bool runInProcessCommand(ICommand* command);
// Runs default command `id` of the product with the bag (taken over) and deletes it; false when
// it cannot be made or fails.
bool runDefaultCommand(unsigned int productID, unsigned int id, CommandParameter* parameter);

// The text values of a key in the order set; none when the key is absent (values of another type
// are passed over).
std::vector<std::string> stringParameters(CommandParameter* parameter, const char* key);

// The input form and the choices (stored values, shown texts) of an element of the object, as
// the input-rule command gives them (the form left as it was when the command names none);
// false when the element cannot be asked.
bool inputRule(unsigned int productID, IRoroz* object, const std::string& name, unsigned int& form,
               std::vector<std::string>* values = nullptr, std::vector<std::string>* texts = nullptr);

// Numeric keys typed unsigned long in the bags of the user interface: one 32-bit type for writer
// and reader alike.
typedef TParameter<DWORD> ULongParameter;
