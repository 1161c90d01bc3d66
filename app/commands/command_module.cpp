// The gear module's second entry point: the program resolves it by name to
// run a gear command.
#include "app/commands/run_command.h"
#include "app/gear_command_entry.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT void velra_run_gear_command(velra::app::GearCommand command,
                                                     const QStringList* arguments, bool japanese,
                                                     velra::app::CommandLineOutcome* outcome) {
    *outcome =
        velra::app::RunGearCommand(command, *arguments, japanese, velra::app::LocaleSeparator());
}
