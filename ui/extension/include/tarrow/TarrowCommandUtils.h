// Manager 101: the user interface's command factory. A table row binds a command number to its
// command class and receiver; numbers without a row go to the extensions' commands. A command's
// name is the short text (second line) of Tarrow's string of the same number.
#pragma once

#include <fennix/COMMAND_TYPE.h>
#include <fennix/CommandUtils.h>

#include <string>
#include <vector>

class TarrowCommandUtils : public CommandUtils {
public:
    // One row of the command table.
    struct CommandRow {
        unsigned int id;
        ICommand* (*make)(COMMAND_TYPE type);
    };

    explicit TarrowCommandUtils(MANAGER_TYPE type);
    ~TarrowCommandUtils() override;

    // A new command of the table, named; otherwise the extensions' command or null.
    ICommand* createCommand(unsigned int id) override;

    // Names the command with loadResourceLine(id, libraryName); always true.
    static bool setCommandName(ICommand* command, const std::string& libraryName, unsigned int id);
    // The second line of the named library's string `id`; empty without one.
    static std::string loadResourceLine(unsigned int id, const std::string& libraryName);
    // Line `index` (from 0) of the text, lines ending at '\n'; empty when it has fewer lines.
    static std::string getTextLine(const std::string& text, unsigned int index);

    // The rows in table order: only numbers whose receiver exists have one.
    static const std::vector<CommandRow>& commandTable();

    TarrowCommandUtils(const TarrowCommandUtils&) = delete;
    TarrowCommandUtils& operator=(const TarrowCommandUtils&) = delete;
};
