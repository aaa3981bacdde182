// The client edition's Tools command "発注図書作成(&D)": it opens the medium-reading wizard.
#include <tarrow/Command.h>
#include <tarrow/Edition.h>

#if TARROW_CLIENT_EDITION

#include "TarrowFixture.h"

#include <tarrow/DrawingsMakerController.h>

#include <brume/BrumeException.h>
#include <fennix/CommandUtils.h>
#include <fennix/DefaultCommand.h>
#include <garnox/WorkAreaManager.h>

using tarrow_test::TarrowFixture;

namespace {

// Makes every command one that notes its number and whether its bag names a page when it runs.
class NotingFactory : public CommandUtils {
public:
    using CommandUtils::CommandUtils;
    // The command does no work of its own. It holds a pointer to the factory's list, so it must
    // not outlive the factory.
    struct Noted : DefaultCommand {
        Noted(COMMAND_TYPE type, std::vector<std::string>* ran) : DefaultCommand(type), m_ran(ran) {}
        bool execute() override {
            CommandParameter* bag = getParameter();
            // The bag is looked at when the command runs, not when it is created, because the
            // caller fills it in between. A bag holding GeneralInt adds a suffix, which makes the
            // entry differ from the bare number.
            m_ran->push_back(std::to_string(getType().commandID) +
                             (bag != nullptr && bag->isExistParameter("GeneralInt") ? " with a page" : ""));
            return true;
        }
        std::vector<std::string>* m_ran;
    };
    ICommand* createCommand(unsigned int id) override {
        // The requested id is kept with the factory's own product, so the noted number is the one
        // the controller asked for.
        return new Noted(COMMAND_TYPE{getType().productID, id, 0}, &ran);
    }
    std::vector<std::string> ran;
};

class ClientDrawingsMaker : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        // The fixture's own factory has to leave the slot before the noting one can take its
        // place.
        drop(MANAGER_COMMAND_FACTORY);
        noting = new NotingFactory(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        add(MANAGER_COMMAND_FACTORY, noting);
    }
    NotingFactory* noting = nullptr;
};

}  // namespace

TEST_F(ClientDrawingsMaker, TheToolsCommandRunsTheMediumReadingWizard) {
    // This manager is the one difference in setup from the test below, where the same command
    // throws.
    add(MANAGER_WORKAREA, new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA}));
    DrawingsMakerController controller(product);
    EXPECT_EQ(controller.OnCommand(25001, nullptr), 1);
    // Comparing the whole list also rules out a second command and the suffix for a page.
    EXPECT_EQ(noting->ran, std::vector<std::string>{std::to_string(MenuCommand::MediaRead)})
        << "the wizard, on its own first page";
}

TEST_F(ClientDrawingsMaker, WithoutAWorkAreaNothingRuns) {
    DrawingsMakerController controller(product);
    // The handler is called directly, so the exception is seen without command routing in between.
    EXPECT_THROW(controller.onHacchuzu(), BrumeException);
    EXPECT_TRUE(noting->ran.empty());
}

#endif  // TARROW_CLIENT_EDITION
