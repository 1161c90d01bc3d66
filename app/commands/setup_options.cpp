// The set-up of `table` and `fit`, from the options the window's set-up form
// has and a set-up file.
#include "app/commands/commands.h"

#include "core/gear/catalogue/tyres.h"
#include "core/gear/file/setup_file.h"
#include "core/gear/wording/problems.h"
#include "ui/common/file_names.h"
#include "ui/common/safe_file.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/texts.h"

namespace velra::app {

namespace {

using gear::SetupField;

// Set-up A of the file named and its fit inputs, read as the window opens a
// file: a regular file of at most a set-up file's size, never waiting on a
// pipe. A name that is not UTF-8 reaches here decoded, its odd bytes lost,
// and is taken back to the file it names as the window takes a dialog's.
SetupAndFit SetupOfFile(const OptionValues& values, const std::string& name) {
    const std::string path = ui::PathBytes(ui::ToQString(name));
    const ui::FileRead read = ui::ReadFileSafely(path, gear::kSetupFileMaxBytes);
    if (const auto* problem = std::get_if<ui::FileProblem>(&read))
        values.Refuse(Option::File, ui::gear::FileProblemText(*problem));
    const gear::SetupFileResult file = gear::ReadSetupFile(std::get<std::string>(read));
    if (!file.document)
        values.Refuse(Option::File,
                      ui::ToQString(gear::SetupFileProblemText(*file.problem, kCommandLineSeparator,
                                                               values.Texts().language)));
    return {file.document->a, file.document->fitA};
}

// The option that gave the value a set-up's problem is about.
Option OptionOf(const gear::SetupProblem& problem, const OptionValues& values) {
    if (problem.kind == gear::SetupProblem::Kind::OneForAHub && values.Has(Option::Hub))
        return Option::Hub;
    switch (problem.field) {
        case SetupField::Chainrings:
            return Option::Rings;
        case SetupField::Sprockets:
            return Option::Sprockets;
        case SetupField::Circumference:
            return Option::Circumference;
        case SetupField::Crank:
            return Option::Crank;
        case SetupField::Cadence:
            return Option::Cadence;
        case SetupField::Speed:
            return Option::Speed;
        case SetupField::HubRatios:
            return Option::Hub;
    }
    return Option::File;
}

}  // namespace

SetupAndFit ReadSetupAndFit(const OptionValues& values) {
    SetupAndFit read;
    gear::Setup& setup = read.setup;
    if (const std::string* file = values.Text(Option::File)) {
        read = SetupOfFile(values, *file);
    } else {
        if (!values.Has(Option::Rings)) values.RefuseMissing(Option::Rings, setup.unit);
        if (!values.Has(Option::Sprockets)) values.RefuseMissing(Option::Sprockets, setup.unit);
    }
    values.RefuseBoth(Option::Tyre, Option::Circumference);
    setup.unit = values.Unit().value_or(setup.unit);
    setup.chainrings =
        values.Teeth(Option::Rings, SetupField::Chainrings).value_or(setup.chainrings);
    setup.sprockets =
        values.Teeth(Option::Sprockets, SetupField::Sprockets).value_or(setup.sprockets);
    if (const auto tyre = values.Tyre()) {
        setup.tyre = tyre;
        setup.circumferenceMm = gear::TyreCircumferenceMm(*tyre);
    }
    if (const auto circumference =
            values.SetupValue(Option::Circumference, SetupField::Circumference, setup.unit)) {
        // A measured roll-out, as the window keeps a typed circumference.
        setup.tyre.reset();
        setup.circumferenceMm = *circumference;
    }
    if (const gear::Hub* hub = values.Hub()) setup.hubRatioMilli = hub->Ratios();
    setup.crankTenthMm = values.SetupValue(Option::Crank, SetupField::Crank, setup.unit)
                             .value_or(setup.crankTenthMm);
    setup.cadenceRpm = values.SetupValue(Option::Cadence, SetupField::Cadence, setup.unit)
                           .value_or(setup.cadenceRpm);
    setup.speedMilli =
        values.SetupValue(Option::Speed, SetupField::Speed, setup.unit).value_or(setup.speedMilli);
    if (const auto problem = gear::Validate(setup))
        values.Refuse(OptionOf(*problem, values),
                      ui::ToQString(gear::SetupProblemText(*problem, kCommandLineSeparator,
                                                           values.Texts().language)));
    return read;
}

}  // namespace velra::app
