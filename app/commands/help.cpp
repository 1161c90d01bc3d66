// Each command's --help: its usage, every option with what it accepts (the
// very words of its refusal) and its default, for the set-up commands the
// hubs that --hub names, and for find the derailleur classes --derailleur
// names.
#include "app/commands/help.h"

#include "app/commands/option_values.h"
#include "core/gear/catalogue/catalogue.h"
#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/climb/inputs.h"
#include "core/gear/find/find.h"
#include "core/gear/find/inputs.h"
#include "core/gear/setup_text.h"
#include "core/gear/wording/fit.h"
#include "ui/common/utf8_text.h"

namespace velra::app {

namespace {

using gear::SetupField;
using ui::ToQString;

// Where the descriptions start, past the longest option and its value word.
constexpr qsizetype kDescriptionColumn = 31;

// Writes a set-up default in the same form a set-up value is typed, with the command line's
// decimal separator, so the default shown can be typed back as it stands.
QString SetupDefault(SetupField field, int value) {
    return ToQString(gear::SetupValueText(field, value, kCommandLineSeparator));
}

// Maps the option to its climb field by its offset from Option::Gradient, so Gradient gives the
// first ClimbField; this relies on the options Gradient to HeadWind lying in ClimbField's order,
// as AcceptedBy also does. The default comes from a default-built ClimbInputs through the range's
// member pointer, and is written in metric units because ClimbValue reads every climb option in
// metric.
QString ClimbDefault(Option option) {
    const auto field = static_cast<gear::ClimbField>(static_cast<int>(option) -
                                                     static_cast<int>(Option::Gradient));
    const gear::ClimbInputs defaults;
    return ToQString(gear::ClimbValueText(field, defaults.*(gear::RangeOf(field).member),
                                          kCommandLineSeparator, gear::UnitSystem::Metric));
}

// What follows an option's range: that it must be given, or its default.
QString NoteOf(GearCommand command, Option option, const CommandTexts& texts) {
    // Default-built inputs supply every default shown. find has its own FindInputs, so its
    // circumference and crank defaults can differ from the other commands', and the same option
    // gets a different note there.
    const gear::Setup setup;
    const gear::FindInputs find;
    const bool finding = command == GearCommand::Find;
    const auto defaultIs = [&texts](const QString& value) {
        return ToQString(texts.defaultIs).arg(value);
    };
    // The switch has no default label, so an option left out of it can be caught by switch
    // warnings; the return after it covers a value outside the named options.
    switch (option) {
        case Option::Rings:
        case Option::Sprockets:
            return ToQString(texts.requiredWithoutFile);
        case Option::Circumference:
            return defaultIs(
                QString::number(finding ? find.circumferenceMm : setup.circumferenceMm));
        case Option::Crank:
            return defaultIs(
                SetupDefault(SetupField::Crank, finding ? find.crankTenthMm : setup.crankTenthMm));
        case Option::Cadence:
            return defaultIs(SetupDefault(SetupField::Cadence, setup.cadenceRpm));
        case Option::Speed:
            return defaultIs(SetupDefault(SetupField::Speed, setup.speedMilli));
        case Option::Unit:
            return defaultIs(ToQString(gear::UnitName(setup.unit)));
        case Option::Chainstay:
            return ToQString(finding ? texts.chainOnly : texts.requiredUnlessInFile);
        case Option::DerailleurCapacity:
        case Option::DerailleurSprocket:
            return ToQString(finding ? texts.notChecked : texts.bothFigures);
        case Option::MaxStep:
            return ToQString(texts.notChecked);
        case Option::DerailleurClass:
            return ToQString(texts.classDefault);
        case Option::AnyCombination:
        case Option::Pattern:
            return {};
        case Option::Gradient:
        case Option::Power:
        case Option::Rider:
        case Option::Bicycle:
        case Option::MinCadence:
        case Option::TopSpeed:
        case Option::TopCadence:
            return ToQString(texts.required);
        case Option::Cda:
        case Option::Crr:
        case Option::Altitude:
        case Option::Temperature:
        case Option::HeadWind:
            return defaultIs(ClimbDefault(option));
        case Option::RingCount:
        case Option::Speeds:
        case Option::Use:
        case Option::Drive:
            return ToQString(texts.anyDefault);
        case Option::Limit:
            // Two numbers fill this sentence: find's default limit and gear::kNearestCount.
            return ToQString(texts.limitOrNearest).arg(find.limit).arg(gear::kNearestCount);
        case Option::Format:
            // The first entry of kFormats is the one named as the default.
            return defaultIs(ToQString(kFormats[0].name));
        case Option::Tyre:
        case Option::Hub:
        case Option::File:
            return {};
    }
    return {};
}

// Pads the option to kDescriptionColumn so descriptions line up. For example, "  --rings LIST" is
// 14 characters and gets 17 spaces to reach 31. An option already at or past the column gets two
// spaces instead, so its description never touches it.
QString OptionLine(const QString& option, const QString& description) {
    QString line = QStringLiteral("  ") + option;
    line += line.size() < kDescriptionColumn ? QString(kDescriptionColumn - line.size(), u' ')
                                             : QStringLiteral("  ");
    return line + description + QLatin1Char('\n');
}

// The classes --derailleur takes, each by its key and its caption.
QString ClassList(gear::Language language) {
    // Only classes whose Rates() holds are listed, the same test OptionValues::DerailleurClass
    // applies before it accepts a key, so every key listed is one --derailleur takes.
    QString list;
    for (const gear::DerailleurClass& each : gear::DerailleurClasses())
        if (each.Rates())
            list += QStringLiteral("  %1  %2\n")
                        .arg(ToQString(each.key),
                             ToQString(gear::DerailleurClassCaption(each, language)));
    return list;
}

// Numbers the hubs from 1 in a field two wide, the numbering OptionValues::Hub accepts. Each label
// is written with the command line's separator, the form Hub() compares against.
QString HubList() {
    QString list;
    const auto hubs = gear::Hubs();
    for (std::size_t i = 0; i < hubs.size(); ++i)
        list += QStringLiteral("  %1  %2\n")
                    .arg(i + 1, 2)
                    .arg(ToQString(gear::Label(hubs[i], kCommandLineSeparator)));
    return list;
}

}  // namespace

// Builds the usage line, the options heading and one line per option of the command. A switch gets
// its description alone; an option that takes a value also gets its value word, what it accepts
// and its note. The --help line and the decimal-mark note follow. find ends with the derailleur
// classes; every other command ends with the file note and the hub list.
QString HelpText(GearCommand command, const CommandTexts& texts) {
    QString help = ToQString(texts.usage[static_cast<std::size_t>(command)]) + QLatin1Char('\n') +
                   ToQString(texts.optionsHeading) + QLatin1Char('\n');
    for (const Option option : OptionsOf(command)) {
        const OptionWords& words = WordsOf(option);
        const QString description = ToQString(texts.descriptions[static_cast<std::size_t>(option)]);
        if (words.IsSwitch()) {
            help += OptionLine(ToQString(words.name), description);
            continue;
        }
        // A speed's range is the same number in either unit; km/h names it.
        help += OptionLine(ToQString(words.name) + QLatin1Char(' ') + ToQString(words.valueWord),
                           description + QStringLiteral(": ") +
                               AcceptedBy(option, texts, gear::SpeedUnit::Kmh) +
                               NoteOf(command, option, texts));
    }
    help += OptionLine(QStringLiteral("-h, --help"), ToQString(texts.helpOption));
    help += QLatin1Char('\n') + ToQString(texts.decimalMark);
    // Only find takes --derailleur, so only its help lists classes, and it gets no hub list.
    if (command == GearCommand::Find)
        return help + QLatin1Char('\n') + ToQString(texts.classesHeading) +
               ClassList(texts.language);
    return help + ToQString(texts.fileNote) + QLatin1Char('\n') + ToQString(texts.hubsHeading) +
           HubList();
}

}  // namespace velra::app
